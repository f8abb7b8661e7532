#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/server/records/GuildMembershipRankType.h"
#include "game/social/chat/ChatMessage.h"
#include "game/ui/menus/MenuElement.h"

class BaseChatEntry;
class ChatEntry;
class ChatGuildRequestEntry;
class FriendNode;
class GuildApplication;
class ServerErrorNode;
class ChildLayout;
class ScrollView;
class ServerRequest;
class TextInput;

/// The live chat: the applications to the club, then its messages, each group newest first, and the field to write.
/// Its entries live only while it is open; it counts as read what it showed last.
class ChatActivePanel : public MenuElement {
public:
    static constexpr float SCROLL_SPRING_STRENGTH = 4;

    void AddChatMessages(const std::vector<ChatMessage>& messages);
    void RemoveEntry(BaseChatEntry* entry);
    ChatEntry* FindChatEntry(const ChatMessage& message) const;
    void ShowGuildMemberProfileMenu(FriendNode* player, std::optional<GuildMembershipRankType> rank);

    void OnSend();
    void OnStickerButton();
    void OnGuildInfo();

    int ChatEntryCount() const { return static_cast<int>(chatEntries.size()); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The template for a message, by its type and whether the player sent it; none for what is not shown.
    const Template* EntryTemplateFor(const ChatMessage& message) const;
    void AddEntries(const std::vector<ChatMessage>& messages);
    void ShowGuild();
    /// Those of the club's applications that have no entry yet. The number added.
    int AddApplications();
    bool HasEntryFor(const GuildApplication* application) const;
    void OnPlayerGuildInfo(ServerErrorNode* error);
    void OnGuildApplications(ServerErrorNode* error);
    void SortChatEntries();
    void ResetScroll();
    void ScrollAfterAdding(int added);
    void RequestPlayersInfo();
    void OnPlayersInfo(const std::vector<Ptr<FriendNode>>& players);
    void OnMessages(std::string& channelName, std::vector<ChatMessage>& messages);

    Template guildRequestEntryPrefab;
    Template chatEntryPrefab;
    Template announcementEntryPrefab;
    Template playerChatEntryPrefab;
    Template playerAnnouncementEntryPrefab;
    Template stickerEntryPrefab;
    Template playerStickerEntryPrefab;
    Template guildEventEntryPrefab;
    Template guildMemberProfileMenuPrefab;

    Ref<TextInput> messageInput;
    Ref<ScrollView> scrollView;
    Ref<ChildLayout> grid;
    std::optional<Vec2> startPosition;
    Ptr<ServerRequest> getPlayersInfoRequest;
    std::vector<Ref<ChatEntry>> chatEntries;
    /// The message entries by what tells messages apart, so that a long chat finds a line in one look-up.
    std::map<std::pair<std::int64_t, OptionalText>, Ref<ChatEntry>> chatEntriesByKey;
    std::vector<Ref<ChatGuildRequestEntry>> requestEntries;
    std::vector<Ref<BaseChatEntry>> allEntries;
};
