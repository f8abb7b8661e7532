// New users of the stand-ins of the platforms: more than a game makes, and of bodies that no game sends.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>

#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

/// Those who signed up, not the neighbours who send gifts there.
std::int64_t NetworkUsers(Attacks& on) {
    std::int64_t users = 0;
    on.server.WithStore([&](Backend::Store& store) {
        users = store.One("SELECT count(*) FROM social_users WHERE everyone = 1").AsInt64();
    });
    return users;
}

std::int64_t GameServicesPlayers(Attacks& on) {
    std::int64_t players = 0;
    on.server.WithStore([&](Backend::Store& store) {
        players = store.One("SELECT count(*) FROM documents WHERE collection = 'gameServicesPlayers'").AsInt64();
    });
    return players;
}

/// What is not one JSON object, up to nesting far deeper than any parser takes.
const std::string kNoObjects[] = {"",
                                  "not json",
                                  "[]",
                                  "[{\"userId\": \"\"}]",
                                  "7",
                                  "\"{}\"",
                                  "null",
                                  std::string(100'000, '[') + std::string(100'000, ']'),
                                  "{\"userId\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}"};

/// Each of them, which must all be answered 400 and leave as many as there were: the last one's answer.
Answer SendEachNoObject(Attacks& on, const std::string& path, std::int64_t (*count)(Attacks&)) {
    const std::int64_t before = count(on);
    Answer answer;
    for (const std::string& body : kNoObjects) {
        HttpRequest request = HttpRequest::Post(path, body);
        request.SetHeader("X-API-Key", on.server.ApiKey());
        answer = on.eve.Send(std::move(request));
        EXPECT_EQ(answer.status, 400) << body.substr(0, 20);
    }
    EXPECT_EQ(count(on), before);
    return answer;
}

/// A new user's network log-in, handed to the server as the listener hands one that came from that address: the
/// loopback that the tests reach the listener by is one address, and IPv6 gives it no network of its own.
Answer NetworkLogInFrom(AdaAndEve& on, const std::string& address) {
    HttpRequest request = HttpRequest::Post("/graph/Login", R"({"userId": ""})");
    request.SetHeader("X-API-Key", on.server.ApiKey());
    request.peer = address;
    const HttpResponse response = on.server.Answer(request);
    return {.status = response.status, .body = JsonValue::TryParse(response.body).value_or(JsonValue())};
}

/// As many as are made, from one address after another of that list, before one is refused: the refusal.
Answer LogInsUntilRefused(Attacks& on, const std::vector<std::string>& addresses, int& made) {
    made = 0;
    for (const std::string& address : addresses) {
        const Answer answer = NetworkLogInFrom(on, address);
        if (RefusalOf(answer) != "accepted") {
            return answer;
        }
        ++made;
    }
    return {};
}

/// A question to the A/B service about that analytics id, handed to the server as from that address: its segments, or
/// a player's attributes, as the game would send either.
Answer AbQuestionFrom(AdaAndEve& on, const char* operation, const std::string& analyticsId,
                      const std::string& address) {
    const JsonValue question = JsonValue::Object(
        {{"analyticsId", analyticsId}, {"isNew", true}, {"attributes", JsonValue::Object({{"level", 3}})}});
    HttpRequest request = HttpRequest::Post(std::string("/") + operation, question.ToString());
    request.SetHeader("x-api-key", "the game's key");
    request.peer = address;
    const HttpResponse response = on.server.Answer(request);
    return {.status = response.status, .body = JsonValue::TryParse(response.body).value_or(JsonValue())};
}

/// What the A/B service keeps of anybody.
std::int64_t AnalyticsIdsKept(Attacks& on) {
    std::int64_t ids = 0;
    on.server.WithStore([&](Backend::Store& store) {
        ids = store.One("SELECT count(DISTINCT key) FROM documents WHERE collection IN ('segments', 'userAttributes')")
                  .AsInt64();
    });
    return ids;
}

const Attack kNewcomerAttacks[] = {
    // Each made-up id was one more that the A/B service kept for good, as fast as a caller could ask.
    {.name = "MoreAnalyticsIdsFromTheAddressesOfOneIPv6NetworkThanItsHourlyShare",
     .attempt =
         [](Attacks& on) {
             const std::int64_t before = AnalyticsIdsKept(on);
             const std::vector<std::string> addresses = AddressesOfOneNetwork(40);
             Answer refused = {.status = 200};
             int made = 0;
             for (const char* operation : {"SelectSegments", "UpdateAttributes"}) {
                 for (int index = 0; index < 20 && RefusalOf(refused) == "accepted"; ++index) {
                     refused = AbQuestionFrom(on, operation, fmt::format("{}-{}", operation, index),
                                              addresses[static_cast<std::size_t>(made)]);
                     made += RefusalOf(refused) == "accepted" ? 1 : 0;
                 }
             }
             EXPECT_EQ(made, 30) << "a household's /64 has one address's share";
             EXPECT_EQ(refused.status, 429);
             EXPECT_THAT(refused.body["error"].AsString(), testing::HasSubstr("30 new analytics ids an hour"));
             EXPECT_EQ(AnalyticsIdsKept(on), before + 30);
             // What the service keeps already, and a player's own id, are asked about as often as a game likes.
             for (const std::string& known : {std::string("SelectSegments-0"), on.eve.userId}) {
                 EXPECT_EQ(RefusalOf(AbQuestionFrom(on, "SelectSegments", known, addresses.back())), "accepted")
                     << known;
             }
             EXPECT_EQ(RefusalOf(AbQuestionFrom(on, "SelectSegments", "elsewhere", "2001:db8:5:8::1")), "accepted")
                 << "the next /64 has its own";
             EXPECT_EQ(RefusalOf(AbQuestionFrom(on, "SelectSegments", "one more", addresses.front())), "refused");
             return refused;
         },
     .refusal = "refused"},

    {.name = "MoreNetworkUsersFromTheAddressesOfOneIPv6NetworkThanItsHourlyShare",
     .attempt =
         [](Attacks& on) {
             int made = 0;
             const Answer refused = LogInsUntilRefused(on, AddressesOfOneNetwork(40), made);
             EXPECT_EQ(made, 30) << "a household's /64 has one address's share";
             EXPECT_EQ(refused.status, 429);
             EXPECT_EQ(RefusalOf(NetworkLogInFrom(on, "2001:db8:5:8::1")), "accepted") << "the next /64 has its own";
             return refused;
         },
     .refusal = "OAuthException"},
    {.name = "MoreNetworkUsersFromOneIPv4AddressSeenAlsoThroughIPv6ThanItsHourlyShare",
     .attempt =
         [](Attacks& on) {
             // A listener on both kinds of address sees an IPv4 caller as "::ffff:" and his address, all of which lie
             // in one /64: each is counted as the IPv4 address it is.
             std::vector<std::string> addresses;
             for (int index = 0; index < 40; ++index) {
                 addresses.push_back(index % 2 == 0 ? "192.0.2.7" : "::ffff:192.0.2.7");
             }
             int made = 0;
             const Answer refused = LogInsUntilRefused(on, addresses, made);
             EXPECT_EQ(made, 30);
             EXPECT_EQ(RefusalOf(NetworkLogInFrom(on, "::ffff:192.0.2.8")), "accepted") << "another IPv4 address";
             EXPECT_EQ(RefusalOf(NetworkLogInFrom(on, "192.0.2.9")), "accepted");
             return refused;
         },
     .refusal = "OAuthException"},
    {.name = "MoreNetworkUsersFromOneAddressThanItsHourlyShare",
     .attempt =
         [](Attacks& on) {
             Answer answer;
             for (int made = 0; made < 40 && RefusalOf(answer) != "OAuthException"; ++made) {
                 answer = on.eve.Graph("Login", JsonValue::Object({{"userId", ""}}));
             }
             EXPECT_EQ(answer.status, 429);
             EXPECT_THAT(answer.body["error"]["message"].AsString(), testing::HasSubstr("30 new users an hour"));
             EXPECT_EQ(NetworkUsers(on) + GameServicesPlayers(on), 30) << "counted with the game services' players";
             return answer;
         },
     .refusal = "OAuthException"},
    {.name = "MoreGameServicesPlayersFromOneAddressThanItsHourlyShare",
     .attempt =
         [](Attacks& on) {
             Answer answer;
             for (int made = 0; made < 40 && answer.status != 429; ++made) {
                 answer = on.eve.Games("SignIn", JsonValue::Object({{"name", fmt::format("Eve {}", made)}}));
             }
             EXPECT_THAT(answer.body["error"].AsString(), testing::HasSubstr("try again in 60 minutes"));
             return answer;
         },
     .refusal = "refused"},
    {.name = "ANetworkLogInWhoseBodyIsNoObject",
     .attempt = [](Attacks& on) { return SendEachNoObject(on, "/graph/Login", NetworkUsers); },
     .refusal = "GraphMethodException"},
    {.name = "AGameServicesSignInWhoseBodyIsNoObject",
     .attempt = [](Attacks& on) { return SendEachNoObject(on, "/games/SignIn", GameServicesPlayers); },
     .refusal = "refused"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Newcomers, Attacks, testing::ValuesIn(kNewcomerAttacks), NameOfAttack);

namespace {

/// The hour's share comes back one by one, as each of the hour's newcomers turns an hour old, and not a moment sooner.
TEST_F(AdaAndEve, TheHoursShareOfNewcomersComesBackAsEachTurnsAnHourOld) {
    const std::string address = "198.51.100.4";
    for (int made = 0; made < 30; ++made) {
        ASSERT_EQ(RefusalOf(NetworkLogInFrom(*this, address)), "accepted") << made;
        Clock::Advance(TimeSpan::FromMinutes(1));
    }
    const auto refusal = [&] { return NetworkLogInFrom(*this, address).body["error"]["message"].AsString(); };
    EXPECT_THAT(refusal(), testing::HasSubstr("try again in 30 minutes"));
    // The first was made 30 minutes ago.
    Clock::Advance(TimeSpan::FromMinutes(30) - TimeSpan::FromMilliseconds(1));
    EXPECT_THAT(refusal(), testing::EndsWith("try again in 1 minute")) << "a millisecond before its hour is over";
    Clock::Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(RefusalOf(NetworkLogInFrom(*this, address)), "accepted") << "the first's hour is over";
    EXPECT_THAT(refusal(), testing::EndsWith("try again in 1 minute"));
    Clock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(RefusalOf(NetworkLogInFrom(*this, address)), "accepted") << "so is the second's";
    EXPECT_EQ(RefusalOf(NetworkLogInFrom(*this, address)), "OAuthException");
}

}  // namespace
