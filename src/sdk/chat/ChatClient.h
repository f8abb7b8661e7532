#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/net/HttpRequest.h"

/// One value of a chat message. Each arrives as the kind it was published as: a 32-bit number stays one.
using ChatTextMap = OrderedMap<std::string, std::string>;
using ChatValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, ChatTextMap>;
using ChatDictionary = OrderedMap<std::string, ChatValue>;
/// What another client published. Empty when it was no dictionary that this client can read.
using ChatObject = std::optional<ChatDictionary>;

enum class ChatProtocol { Udp, Tcp, WebSocket };
enum class ChatState { Uninitialized, Connecting, Connected, Disconnecting, Disconnected };

/// Who connects, and what the chat's server checks before it lets him in. The headers go with every request.
struct ChatAuthentication {
    std::string userId;
    /// Where the chat's server is; empty for the client's own default.
    std::string serverAddress;
    std::vector<HttpHeader> headers;
};

/// What the chat client tells the game. Every call comes out of ChatClient::Service, on the thread that calls it.
class ChatClientListener {
public:
    virtual ~ChatClientListener() = default;

    virtual void DebugReturn(const std::string& message) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnConnected() = 0;
    virtual void OnChatStateChange(ChatState state) = 0;
    /// The senders and messages run in parallel, oldest first.
    virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                               const std::vector<ChatObject>& messages) = 0;
    virtual void OnPrivateMessage(const std::string& sender, const ChatObject& message,
                                  const std::string& channelName) = 0;
    virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
    virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
    virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const ChatObject& message) = 0;
};

/// A real-time chat: public channels, each with its recent history, and messages that reach every subscriber in the
/// order in which the chat's server took them, the sender's own included. What a caller may rely on:
///  - No call blocks; the work is done, and the listener is called, inside Service, which is called once a frame.
///  - A failed or lost connection is reported once, through OnDisconnected. A Connect after a failure waits for the
///    pause that the client keeps (1 s, doubling to 30 s, back to 1 s after a success).
class ChatClient {
public:
    /// The listener must outlive the client.
    static std::unique_ptr<ChatClient> Create(ChatClientListener& listener, ChatProtocol protocol);
    virtual ~ChatClient() = default;

    /// False when a connection is held or on its way.
    virtual bool Connect(const std::string& appId, const std::string& appVersion,
                         const ChatAuthentication& authentication) = 0;
    virtual void Disconnect() = 0;
    /// Connected, and ready to subscribe and publish.
    virtual bool CanChat() const = 0;
    virtual ChatState State() const = 0;
    virtual int PublicChannelCount() const = 0;

    /// Asks for the last `messagesFromHistory` messages of each channel too. False when the client cannot chat.
    virtual bool Subscribe(const std::vector<std::string>& channels, int messagesFromHistory) = 0;
    /// False when the client cannot chat. The flag asks the chat's server to hand the message on to the game's server.
    virtual bool PublishMessage(const std::string& channelName, const ChatDictionary& message,
                                bool forwardAsWebhook) = 0;

    /// Whether the player has the chat in view. A client that must ask for news asks often then, so that a line
    /// shows within a second or so, and seldom otherwise; one that is told of news does nothing here.
    virtual void SetInView(bool /*inView*/) {}

    virtual void Service() = 0;
};
