#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/social/chat/ChatMessage.h"

class ChatService;
class ChatStickerItemDescription;
class DateTime;

/// The food club's chat as the game sees it: it connects when the club says so, publishes the player's lines,
/// stickers and the club's announcements, and keeps every message of the channel for the rest of the scene, once
/// each. Local messages (notices of the club's events) are kept beside them and never travel.
class ChatManager : public Utils::SingletonBehaviour<ChatManager> {
public:
    bool IsConnected() const;
    bool IsSubscribed() const;
    void Connect(const std::string& userId, const std::vector<std::string>& channelNames);
    void Disconnect();

    /// The local messages in the order they came, then the channel's in the order they arrived.
    std::vector<ChatMessage> GetMessages(const std::string& channelName) const;

    /// Not kept here: it is kept when the channel brings it back.
    ChatMessage PublishMessage(const std::string& channelName, ChatMessageType type, OptionalText text,
                               std::optional<ChatTextMap> textParams);
    ChatMessage PublishChat(const std::string& channelName, const std::string& text);
    ChatMessage PublishAnnouncement(const std::string& channelName, const std::string& textId,
                                    std::optional<ChatTextMap> textParams);
    ChatMessage PublishEvent(const std::string& channelName, EventChatMessageType eventType);
    /// Uses up one sticker unless it is permanent. None when the player has none of it.
    std::optional<ChatMessage> PublishSticker(const std::string& channelName, ChatStickerItemDescription* sticker);
    /// Once for each moment and text.
    void AddLocalMessage(const std::string& textId, DateTime time, ChatMessageType type,
                         std::optional<ChatTextMap> textParams);

    /// The live chat shows, or no longer does: the service hears of it, now or once it exists.
    void SetChatInView(bool inView);

    /// Null until the first frame.
    ChatService* GetChatService() const { return chatService; }

    void OnStarted() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroyed() override;

    Event<> DisconnectedEvent;
    Event<std::vector<std::string>> SubscribedEvent;
    Event<std::string, std::vector<ChatMessage>> GetMessagesEvent;
    Event<EventChatMessageType> EventMessageEvent;

    /// The lines and stickers sent since the analytics last asked.
    int chatMessagesSent = 0;

private:
    void OnServiceDisconnected();
    void OnServiceSubscribed(std::vector<std::string>& channels);
    void OnServiceMessages(std::string& channelName, std::vector<ChatMessage>& messages);
    void RemoveServiceHandlers();
    bool IsLocalMessage(const ChatMessage& message) const;

    /// What tells two messages apart, so that a long chat is searched in one look-up.
    using MessageKey = std::pair<std::int64_t, OptionalText>;
    struct Channel {
        std::vector<ChatMessage> messages;
        std::set<MessageKey> keys;
    };

    static MessageKey KeyOf(const ChatMessage& message) { return {message.Time(), message.Text()}; }

    Ptr<ChatService> chatService;
    std::vector<ChatMessage> localMessages;
    std::set<MessageKey> localKeys;
    std::map<std::string, Channel> serverMessages;
    bool isChatInView = false;
};
