// What the stand-ins of the platforms keep of what a caller sends them: no more than a game would have them keep,
// however long the lists, the names and the log-ins.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <string>
#include <vector>

#include "backend/store/SocialNetwork.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

using testing::HasSubstr;

/// Past a token of the network's life, and a code of the game services'.
constexpr double kTwoMonthsSeconds = 61.0 * 24 * 3600;
// 660 seconds. It is added to step the clock past the codes' life and subtracted again to bring
// the clock back.
constexpr double kElevenMinutesSeconds = 11.0 * 60;

// The count is cast to an unsigned size, so it must not be negative: -1 would ask for an enormous
// vector.
JsonValue Repeated(const std::string& text, int times) {
    return JsonValue::Array(std::vector<JsonValue>(static_cast<std::size_t>(times), JsonValue(text)));
}

/// Eve's log-in to the network as herself, asking for these.
Answer EvesNetworkLogIn(Attacks& on, JsonValue permissions) {
    // A known userId with its secret logs in an existing user, whereas the empty userId sent
    // further down makes a new one.
    return on.eve.Graph("Login", JsonValue::Object({{"userId", on.eve.networkId},
                                                    {"secret", on.eve.networkSecret},
                                                    {"permissions", std::move(permissions)}}));
}

// Read from the store rather than from an answer, so a test can also see what a refused log-in
// left behind.
std::vector<std::string> EvesGrants(Attacks& on) {
    std::vector<std::string> grants;
    // The lambda fills the local by reference, so this relies on WithStore having run it by the
    // time it returns. The helpers below do the same.
    on.server.WithStore(
        [&](Backend::Store& store) { grants = Backend::SocialNetwork::GrantsOf(store, on.eve.networkId); });
    return grants;
}

// The statement needs exactly one placeholder, which `whose` is bound to, and must yield a single
// number.
std::int64_t Count(Attacks& on, const char* statement, const std::string& whose) {
    std::int64_t rows = 0;
    on.server.WithStore([&](Backend::Store& store) { rows = store.One(statement, {whose}).AsInt64(); });
    return rows;
}

// The count has no condition on expiry, so an expired token still counts until its row is deleted.
// The step two months ahead in the test of a dozen log-ins depends on that.
std::int64_t EvesNetworkTokens(Attacks& on) {
    return Count(on, "SELECT count(*) FROM social_tokens WHERE user = ?", on.eve.networkId);
}

std::int64_t EvesGameServices(Attacks& on, const char* collection) {
    // The collection becomes part of the statement's text while the player's id is bound, so
    // callers pass plain literal names. The formatted string is a temporary that lives until Count
    // has returned, which keeps the c_str() pointer valid.
    return Count(on,
                 fmt::format("SELECT count(*) FROM documents WHERE collection = '{}' AND json_extract(body, "
                             "'$.playerId') = ?",
                             collection)
                     .c_str(),
                 on.eve.gamesId);
}

/// How much of the database the game services keep for their scores and achievements.
std::int64_t GameServicesBytes(Attacks& on) {
    std::int64_t bytes = 0;
    on.server.WithStore([&](Backend::Store& store) {
        // A sum over no rows is NULL, and coalesce turns that into the 0 that the test of the
        // overlong leaderboard name expects. The sum covers every player, not just Eve.
        bytes = store
                    .One(
                        "SELECT coalesce(sum(length(key) + length(body)), 0) FROM documents WHERE collection IN "
                        "('gameServicesScores', 'gameServicesAchievements')")
                    .AsInt64();
    });
    return bytes;
}

Answer SubmitScore(Attacks& on, const std::string& board) {
    // The score is the same 12 each time, so submitting again to a board she already has gives the
    // stored size no reason to change.
    return on.eve.Games("SubmitScore", JsonValue::Object({{"leaderboardId", board}, {"score", 12}}));
}

// Each attempt makes its own checks and returns the answer that `refusal` describes. "accepted"
// stands where the calls go through and it is the amount kept that must stay bounded. Designated
// initialisers have to follow the order of declaration, so `prepare`, where there is one, comes
// before `attempt`.
const Attack kServiceAttacks[] = {
    // Each was granted in a time that grew with the square of the list's length, while every other caller waited.
    {.name = "ANetworkLogInAskingForThreeThousandPermissions",
     .attempt =
         [](Attacks& on) {
             // The permission is one she already holds, so only the list's length can be at fault.
             // At about 15 bytes an entry the list is some 45,000 bytes, which is below the 64 KiB
             // limit on a body.
             Answer answer = EvesNetworkLogIn(on, Repeated("user_friends", 3000));
             EXPECT_EQ(answer.status, 413);
             // A body that is too long is answered 413 as well, so the message is what shows which
             // limit was met.
             EXPECT_THAT(answer.body["error"]["message"].AsString(), HasSubstr("14 permissions at most"));
             return answer;
         },
     .refusal = "GraphMethodException"},
    {.name = "ANetworkLogInAskingForPermissionsTheNetworkHasNot",
     .attempt =
         [](Attacks& on) {
             std::vector<JsonValue> made;
             // Fourteen is the most that the check on length lets through, so the refusal has to
             // come from the names.
             for (int index = 0; index < 14; ++index) {
                 // Pads the index with zeros to 2000 characters: 7 becomes 1999 zeros and a 7.
                 // Fourteen of them are about 28,000 bytes, again below the limit on a body.
                 made.emplace_back(fmt::format("{:0>2000}", index));
             }
             Answer answer = EvesNetworkLogIn(on, JsonValue::Array(std::move(made)));
             EXPECT_EQ(answer.status, 400);
             EXPECT_THAT(answer.body["error"]["message"].AsString(), HasSubstr("Invalid scope"));
             // An exact match: she keeps the one grant she had, and none of the made-up names was
             // stored.
             EXPECT_THAT(EvesGrants(on), testing::ElementsAre("user_friends"));
             return answer;
         },
     .refusal = "OAuthException"},
    {.name = "ANetworkLogInOfEveryPermissionTwice",
     .attempt =
         [](Attacks& on) {
             const std::vector<JsonValue> every = {"email",      "public_profile", "publish_actions", "user_friends",
                                                   "user_likes", "user_birthday",  "user_gender"};
             std::vector<JsonValue> twice = every;
             // Seven names twice are 14, exactly the limit, so the list is accepted and the
             // repeats must be dropped while granting.
             twice.insert(twice.end(), every.begin(), every.end());
             Answer answer = EvesNetworkLogIn(on, JsonValue::Array(std::move(twice)));
             EXPECT_EQ(answer.body["permissions"].Items().size(), 7U);
             EXPECT_EQ(EvesGrants(on).size(), 7U);
             return answer;
         },
     .refusal = "accepted"},
    {.name = "ANetworkBodyLongerThanAnyGamesRequest",
     .attempt =
         [](Attacks& on) {
             // The one parameter alone is longer than the 65,536 bytes of 64 KiB, whatever the
             // rest of the body adds.
             Answer answer = on.eve.Graph(
                 "AppEvent", JsonValue::Object({{"name", "Opened"}, {"parameters", std::string(100'000, 'x')}}));
             EXPECT_EQ(answer.status, 413);
             EXPECT_THAT(answer.body["error"]["message"].AsString(), HasSubstr("64 KiB at most"));
             return answer;
         },
     .refusal = "GraphMethodException"},
    // Every one of them was kept, 300 names of 100 KB a database of 96 MB.
    {.name = "ScoresOnMoreLeaderboardsThanTheGameHas",
     .attempt =
         [](Attacks& on) {
             for (int board = 0; board < 10; ++board) {
                 EXPECT_EQ(RefusalOf(SubmitScore(on, fmt::format("Board{}", board))), "accepted");
             }
             // Measured once Board0 to Board9 fill her share, so the comparison at the end covers
             // both the refused eleventh board and the repeated one.
             const std::int64_t bytes = GameServicesBytes(on);
             Answer answer = SubmitScore(on, "Board10");
             EXPECT_EQ(answer.status, 400);
             EXPECT_THAT(answer.body["error"].AsString(), HasSubstr("10 leaderboards at most"));
             // The limit counts different boards, not submissions, so a full share must not lock
             // her out of the boards she has.
             EXPECT_EQ(RefusalOf(SubmitScore(on, "Board3")), "accepted") << "a board of hers takes better scores";
             EXPECT_EQ(GameServicesBytes(on), bytes);
             return answer;
         },
     .refusal = "refused"},
    {.name = "ALeaderboardOfAKilobyte",
     .attempt =
         [](Attacks& on) {
             Answer answer = SubmitScore(on, std::string(1024, 'b'));
             EXPECT_EQ(answer.status, 413);
             EXPECT_THAT(answer.body["error"].AsString(), HasSubstr("64 bytes at most"));
             EXPECT_EQ(GameServicesBytes(on), 0);
             return answer;
         },
     .refusal = "refused"},
    {.name = "MoreAchievementsThanTheGameHas",
     .attempt =
         [](Attacks& on) {
             // These answers aren't checked one by one. Had any of Made0 to Made99 not been kept,
             // Made100 would still fit and the 400 expected below would fail.
             for (int achievement = 0; achievement < 100; ++achievement) {
                 on.eve.Games("ReportAchievement",
                              JsonValue::Object({{"id", fmt::format("Made{}", achievement)}, {"percent", 100}}));
             }
             const std::int64_t bytes = GameServicesBytes(on);
             Answer answer =
                 on.eve.Games("ReportAchievement", JsonValue::Object({{"id", "Made100"}, {"percent", 100}}));
             EXPECT_EQ(answer.status, 400);
             EXPECT_THAT(answer.body["error"].AsString(), HasSubstr("100 achievements at most"));
             EXPECT_EQ(RefusalOf(on.eve.Games("ReportAchievement",
                                              JsonValue::Object({{"id", std::string(65, 'a')}, {"percent", 100}}))),
                       "refused");
             EXPECT_EQ(GameServicesBytes(on), bytes);
             return answer;
         },
     .refusal = "refused"},
    // Each log-in left a row of its own, 300 log-ins 300 rows, for as long as the database lived.
    {.name = "ADozenNetworkLogInsOfOneUser",
     .attempt =
         [](Attacks& on) {
             // Taken before the loop, this is her oldest token and so the first that newer log-ins
             // should push out.
             const std::string first = on.eve.networkToken;
             Answer answer;
             for (int login = 0; login < 12; ++login) {
                 answer = EvesNetworkLogIn(on, JsonValue::Array({"user_friends"}));
             }
             // With the token she started with, twelve log-ins would leave 13 rows if none were
             // dropped.
             EXPECT_EQ(EvesNetworkTokens(on), Backend::SocialNetwork::kLiveTokens);
             EXPECT_EQ(RefusalOf(on.eve.Graph("Call", JsonValue::Object({{"query", "/me"}, {"token", first}}))),
                       "OAuthException")
                 << "pushed out";
             const std::string newest = answer.body["access_token"].AsString();
             EXPECT_EQ(RefusalOf(on.eve.Graph("Call", JsonValue::Object({{"query", "/me"}, {"token", newest}}))),
                       "accepted");
             // Two months on, the others have expired, and go with her next log-in.
             Clock::Freeze(Clock::UtcNow().AddSeconds(kTwoMonthsSeconds));
             // Expired rows are removed by a log-in, not by time passing, so one is needed here.
             // Its answer is not kept, so that the attempt still returns the twelfth log-in's.
             EvesNetworkLogIn(on, JsonValue::Array());
             // The one row left is that of the log-in just made.
             EXPECT_EQ(EvesNetworkTokens(on), 1);
             // Undoes the step, so that what runs afterwards doesn't find the clock two months
             // ahead.
             Clock::Freeze(Clock::UtcNow().AddSeconds(-kTwoMonthsSeconds));
             return answer;
         },
     .refusal = "accepted"},
    {.name = "ADozenGameServicesSignInsAndCodesOfOnePlayer",
     .attempt =
         [](Attacks& on) {
             const std::string first = on.eve.gamesToken;
             Answer answer;
             for (int signIn = 0; signIn < 12; ++signIn) {
                 answer = on.eve.Games(
                     "SignIn", JsonValue::Object({{"playerId", on.eve.gamesId}, {"secret", on.eve.gamesSecret}}));
                 // One code for each sign-in, so sessions and codes both go well past the five
                 // that are kept.
                 on.eve.Games("AuthCode");
             }
             EXPECT_EQ(EvesGameServices(on, "gameServicesSessions"), 5);
             EXPECT_EQ(EvesGameServices(on, "gameServicesCodes"), 5);
             EXPECT_EQ(RefusalOf(on.eve.Games("Achievements", JsonValue::Object({{"token", first}}))), "refused")
                 << "pushed out";
             EXPECT_EQ(RefusalOf(on.eve.Games("Achievements",
                                              JsonValue::Object({{"token", answer.body["token"].AsString()}}))),
                       "accepted");
             // Ten minutes on, her codes are spent, and go as she asks for another.
             Clock::Freeze(Clock::UtcNow().AddSeconds(kElevenMinutesSeconds));
             // The newest session's token is named because her first was pushed out above. Asking
             // is what clears the five spent codes, leaving just the new one.
             on.eve.Games("AuthCode", JsonValue::Object({{"token", answer.body["token"].AsString()}}));
             EXPECT_EQ(EvesGameServices(on, "gameServicesCodes"), 1);
             Clock::Freeze(Clock::UtcNow().AddSeconds(-kElevenMinutesSeconds));
             return answer;
         },
     .refusal = "accepted"},
    // Each call was bounded, but they piled up for their recipient for as long as she left them.
    {.name = "AppRequestsPilingUpForOneRecipient",
     .prepare =
         [](Attacks& on) {
             // Put straight into the store ahead of Eve's requests. The sender is no real user's
             // id, just a mark to recognise the row by later.
             on.server.WithStore([&](Backend::Store& store) {
                 Backend::SocialNetwork::AddAppRequest(
                     store, {.sender = "a friend of ada's",
                             .recipient = on.ada.networkId,
                             .body = JsonValue::Object({{"message", "For you"}, {"data", "1"}})});
             });
         },
     .attempt =
         [](Attacks& on) {
             Answer answer;
             for (int sent = 0; sent < Backend::SocialNetwork::kAppRequestsKeptOfASender + 10; ++sent) {
                 // The running number in `data` tells afterwards which requests were kept.
                 answer = on.eve.Graph("AppRequest", JsonValue::Object({{"to", JsonValue::Array({on.ada.networkId})},
                                                                        {"message", std::string(4096, 'm')},
                                                                        {"data", std::to_string(sent)}}));
                 // Going over the limit doesn't refuse a request: the new one is still delivered,
                 // and an older one of the same sender makes room.
                 EXPECT_EQ(answer.body["to"].Items().size(), 1U);
             }
             std::vector<Backend::SocialNetwork::AppRequest> kept;
             on.server.WithStore(
                 [&](Backend::Store& store) { kept = Backend::SocialNetwork::AppRequestsTo(store, on.ada.networkId); });
             // The limit is for each sender, so the friend's request comes on top of Eve's full
             // share.
             EXPECT_EQ(kept.size(), Backend::SocialNetwork::kAppRequestsKeptOfASender + 1U);
             EXPECT_EQ(kept.front().sender, "a friend of ada's") << "another's gift stays";
             // The loop's last number is the limit plus 9. Finding it at the back shows that the
             // oldest were dropped, not the newest.
             EXPECT_EQ(kept.back().body["data"], std::to_string(Backend::SocialNetwork::kAppRequestsKeptOfASender + 9));
             return answer;
         },
     .refusal = "accepted"},
    // Everybody who signs up is everybody's friend, so that one sender could leave as much as he liked for them all.
    {.name = "AppRequestsOfOneSenderToEverybody",
     .attempt =
         [](Attacks& on) {
             std::vector<JsonValue> everybody;
             // Eleven new users stay below the 30 an hour that one address may make.
             for (int made = 0; made < 11; ++made) {
                 everybody.emplace_back(
                     on.eve.Graph("Login", JsonValue::Object({{"userId", ""}})).body["user_id"].AsString());
             }
             Answer answer;
             // Fifty requests to eleven users are 550 rows of over 8192 bytes each, more than 4.5
             // million bytes if all were kept.
             for (int sent = 0; sent < 50; ++sent) {
                 answer = on.eve.Graph("AppRequest", JsonValue::Object({{"to", JsonValue::Array(everybody)},
                                                                        {"message", std::string(4096, 'm')},
                                                                        {"data", std::string(4096, 'd')}}));
                 EXPECT_EQ(answer.body["to"].Items().size(), everybody.size());
             }
             std::int64_t bytes = 0;
             on.server.WithStore([&](Backend::Store& store) {
                 // The cast makes length count bytes, the unit of the limit, rather than
                 // characters.
                 bytes = store
                             .One("SELECT sum(length(CAST(body AS BLOB))) FROM social_app_requests WHERE sender = ?",
                                  {on.eve.networkId})
                             .AsInt64();
             });
             EXPECT_LE(bytes, Backend::SocialNetwork::kAppRequestBytesOfASender);
             // Without a lower bound, a store that threw everything away would pass too. The slack
             // is one request to all eleven: 11 times 8300 is 91,300 bytes, with 8300 a little
             // over the 8192 of message and data.
             EXPECT_GE(bytes, Backend::SocialNetwork::kAppRequestBytesOfASender - 11 * 8300) << "the newest stay";
             return answer;
         },
     .refusal = "accepted"},
};

}  // namespace

// Every entry of the array becomes a test of its own, so a new attack needs only its entry there.
INSTANTIATE_TEST_SUITE_P(Services, Attacks, testing::ValuesIn(kServiceAttacks), NameOfAttack);
