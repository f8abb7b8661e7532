#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "game/social/chat/ChatMessage.h"
#include "game/ui/menus/MenuElement.h"

class ChatActivePanel;
class GuildApplication;
class Label;
class ServerErrorNode;
class UserBadge;

/// One line of the live chat: who it is about, and how long ago it was.
class BaseChatEntry : public MenuElement {
public:
    /// Shows what is known of the player.
    virtual void Refresh();
    /// Whom the entry is about; none for a notice of the club's own.
    virtual OptionalText GetPlayerId() const = 0;

    DateTime MessageDateTime() const { return messageDateTime; }

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

protected:
    void RefreshPlayer();
    /// Shows the age when it has changed, or always when forced.
    void RefreshTime(bool force);
    ChatActivePanel* Panel() const;

    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> helpRequestGroup;
    Ref<SceneObject> shipHelpRequestGroup;
    Ref<UserBadge> playerPortrait;
    DateTime messageDateTime;
    std::int64_t currentSeconds = -1;
};

/// An entry of a chat message.
class ChatEntry : public BaseChatEntry {
public:
    virtual void SetChatMessage(const ChatMessage& message);
    const ChatMessage& GetChatMessage() const { return chatMessage; }

    void DeclareFields(Fields& fields) override;

protected:
    /// The text of the id, with each parameter itself looked up first.
    std::string LocalizedText() const;

    Ref<Label> messageLabel;
    ChatMessage chatMessage;
};

/// A message from a member, with his rank.
class ChatPlayerEntry : public ChatEntry {
public:
    OptionalText GetPlayerId() const override { return chatMessage.sender; }
    void Refresh() override;
    void RefreshRank();
    /// Opens the member's profile, unless it is the player himself.
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> rankLabel;
};

/// A member's line, or an announcement of what he did in the club.
class ChatPlayerMessageEntry : public ChatPlayerEntry {
public:
    void Refresh() override;
};

/// A member's sticker.
class ChatPlayerStickerEntry : public ChatPlayerEntry {
public:
    void Refresh() override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
};

/// A notice of the club's event, which nobody sent.
class ChatGuildEventEntry : public ChatEntry {
public:
    OptionalText GetPlayerId() const override { return std::nullopt; }
    void Refresh() override;
};

/// An application to join the club, with the buttons to accept or decline it.
class ChatGuildRequestEntry : public BaseChatEntry {
public:
    static constexpr int CLUB_FULL_METHOD_CODE = 508;

    OptionalText GetPlayerId() const override;
    void Refresh() override;
    void SetGuildApplication(GuildApplication* application);
    GuildApplication* GetGuildApplication() const { return guildApplication; }

    void OnAccept();
    void OnDecline();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void Answer(bool accept);
    void OnAnswered(ServerErrorNode* error, GuildApplication* application);
    void StopListening();

    Ref<SceneObject> loadingContainer;
    Ref<SceneObject> buttonsContainer;
    Ptr<GuildApplication> guildApplication;
    bool isListening = false;
};
