/*
 * Runs ServerChatClient against a real backend within the same process, over HTTP through a local
 * listener. Members log in and join clubs by direct calls on the server and its store, while their
 * chat traffic goes through the network. Nothing arrives by itself: Run waits for the network,
 * steps the frame loop and services the clients it is given, and what they learn ends up in their
 * Heard. The remaining tests put malformed bodies to the server directly and check the encoding of
 * messages on its own.
 */
#include "sdk/chat/ServerChatClient.h"

#include <gmock/gmock.h>

#include <map>

#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "backend/functions/chat/ProcessChatRequest.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "tests/backend/GameCall.h"

using testing::ElementsAre;

namespace {

// The length of a step in seconds, and so the grain of the time limits below.
constexpr float kFrame = 0.05f;
/// The club that most of the members here share.
constexpr const char* kClub = "7";

/// What a client told the game.
struct Heard : ChatClientListener {
    void DebugReturn(const std::string& /*message*/) override {}
    void OnDisconnected() override { ++disconnections; }
    void OnConnected() override { ++connections; }
    void OnChatStateChange(ChatState /*state*/) override {}
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<ChatObject>& messages) override {
        // The two lists run in parallel: the sender at an index wrote the message at the same
        // index.
        for (std::size_t i = 0; i < senders.size(); ++i) {
            received.push_back({channel, senders[i], messages[i]});
        }
    }
    void OnPrivateMessage(const std::string&, const ChatObject&, const std::string&) override {}
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
        // Keeps the latest answer, whereas received grows with each delivery.
        subscribed = channels;
        subscribeResults = results;
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override { unsubscribed = channels; }
    void OnStatusUpdate(const std::string&, int, bool, const ChatObject&) override {}

    // Gives one entry per message, with "?" for a missing message or a text that is not a string,
    // so that a damaged message shows up in a comparison instead of dropping out.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Received& each : received) {
            const ChatValue* text = each.message ? each.message->Find("text") : nullptr;
            texts.push_back(text && std::holds_alternative<std::string>(*text) ? std::get<std::string>(*text) : "?");
        }
        return texts;
    }

    struct Received {
        std::string channel;
        std::string sender;
        ChatObject message;
    };

    int connections = 0;
    int disconnections = 0;
    std::vector<Received> received;
    std::vector<std::string> subscribed;
    std::vector<bool> subscribeResults;
    std::vector<std::string> unsubscribed;
};

// The integer types are spelled out because the kind of a value is part of the message: an int32 1
// and an int64 1 do not compare equal.
ChatDictionary Line(const std::string& text) {
    return {{"time", std::int64_t{1748858400000}}, {"type", std::int32_t{1}}, {"text", text}, {"textParams", {}}};
}

class ServerChat : public testing::Test {
protected:
    struct Member {
        std::string userId;
        ChatAuthentication authentication;
        // Declared before the client, which is built on it: members are initialised in this order
        // and destroyed in reverse, so the listener is there for the client's whole life.
        Heard heard;
        ServerChatClient client{heard};
    };

    ServerChat() { server.SetNewPlayer({"{}", JsonValue::Object()}); }

    // Logs in by a direct call on the server, without the network. The installation name tells
    // players apart, so a different name gives a different user.
    std::unique_ptr<Member> LogIn(const std::string& installation) {
        auto member = std::make_unique<Member>();
        const JsonValue answer = JsonValue::Parse(
            server
                .Answer(GameCall("ProcessUserRequest",
                                 R"({"method": "GetOrCreateItems", "clientVersion": "1.0", "pendingRequests": []})",
                                 server.ApiKey(), installation))
                .body);
        member->userId = answer["result"]["userId"].AsString();
        // Takes the user id and the session token from the server's answer. The user id also
        // stands apart from the headers, which lets a test pair one player's token with another's
        // id.
        member->authentication = {.userId = member->userId,
                                  .serverAddress = listener.Address() + "/api/",
                                  .headers = {{"X-API-Key", server.ApiKey()},
                                              {"X-Installation-Id", installation},
                                              {"X-Session-Token", answer["sessionToken"].AsString()}}};
        return member;
    }

    /// A player logged in from that installation who has joined the club; the first to join a club founds it.
    std::unique_ptr<Member> InClub(const std::string& installation, const std::string& club = kClub) {
        std::unique_ptr<Member> member = LogIn(installation);
        server.WithStore([&](Backend::Store& store) {
            // The map turns a test's short name for a club into the id that the store gave it. A
            // name that is not in it yet means that this member founds the club.
            if (!clubIds.contains(club)) {
                clubIds[club] = *Backend::Clubs::Create(store, club, JsonValue::Object(), member->userId, 0);
            } else {
                Backend::Clubs::AddMember(store, clubIds[club], member->userId, Backend::ClubRanks::kMember, 0);
            }
        });
        return member;
    }

    /// A member of kClub who is connected and on its channel.
    std::unique_ptr<Member> OnTheChannel(const std::string& installation) {
        std::unique_ptr<Member> member = InClub(installation);
        // A failed ASSERT in there leaves that function alone; the member is still returned and
        // the test goes on, marked as failed.
        ConnectAndSubscribe(*member);
        return member;
    }

    // Needs a club that InClub has founded. For an unknown name the lookup would add an empty id,
    // and InClub would then take the club as existing.
    std::string Channel(const std::string& club) { return Backend::ChatHistory::ClubChannel(clubIds[club]); }

    // Changes the store and tells the client nothing, so the client has to find out from the
    // server.
    void Leave(const Member& member) {
        server.WithStore([&](Backend::Store& store) { Backend::Clubs::RemoveMember(store, member.userId); });
    }

    /// Frames of real time, each after the network has answered what was in flight.
    void Run(float seconds, std::initializer_list<Member*> members) {
        // A span of 0.3 seconds makes about six steps. A member who is not in the list is not
        // serviced, so its client stands still meanwhile.
        for (float left = seconds; left > 0; left -= kFrame) {
            // Waiting first keeps the results from depending on how fast the machine answers.
            ASSERT_TRUE(Http::WaitForNetwork(10));
            FrameLoop::Step(kFrame);
            for (Member* member : members) {
                member->client.Service();
            }
        }
    }

    /// A member who has the chat in view, unless told otherwise.
    void ConnectAndSubscribe(Member& member, int history = 50, bool inView = true) {
        // Set before connecting, so that the first pause between polls already has the right
        // length.
        member.client.SetInView(inView);
        ASSERT_TRUE(member.client.Connect("app", "1.0", member.authentication));
        // Connecting and subscribing are both answered later, hence a run after each. CanChat must
        // hold before the subscription is asked for.
        Run(0.3f, {&member});
        ASSERT_TRUE(member.client.CanChat());
        ASSERT_TRUE(member.client.Subscribe({Channel(kClub)}, history));
        Run(0.3f, {&member});
    }

    Backend::Server server{""};
    // Declared after the server, which its handler calls, so it is destroyed first and no request
    // can reach a server that is gone.
    Backend::HttpListener listener{[this](const HttpRequest& request) { return server.Answer(request); }};
    std::map<std::string, std::string> clubIds;
};

}  // namespace

TEST_F(ServerChat, DeliversEachMessageToEveryMemberInOrderWithItsSenderAndKinds) {
    auto ada = OnTheChannel("ada");
    auto bob = OnTheChannel("bob");
    EXPECT_THAT(bob->heard.subscribeResults, ElementsAre(true));

    ChatDictionary greeting = Line("hello");
    greeting.Set("textParams", ChatTextMap{{"name", "Ada"}});
    // The three go out with no frame between them, so their order has to survive being in flight
    // together.
    ada->client.PublishMessage(Channel(kClub), greeting, true);
    ada->client.PublishMessage(Channel(kClub), Line("second"), true);
    ada->client.PublishMessage(Channel(kClub), Line("third"), true);
    Run(1.5f, {ada.get(), bob.get()});

    EXPECT_THAT(bob->heard.Texts(), ElementsAre("hello", "second", "third"));
    EXPECT_THAT(ada->heard.Texts(), ElementsAre("hello", "second", "third")) << "the sender hears his own";
    // Stops here if nothing came, because front() on an empty vector is undefined.
    ASSERT_FALSE(bob->heard.received.empty());
    const Heard::Received& first = bob->heard.received.front();
    EXPECT_EQ(first.sender, ada->userId);
    EXPECT_EQ(first.message, greeting) << "each value keeps its kind";
}

TEST_F(ServerChat, AMessageReachesAMemberWhoHasTheChatInViewWithinASecond) {
    auto ada = OnTheChannel("ada");
    auto bob = OnTheChannel("bob");

    ada->client.PublishMessage(Channel(kClub), Line("quick"), false);
    const double sent = Frame::PreciseRealTime();
    // The limit of two seconds ends the loop when the message gets lost; the check below then
    // fails, as its bound is shorter.
    while (bob->heard.received.empty() && Frame::PreciseRealTime() - sent < 2) {
        Run(kFrame, {ada.get(), bob.get()});
    }
    // Allows one pause between polls, plus a frame to send and a frame to receive.
    EXPECT_LE(Frame::PreciseRealTime() - sent, ServerChatClient::kInViewPollSeconds + 2 * kFrame);
}

TEST_F(ServerChat, AMemberWithoutTheChatInViewAsksSeldomAndCatchesUpAsItComesIntoView) {
    auto ada = OnTheChannel("ada");
    auto bob = InClub("bob");
    ConnectAndSubscribe(*bob, 50, false);
    int polls = 0;
    // Counts the polls of both clients, as the observer sees the calls of the whole process. The
    // comparison adds 1 for a poll and 0 for another call.
    Http::AddObserver([&polls](HttpCall& call) { polls += call.Request().body.find("\"Poll\"") != std::string::npos; });

    ada->client.PublishMessage(Channel(kClub), Line("anyone?"), false);
    // Stops a second short of the longer pause, and the two seconds that follow take Bob past it.
    Run(ServerChatClient::kOutOfViewPollSeconds - 1, {ada.get(), bob.get()});
    EXPECT_TRUE(bob->heard.received.empty()) << "not yet: his chat is closed";
    Run(2, {ada.get(), bob.get()});
    EXPECT_THAT(bob->heard.Texts(), ElementsAre("anyone?")) << "within one pause, for the count on his chat's button";

    ada->client.PublishMessage(Channel(kClub), Line("here?"), false);
    Run(1, {ada.get(), bob.get()});
    bob->client.SetInView(true);
    // Two frames are far less than either pause, so the message can come in time only if opening
    // the chat polls at once.
    Run(2 * kFrame, {ada.get(), bob.get()});
    EXPECT_THAT(bob->heard.Texts(), ElementsAre("anyone?", "here?")) << "at once as he opens the chat";

    bob->client.SetInView(false);
    const int before = polls;
    Run(2 * ServerChatClient::kOutOfViewPollSeconds, {ada.get(), bob.get()});
    // Ada, who has the chat in view, asks every second; Bob twice a minute.
    EXPECT_NEAR(polls - before, 2 * ServerChatClient::kOutOfViewPollSeconds + 2, 4);
}

TEST_F(ServerChat, ALineThatTheServerPostsForANeighbourArrivesAsAMembersLine) {
    auto ada = OnTheChannel("ada");
    server.WithStore([&](Backend::Store& store) {
        // The sender is a plain name without a client or a login, and the line goes straight into
        // the store. Ada gets it with her next poll.
        Backend::PostChatLine(store, clubIds[kClub], "neighbour-3", "Fresh buns at mine!", 1748858400000);
    });
    Run(1.2f, {ada.get()});
    ASSERT_THAT(ada->heard.Texts(), ElementsAre("Fresh buns at mine!"));
    const Heard::Received& line = ada->heard.received.front();
    EXPECT_EQ(line.sender, "neighbour-3");
    // The kinds must match those that a member's client sends, an int32 type and an int64 time, or
    // the comparison fails.
    EXPECT_EQ(line.message->At("type"), ChatValue(std::int32_t{1}));
    EXPECT_EQ(line.message->At("time"), ChatValue(std::int64_t{1748858400000}));
}

TEST_F(ServerChat, ASubscriptionBringsTheLastMessagesOfTheChannel) {
    auto ada = OnTheChannel("ada");
    auto bob = InClub("bob");
    for (int i = 0; i < 60; ++i) {
        ada->client.PublishMessage(Channel(kClub), Line(std::to_string(i)), false);
    }
    Run(5, {ada.get()});
    // Makes sure that the server has the whole series before Bob subscribes; otherwise his history
    // could end early.
    ASSERT_EQ(ada->heard.received.size(), 60U);

    ConnectAndSubscribe(*bob, 50);
    const std::vector<std::string> texts = bob->heard.Texts();
    ASSERT_EQ(texts.size(), 50U);
    // Of the messages 0 to 59 the last 50 are 10 to 59, and they come oldest first.
    EXPECT_EQ(texts.front(), "10");
    EXPECT_EQ(texts.back(), "59");
}

TEST_F(ServerChat, OnlyMembersReadOrPostOnAClubsChannel) {
    auto ada = OnTheChannel("ada");
    // Eve founds a club of her own, so she is a proper member with a valid login, and what keeps
    // her out is the channel alone.
    auto eve = InClub("eve", "8");
    eve->client.Connect("app", "1.0", eve->authentication);
    Run(0.3f, {eve.get()});
    // The refusal comes later through the listener, as a false result for the channel.
    eve->client.Subscribe({Channel(kClub)}, 50);
    Run(0.3f, {eve.get()});
    EXPECT_THAT(eve->heard.subscribeResults, ElementsAre(false));
    EXPECT_FALSE(eve->client.PublicChannelCount() > 0);

    eve->client.PublishMessage(Channel(kClub), Line("let me in"), false);
    Run(0.5f, {ada.get(), eve.get()});
    EXPECT_TRUE(ada->heard.received.empty());

    Leave(*ada);
    // Longer than the pause of a chat in view, so at least one poll falls after the leaving and
    // brings the news.
    Run(1.2f, {ada.get()});
    EXPECT_THAT(ada->heard.unsubscribed, ElementsAre(Channel(kClub))) << "a member who leaves loses the channel";
    EXPECT_EQ(ada->client.PublicChannelCount(), 0);
}

TEST_F(ServerChat, NobodyConnectsUnderAnothersName) {
    auto ada = LogIn("ada");
    auto bob = LogIn("bob");
    // Copies Ada's headers along with her token and then swaps the user id, so the server has to
    // compare the two.
    ChatAuthentication forged = ada->authentication;
    forged.userId = bob->userId;
    ada->client.Connect("app", "1.0", forged);
    Run(0.3f, {ada.get()});
    EXPECT_FALSE(ada->client.CanChat());
    EXPECT_EQ(ada->heard.disconnections, 1);
}

TEST_F(ServerChat, SpacesItsAttemptsAfterAFailure) {
    auto ada = LogIn("ada");
    // Points the client at a port where nothing is expected to listen, so that connecting fails
    // without the backend.
    ada->authentication.serverAddress = "http://127.0.0.1:1/api/";
    int attempts = 0;
    Http::AddObserver([&attempts](HttpCall&) { ++attempts; });
    // Four rounds of 0.2 seconds stay below the first pause of one second. Calling Connect again
    // meanwhile must not start another attempt.
    for (int i = 0; i < 4; ++i) {
        ada->client.Connect("app", "1.0", ada->authentication);
        Run(0.2f, {ada.get()});
    }
    EXPECT_EQ(attempts, 1) << "the next attempt waits a second";
    // The pause that a further failure will bring, already doubled from the one now running.
    EXPECT_EQ(ada->client.RetryPause(), 2);

    // No Connect is called here: the request from the loop is still pending, and servicing the
    // client makes the second attempt when its pause is over.
    Run(1, {ada.get()});
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(ada->client.RetryPause(), 4);
    for (int i = 0; i < 10; ++i) {
        ada->client.Connect("app", "1.0", ada->authentication);
        Run(35, {ada.get()});
    }
    // The doubling stops at a ceiling, however many more attempts fail.
    EXPECT_EQ(ada->client.RetryPause(), ServerChatClient::kLongestRetrySeconds);
}

TEST_F(ServerChat, RefusesWhatIsNoMessage) {
    auto ada = InClub("ada");
    // Sends hand-written bodies with Ada's valid headers, since the client would not produce them.
    // The result is the error code, with 0 for a request that is accepted.
    const auto ask = [&](const std::string& body) {
        HttpRequest request = HttpRequest::Post("/api/ProcessChatRequest", body);
        for (const HttpHeader& header : ada->authentication.headers) {
            request.SetHeader(header.name, header.value);
        }
        return JsonValue::Parse(server.Answer(request).body)["error"]["errorCode"].AsInt();
    };
    const std::string large(3000, 'x');
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": ")" + Channel(kClub) + R"(", "message": "text"})"), 5);
    // A well-formed message that is too long gets a code of its own, 7, apart from the 5 for a
    // wrong shape.
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": ")" + Channel(kClub) + R"(", "message": {"text": ")" + large +
                  R"("}})"),
              7);
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": 7, "message": {}})"), 5);
    // A name of 80 characters counts as malformed and gives 5, not the 6 that a plausible channel
    // outside her club gives below.
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": ")" + std::string(80, 'c') + R"(", "message": {}})"), 5);
    EXPECT_EQ(ask(R"({"method": "Subscribe", "channels": ")" + Channel(kClub) + R"(", "history": 5})"), 5);
    EXPECT_EQ(ask(R"({"method": "Poll", "after": {")" + Channel(kClub) + R"(": "x"}})"), 5);
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": "club/other", "message": {}})"), 6);
    // An empty message passes, so the rule on blank text below concerns messages that are lines.
    EXPECT_EQ(ask(R"({"method": "Publish", "channel": ")" + Channel(kClub) + R"(", "message": {}})"), 0);

    // A member's line with nothing visible in it, as no game sends one: C1 controls, format characters, a byte order
    // mark and spaces of other scripts.
    const auto line = [&](const std::string& text) {
        // The type is written with its kind, as {"int": 1}, while a text stands as a bare string.
        return R"({"method": "Publish", "channel": ")" + Channel(kClub) +
               R"(", "message": {"type": {"int": 1}, "text": ")" + text + R"("}})";
    };
    for (const char* blank : {"", " \u00A0\u3000", "\u0085\u009F", "\u200B\u2060\uFEFF", "\u200E\u00AD"}) {
        EXPECT_EQ(ask(line(blank)), 5) << blank;
    }
    // Leading invisible characters do no harm as long as something visible follows.
    EXPECT_EQ(ask(line("\u00A0hi")), 0);
    server.WithStore([&](Backend::Store& store) {
        EXPECT_FALSE(Backend::PostChatLine(store, clubIds[kClub], "neighbour-3", "\u2003\uFEFF", 1748858400000))
            << "a neighbour's line follows the same rule";
    });
}

TEST(ChatWire, ReadsOnlyTheKindsItWrites) {
    // Has one value of each kind. The 1 shifted by 40 does not fit 32 bits, so a long that was cut
    // down to an int would not survive the round trip.
    const ChatDictionary message = {{"a", std::int32_t{-5}},
                                    {"b", std::int64_t{1} << 40},
                                    {"c", "text"},
                                    {"d", {}},
                                    {"e", ChatTextMap{{"k", "v"}}}};
    EXPECT_EQ(ServerChatClient::Decode(ServerChatClient::Encode(message)), message);

    // One bad value spoils the whole message: a number without its kind, an int of 2^32 that would
    // wrap to 0, a map holding a number, a long given as text, two kinds at once, or a list.
    for (const char* damaged :
         {R"("just text")", R"({"a": 5})", R"({"a": {"int": 4294967296}})", R"({"a": {"map": {"k": 1}}})",
          R"({"a": {"long": "1"}})", R"({"a": {"int": 1, "long": 2}})", R"({"a": [1]})"}) {
        EXPECT_EQ(ServerChatClient::Decode(JsonValue::Parse(damaged)), std::nullopt) << damaged;
    }
}
