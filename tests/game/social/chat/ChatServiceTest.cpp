/*
 * Drives the channel chat service through connecting, subscribing, losing the connection and
 * passing messages, with no network behind it. The service makes its client through the factory it
 * is given; the fake records what it is asked and answers only when a test calls Connected,
 * Subscribed, Dropped or Deliver. A test therefore decides the order of the callbacks and can look
 * at the states between them. The fixture collects what the service's events hand out, so both
 * ends can be compared.
 */
#include "game/social/chat/ChatService.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A chat client that does what the test says, when it says.
class FakeChatClient : public ChatClient {
public:
    // The factory gives the client away as a unique_ptr, so this is how a test reaches it. It does
    // not own the client and must not be used once the owner has let it go.
    static FakeChatClient* last;

    explicit FakeChatClient(ChatClientListener& listener) : listener(listener) { last = this; }

    static std::unique_ptr<ChatClient> Create(ChatClientListener& listener) {
        return std::make_unique<FakeChatClient>(listener);
    }

    // Returning true only means the attempt was accepted. CanChat stays false until the test calls
    // Connected, which leaves a connecting state to examine.
    bool Connect(const std::string&, const std::string& appVersion, const ChatAuthentication& authentication) override {
        ++connects;
        version = appVersion;
        userId = authentication.userId;
        return true;
    }
    void Disconnect() override { ++disconnects; }
    bool CanChat() const override { return canChat; }
    ChatState State() const override { return canChat ? ChatState::Connected : ChatState::Disconnected; }
    int PublicChannelCount() const override { return channels; }
    bool Subscribe(const std::vector<std::string>& names, int history) override {
        subscriptions.push_back(names);
        askedHistory = history;
        return true;
    }
    bool PublishMessage(const std::string&, const ChatDictionary& message, bool) override {
        published.push_back(message);
        return true;
    }
    void Service() override {}

    void Connected() {
        // The state changes before the listener is told, so a listener that asks CanChat or State
        // inside the callback gets the new answer.
        canChat = true;
        listener.OnConnected();
    }
    void Subscribed(const std::vector<std::string>& names, const std::vector<bool>& results) {
        // Only accepted channels count: results of {true, false} would make the count 1. It is set
        // before the callback for the same reason as the connection flag.
        channels = static_cast<int>(std::ranges::count(results, true));
        listener.OnSubscribed(names, results);
    }
    void Dropped() {
        canChat = false;
        channels = 0;
        listener.OnDisconnected();
    }
    void Deliver(const std::vector<std::string>& senders, const std::vector<ChatObject>& messages) {
        listener.OnGetMessages("club-1", senders, messages);
    }

    ChatClientListener& listener;
    bool canChat = false;
    int channels = 0;
    int connects = 0;
    int disconnects = 0;
    int askedHistory = 0;
    std::string version;
    std::string userId;
    std::vector<std::vector<std::string>> subscriptions;
    std::vector<ChatDictionary> published;
};

FakeChatClient* FakeChatClient::last = nullptr;

class ChatServiceTest : public testing::Test, public Managed {
protected:
    ChatServiceTest() {
        service->DisconnectedEvent.Subscribe(this, [this] { ++disconnections; });
        service->SubscribedEvent.Subscribe(this,
                                           [this](std::vector<std::string> names) { subscribed.push_back(names); });
        service->GetMessagesEvent.Subscribe(this, [this](std::string, std::vector<ChatMessage> messages) {
            received.insert(received.end(), messages.begin(), messages.end());
        });
    }

    // Goes through the whole sequence to a working chat: the service's request, the client's
    // connection, then the accepted subscription. The last two have to come in this order, because
    // the service subscribes in answer to the connection.
    void ConnectAndSubscribe() {
        service->Connect(std::string("ada"), std::vector<std::string>{"club-1"});
        client.Connected();
        client.Subscribed({"club-1"}, {true});
    }

    // Must stay declared above the client reference. Members are initialized in order, and making
    // the service is what sets the pointer that the next line dereferences.
    Ptr<ChannelChatService> service = Make<ChannelChatService>(&FakeChatClient::Create);
    FakeChatClient& client = *FakeChatClient::last;
    int disconnections = 0;
    std::vector<std::vector<std::string>> subscribed;
    std::vector<ChatMessage> received;
};

}  // namespace

TEST_F(ChatServiceTest, ConnectsAsThePlayerAndSubscribesToTheClubWithItsHistory) {
    // Without a user name and channels the request stops in the service and never reaches the
    // client.
    service->Connect(std::nullopt, std::nullopt);
    EXPECT_EQ(client.connects, 0);
    EXPECT_FALSE(service->IsConnected());

    ConnectAndSubscribe();
    EXPECT_EQ(client.userId, "ada");
    EXPECT_EQ(client.version, "1.0");
    EXPECT_THAT(client.subscriptions, ElementsAre(ElementsAre("club-1")));
    EXPECT_EQ(client.askedHistory, 50);
    EXPECT_THAT(subscribed, ElementsAre(ElementsAre("club-1")));
    EXPECT_TRUE(service->IsConnected() && service->IsSubscribed());

    // The second call replaces the stored channel names only. Neither the connect count nor the
    // number of subscriptions moves from 1, although the channel is a different one.
    service->Connect(std::string("ada"), std::vector<std::string>{"club-2"});
    EXPECT_EQ(client.connects, 1) << "a chat that is up only takes the new channels";
    EXPECT_EQ(client.subscriptions.size(), 1U);
    EXPECT_THAT(*service->ChannelNames(), ElementsAre("club-2"));
}

TEST_F(ChatServiceTest, TakesALostConnectionUpAgainButNotOneItEnded) {
    ConnectAndSubscribe();
    // A drop after a finished subscription raises the event and makes the service connect again by
    // itself, so the count goes from 1 to 2. The old channel is subscribed again once the new
    // connection is up.
    client.Dropped();
    EXPECT_EQ(disconnections, 1);
    EXPECT_EQ(client.connects, 2);
    client.Connected();
    EXPECT_THAT(client.subscriptions.back(), ElementsAre("club-1"));

    client.Subscribed({"club-1"}, {true});
    // The service counts as disconnected as soon as it is asked, before the client reports
    // anything. The client's later report still raises the event, but starts no third connection.
    service->Disconnect();
    EXPECT_FALSE(service->IsConnected());
    client.Dropped();
    EXPECT_EQ(disconnections, 2);
    EXPECT_EQ(client.connects, 2) << "a disconnection that was asked for is not taken up";
}

TEST_F(ChatServiceTest, GivesUpWhenTheConnectionDropsWhileItSubscribes) {
    service->Connect(std::string("ada"), std::vector<std::string>{"club-1"});
    client.Connected();
    EXPECT_TRUE(service->IsSubscribing());
    // The subscription has not been answered yet, so this drop ends the attempt: the user name is
    // cleared and the client is not asked to connect a second time.
    client.Dropped();
    EXPECT_FALSE(service->IsConnected());
    EXPECT_EQ(service->Username(), std::nullopt);
    EXPECT_EQ(client.connects, 1);
}

TEST_F(ChatServiceTest, ASubscriptionRefusedForEveryChannelSubscribesNone) {
    service->Connect(std::string("ada"), std::vector<std::string>{"club-1"});
    client.Connected();
    client.Subscribed({"club-1"}, {false});
    // The nested matcher asks for one event that carried an empty list, which is not the same as
    // no event at all. The connection itself outlives the refusal.
    EXPECT_THAT(subscribed, ElementsAre(ElementsAre()));
    EXPECT_FALSE(service->IsSubscribed());
    EXPECT_TRUE(service->IsConnected());
}

TEST_F(ChatServiceTest, HandsUpEachMessageWithItsSenderAndNoPayloadForWhatItCannotRead) {
    ConnectAndSubscribe();
    ChatMessage line(std::string("ada"));
    line.SetTime(5);
    line.SetText("hi");
    service->PublishMessage("club-1", line);
    ASSERT_EQ(client.published.size(), 1U);
    EXPECT_EQ(client.published.front(), *line.Payload());

    // The two lists are parallel: the sender at an index belongs to the message at that index. An
    // entry without a value still produces a message, so bob's place is kept and later senders do
    // not shift.
    client.Deliver({"ada", "bob"}, {line.Payload(), std::nullopt});
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0].sender, "ada");
    EXPECT_EQ(received[0], line);
    EXPECT_EQ(received[1].sender, "bob");
    EXPECT_EQ(received[1].Payload(), std::nullopt);
}
