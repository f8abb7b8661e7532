#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "game/social/chat/ChatMessage.h"
#include "sdk/chat/ChatClient.h"

/// The way to the outside chat under the food club's chat: connect as the player, hold the club's channel, publish
/// on it and hand up what arrives. All of it on the main thread; the events come out of Update.
class ChatService : public Managed {
public:
    /// A connection is wanted or held, not that it is up.
    virtual bool IsConnected() const = 0;
    virtual bool IsSubscribed() const = 0;
    virtual void Connect(OptionalText username, std::optional<std::vector<std::string>> channelNames) = 0;
    virtual void Disconnect() = 0;
    virtual void PublishMessage(const std::string& channelName, const ChatMessage& message) = 0;
    virtual void Update() {}
    /// Whether the player has the live chat in view, so that the transport may ask for news more often.
    virtual void SetInView(bool /*inView*/) {}

    /// Under which the player connects, and the sender of what he publishes; none when no connection is wanted.
    const OptionalText& Username() const { return username; }
    const std::optional<std::vector<std::string>>& ChannelNames() const { return channelNames; }

    Event<> DisconnectedEvent;
    /// The channels that were subscribed, maybe none.
    Event<std::vector<std::string>> SubscribedEvent;
    Event<std::string, std::vector<ChatMessage>> GetMessagesEvent;

protected:
    OptionalText username;
    std::optional<std::vector<std::string>> channelNames;
};

/// The chat service over the chat client. A connection that drops is taken up again by itself (the client spaces
/// the attempts); one that drops while it subscribes gives up until the next Connect.
class ChannelChatService : public ChatService, private ChatClientListener {
public:
    static constexpr const char* APP_VERSION = "1.0";

    ChannelChatService();
    /// For a test, which gives its own client.
    explicit ChannelChatService(std::unique_ptr<ChatClient> (*createClient)(ChatClientListener&));

    bool IsConnected() const override;
    bool IsSubscribed() const override;
    void Connect(OptionalText newUsername, std::optional<std::vector<std::string>> newChannelNames) override;
    void Disconnect() override;
    void PublishMessage(const std::string& channelName, const ChatMessage& message) override;
    void Update() override;
    void SetInView(bool inView) override;

    bool IsSubscribing() const { return isSubscribing; }
    ChatClient& Client() const { return *chatClient; }

private:
    void ConnectClient();

    void DebugReturn(const std::string& message) override;
    void OnDisconnected() override;
    void OnConnected() override;
    void OnChatStateChange(ChatState state) override;
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<ChatObject>& messages) override;
    void OnPrivateMessage(const std::string& sender, const ChatObject& message,
                          const std::string& channelName) override;
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
    void OnUnsubscribed(const std::vector<std::string>& channels) override;
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const ChatObject& message) override;

    std::unique_ptr<ChatClient> chatClient;
    bool isSubscribing = false;
};
