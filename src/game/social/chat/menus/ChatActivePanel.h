#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/accounts/StalePlayers.h"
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
///
/// A club's chat keeps thousands of lines, so only the lines in view and a few beside them have an entry: the others
/// are kept as messages, and an entry is made for a line as it scrolls into view and goes as it leaves.
class ChatActivePanel : public MenuElement {
public:
    static constexpr float SCROLL_SPRING_STRENGTH = 4;
    /// Lines beyond either edge of the view that have entries, so that a glide shows none missing.
    static constexpr int LINES_BEYOND_VIEW = 2;
    /// A line is never narrower than its template draws it, nor so wide that a message gets hard to read.
    static constexpr float NARROWEST_LINE = 540;
    static constexpr float WIDEST_LINE = 1000;
    /// The room a line leaves at the view's sides.
    static constexpr float LINE_SIDE_ROOM = 12;
    /// How often an open chat looks for senders whom it knows too little of.
    static constexpr float PLAYERS_CHECK_SECONDS = 1;

    /// How wide the lines are in a view so wide: as wide as it is, within the bounds above.
    static float LineWidthFor(float viewWidth);
    float LineWidth() const { return lineWidth; }

    void AddChatMessages(std::vector<ChatMessage> messages);
    void RemoveEntry(BaseChatEntry* entry);
    /// The entry of a line in view that is equal to the message; none for one out of view.
    ChatEntry* FindChatEntry(const ChatMessage& message) const;
    /// Whether the message is among the lines, in view or not.
    bool HasLine(const ChatMessage& message) const;
    void ShowGuildMemberProfileMenu(FriendNode* player, std::optional<GuildMembershipRankType> rank);

    void OnSend();
    void OnStickerButton();
    void OnGuildInfo();

    int LineCount() const { return static_cast<int>(lines.size()); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    /// What tells messages apart.
    using MessageKey = std::pair<std::int64_t, OptionalText>;
    static MessageKey KeyOf(const ChatMessage& message) { return {message.Time(), message.Text()}; }

    /// A message that is shown, with its time read once.
    struct Line {
        std::int64_t time = 0;
        ChatMessage message;

        static bool IsNewer(const Line& a, const Line& b) { return a.time > b.time; }
    };

    /// The template for a message, by its type and whether the player sent it; none for what is not shown.
    const Template* EntryTemplateFor(const ChatMessage& message) const;
    void AddEntries(std::vector<ChatMessage> messages);
    /// Those of the messages that are shown and new, in their places.
    void KeepLines(std::vector<ChatMessage> messages);
    /// The first line in view and the end of them, lines beyond the view included.
    std::pair<int, int> LinesInView() const;
    /// Gives the lines in view their entries, when they have changed or when forced.
    void ShowLinesInView(bool force);
    /// Follows the view's width with the lines' width; true when it changed.
    bool FitLinesToView();
    /// Shows the empty list's message while there is neither a line nor an application.
    void ShowWhyEmpty();
    ChatEntry* MakeEntry(const ChatMessage& message);
    std::vector<BaseChatEntry*> AllEntries() const;
    void ShowGuild();
    /// Those of the club's applications that have no entry yet. The number added.
    int AddApplications();
    bool HasEntryFor(const GuildApplication* application) const;
    void OnPlayerGuildInfo(ServerErrorNode* error);
    void OnGuildApplications(ServerErrorNode* error);
    void OnPlayerGuildChanged();
    void ResetScroll();
    void ScrollAfterAdding(int added);
    /// Whom the entries are about, each once.
    std::vector<std::string> PlayerIds() const;
    void RequestPlayersInfo();
    /// While the chat is open, asks again for the senders whose records have gone stale, or who came with a line
    /// after it opened, so that a new member's name and a mate's new level show without closing it.
    Task KeepPlayersFresh();
    void AskForPlayers(const std::vector<std::string>& ids);
    void OnPlayersInfo(const std::vector<Ptr<FriendNode>>& players);
    /// Fresh records from any screen's request: the entries about those players show them.
    void OnPlayersUpdated(const std::vector<Ptr<FriendNode>>& players);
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
    /// Says why the list is empty while it holds neither a line nor an application.
    Ref<SceneObject> noLinesPanel;
    std::optional<Vec2> startPosition;
    Ptr<ServerRequest> getPlayersInfoRequest;
    StalePlayers stalePlayers;
    TaskHandle keepPlayersFresh;
    /// The messages that are shown, newest first; of equal times, the one that came first.
    std::deque<Line> lines;
    std::set<MessageKey> lineKeys;
    /// The entries of the lines in view, top to bottom, from the line `firstLineShown` on.
    std::vector<Ref<ChatEntry>> chatEntries;
    int firstLineShown = 0;
    float lineWidth = 0;
    std::vector<Ref<ChatGuildRequestEntry>> requestEntries;
};
