#pragma once

// The table of attacks: what a curious player on the home network tries against another player's town, through the
// real server over HTTP, and what each must be refused with. Every row runs on a fresh server on which Ada plays, with
// her town, her stall and her session, beside Eve, who tries it. Whatever a row tries, Ada's record, session and stall
// stay as they were, and the row's answer refuses it as the row says.
//
// A table of rows of its own goes in a file of its own beside this one:
//
//     const Attack kHelpAttacks[] = {
//         {.name = "HelpBeyondTheHelpersLimit",
//          .prepare = [](Attacks& on) { ... help that is still allowed ... },
//          .attempt = [](Attacks& on) { return on.eve.Call("ProcessHelpBatch", "", {...}); },
//          .refusal = "error 6"},
//     };
//     INSTANTIATE_TEST_SUITE_P(Help, Attacks, testing::ValuesIn(kHelpAttacks), NameOfAttack);

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/HttpListener.h"
#include "backend/Server.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/net/HttpRequest.h"

class AdaAndEve;
class Attacks;

/// What the server said, whatever the route.
struct Answer {
    int status = 0;
    /// Null when the body is not JSON.
    JsonValue body;
};

/// How the answer refuses: "error 13" for the game server's error code, in a normal answer, as the body of a failed
/// call or as the first error of a help batch's answer; the social network's error type, as "OAuthException"; "refused"
/// for the game services' error; otherwise "status 404" for an HTTP status that is not 200; and "accepted" when nothing
/// refuses.
std::string RefusalOf(const Answer& answer);

/// As many addresses of one household's IPv6 /64 (2001:db8:5:7::/64), each a different one that it may take, as the
/// server would see them in a request's `peer`.
std::vector<std::string> AddressesOfOneNetwork(int count);

/// One game on one installation, as the server sees it over the wire.
class Phone {
public:
    Phone(AdaAndEve& server, std::string installation);

    /// A game server function, with the headers and the common parameters that the game sends.
    Answer Function(const std::string& function, JsonValue parameters);
    /// The same with its "method".
    Answer Call(const std::string& function, const std::string& method, JsonValue parameters = JsonValue::Object());
    /// The social network's stand-in (/graph/), with this phone's access token unless the body has one.
    Answer Graph(const std::string& operation, JsonValue body = JsonValue::Object());
    /// The game services' stand-in (/games/), with this phone's token of theirs unless the body has one.
    Answer Games(const std::string& operation, JsonValue body = JsonValue::Object());
    /// Whatever the phone would not send by itself.
    Answer Send(HttpRequest request);

    /// "GetOrCreateItems"; takes the session that it gives. Gives the player's record.
    JsonValue LogIn();
    /// A new user of the social network, who is then the phone's.
    void JoinTheNetwork();
    /// A new player of the game services, who is then the phone's.
    void JoinTheGameServices();
    /// Links the phone's account to its network user, as the game does.
    void LinkToTheNetwork();

    AdaAndEve& on;
    std::string installation;
    /// The game server's session.
    std::string token;
    int sessionId = 0;
    std::string userId;
    int requestId = 0;

    /// The phone's user of the social network, and what the network gave it.
    std::string networkId;
    std::string networkToken;
    std::string networkSecret;
    /// The phone's player of the game services.
    std::string gamesId;
    std::string gamesToken;
    std::string gamesSecret;
};

/// One row of the table.
struct Attack {
    /// Also the name of the test: letters and digits only.
    std::string name;
    /// What must be in place first, and may change Ada's town, as an allowed help does. Ada is looked at after it.
    std::function<void(Attacks&)> prepare;
    /// What Eve tries.
    std::function<Answer(Attacks&)> attempt;
    /// As RefusalOf says it.
    std::string refusal;
};

std::string NameOfAttack(const testing::TestParamInfo<Attack>& info);

/// The game's clock, stopped at the attacks' moment for as long as it lives.
class StoppedClock {
public:
    StoppedClock();
    ~StoppedClock();
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;
};

/// Ada's town on a server over HTTP, with her stall and a link to the social network, on a phone that took her
/// account over from her old one; and Eve's, on the same server, with a network user and a game services player of
/// her own.
class AdaAndEve : public testing::Test {
public:
    AdaAndEve();

    /// What must not change of Ada: her record, her session, her stall and the messages that others leave her.
    struct Look {
        JsonValue record;
        JsonValue messages;
        int sessionId = 0;
        JsonValue stall;
        bool isHerSessionGood = false;
    };
    Look LookAtAda();

    /// Stopped before the server comes up, which lays the neighbours' towns out at its time: their hours then fall on
    /// the hour of the attacks' clock, and none of them comes to buy her flour while it waits, whatever the machine's
    /// time of day or date.
    StoppedClock clock;
    Files::Path file = Files::DataFolder() / "attacks.sqlite";
    /// As a server of a small machine, whose writer is behind once a quarter of a megabyte waits for it, and full at
    /// four megabytes, so that a row fills it with a few requests.
    Backend::Server server{file, 0, {.behind = std::size_t{256} << 10, .most = std::size_t{4} << 20}};
    Backend::HttpListener listener{[this](const HttpRequest& request) { return server.Answer(request); }};
    /// Ada's phone before this one: she played there, linked to the network, and then logged in here by the network.
    Phone adasOldPhone{*this, "ada's old phone"};
    Phone ada{*this, ""};
    Phone eve{*this, "eve's phone"};
};

class Attacks : public AdaAndEve, public testing::WithParamInterface<Attack> {};
