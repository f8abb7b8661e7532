// New users of the stand-ins of the platforms: more than a game makes, and of bodies that no game sends.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>

#include "backend/store/Store.h"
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

const Attack kNewcomerAttacks[] = {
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
