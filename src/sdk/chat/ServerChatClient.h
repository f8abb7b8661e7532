#pragma once

#include <deque>

#include "engine/base/Handles.h"
#include "sdk/chat/ChatClient.h"

class HttpCall;
class JsonValue;

/// The desktop's chat client. It speaks to the chat function of the game's own server ("ProcessChatRequest"), which
/// takes the sender from the session that the headers name, so a message cannot be published in another's name. While
/// it holds a channel it asks for news every second when the player has the chat in view, and twice a minute when he
/// has not, which is enough for the unread count on the chat's button; no request waits on the server.
class ServerChatClient : public ChatClient {
public:
    static constexpr const char* kFunction = "ProcessChatRequest";
    static constexpr double kInViewPollSeconds = 1;
    static constexpr double kOutOfViewPollSeconds = 30;
    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kLongestRetrySeconds = 30;
    static constexpr double kRequestTimeoutSeconds = 10;

    explicit ServerChatClient(ChatClientListener& listener);
    ~ServerChatClient() override;

    bool Connect(const std::string& appId, const std::string& appVersion,
                 const ChatAuthentication& authentication) override;
    void Disconnect() override;
    bool CanChat() const override { return state == ChatState::Connected; }
    ChatState State() const override { return state; }
    int PublicChannelCount() const override { return cursors.Size(); }

    bool Subscribe(const std::vector<std::string>& channels, int messagesFromHistory) override;
    bool PublishMessage(const std::string& channelName, const ChatDictionary& message, bool forwardAsWebhook) override;

    void SetInView(bool inView) override;
    void Service() override;

    /// How long the next attempt after a failure waits.
    double RetryPause() const { return retryPause; }
    double PollPause() const { return inView ? kInViewPollSeconds : kOutOfViewPollSeconds; }

    /// The wire form of a message, which keeps the kind of each value.
    static JsonValue Encode(const ChatDictionary& message);
    static ChatObject Decode(const JsonValue& message);

private:
    Ptr<HttpCall> Send(const char* method, JsonValue parameters) const;
    void SetState(ChatState newState);
    /// The connection is gone: everything in flight is dropped, and the next attempt waits.
    void Fail();

    void StartDueCalls();
    void FinishConnect();
    void FinishSubscribe();
    void FinishPublish();
    void FinishPoll();
    void Deliver(const std::string& channel, const JsonValue& messages);

    ChatClientListener& listener;
    ChatState state = ChatState::Uninitialized;
    ChatAuthentication authentication;
    std::string appId;
    std::string appVersion;

    /// The newest message seen of each channel held, by the server's count.
    OrderedMap<std::string, std::int64_t> cursors;
    std::vector<std::string> subscribing;
    std::deque<std::string> unsentPublications;

    Ptr<HttpCall> connectCall;
    Ptr<HttpCall> subscribeCall;
    Ptr<HttpCall> publishCall;
    Ptr<HttpCall> pollCall;

    bool owesDisconnectedCallback = false;
    bool inView = false;
    double retryPause = kFirstRetrySeconds;
    double nextAttemptTime = 0;
    double nextPollTime = 0;
};
