// Numbers, sizes and repeats that no game sends, against the services that stand in for the platforms and the calls
// that read other players.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/backend/attacks/Attacks.h"

namespace {

JsonValue Repeated(const std::string& id, int times) {
    return JsonValue::Array(std::vector<JsonValue>(static_cast<std::size_t>(times), JsonValue(id)));
}

Answer AppRequest(Attacks& on, JsonValue message, JsonValue data) {
    return on.eve.Graph("AppRequest", JsonValue::Object({{"to", JsonValue::Array({on.ada.networkId})},
                                                         {"message", std::move(message)},
                                                         {"data", std::move(data)}}));
}

const Attack kInputAttacks[] = {
    {.name = "AGameServicesPageOfScoresFarPastTheEnd",
     .attempt =
         [](Attacks& on) {
             return on.eve.Games("Scores", JsonValue::Object({{"start", INT_MAX}, {"amount", 100}}));
         },
     .refusal = "accepted"},
    {.name = "AnAppRequestWithAMessageOfAMegabyte",
     .attempt = [](Attacks& on) { return AppRequest(on, std::string(std::size_t{1} << 20, 'x'), "{}"); },
     .refusal = "GraphMethodException"},
    {.name = "AnAppRequestWithDataOfAMegabyte",
     .attempt = [](Attacks& on) { return AppRequest(on, "Coins for you", std::string(std::size_t{1} << 20, '1')); },
     .refusal = "GraphMethodException"},
    {.name = "AnAppRequestWhoseDataIsNoText",
     .attempt =
         [](Attacks& on) {
             return AppRequest(on, "Coins for you", JsonValue::Object({{"itemId", 11001}}));
         },
     .refusal = "GraphMethodException"},
    {.name = "AnAskForTheInfoOfMorePlayersThanAMarketAsksFor",
     .attempt =
         [](Attacks& on) {
             std::vector<JsonValue> ids;
             for (int index = 0; index < 1001; ++index) {
                 ids.emplace_back(fmt::format("nobody{}", index));
             }
             return on.eve.Call("ProcessUserRequest", "GetFriendBarInfo",
                                JsonValue::Object({{"refreshRandomFriends", true},
                                                   {"userIds", JsonValue::Array({on.ada.userId})},
                                                   {"facebookIds", JsonValue::Array(std::move(ids))}}));
         },
     .refusal = "error 7"},
    {.name = "ALogInWhoseVersionEveryFriendBarWouldCarry",
     .attempt =
         [](Attacks& on) {
             Answer answer =
                 on.eve.Call("ProcessUserRequest", "GetOrCreateItems",
                             JsonValue::Object({{"clientVersion", std::string(std::size_t{1} << 20, '9')}}));
             const JsonValue ada = on.ada
                                       .Call("ProcessUserRequest", "GetPlayersInfo",
                                             JsonValue::Object({{"userIds", JsonValue::Array({on.eve.userId})}}))
                                       .body;
             EXPECT_LT(ada["friends"][0]["gameVersion"].AsString().size(), 100U);
             return answer;
         },
     .refusal = "error 5"},
    {.name = "ACheckpointWhoseInfoEveryFriendBarWouldCarry",
     .attempt =
         [](Attacks& on) {
             const JsonValue looks =
                 JsonValue::Object({{"level", 5}, {"name", std::string(std::size_t{1} << 20, 'E')}});
             HttpRequest request =
                 HttpRequest::Post("/api/StandIn/Checkpoint", JsonValue::Object({{"run", "eve"},
                                                                                 {"sequence", 1},
                                                                                 {"sessionId", on.eve.sessionId},
                                                                                 {"batches", JsonValue::Array()},
                                                                                 {"record", R"({"items": []})"},
                                                                                 {"publicInfo", looks}})
                                                                  .ToString());
             request.SetHeader("X-API-Key", on.server.ApiKey());
             request.SetHeader("X-Session-Token", on.eve.token);
             Answer answer = on.eve.Send(std::move(request));
             const JsonValue bar = on.ada
                                       .Call("ProcessUserRequest", "GetPlayersInfo",
                                             JsonValue::Object({{"userIds", JsonValue::Array({on.eve.userId})}}))
                                       .body;
             EXPECT_LT(bar.ToString().size(), std::size_t{16} << 10);
             return answer;
         },
     .refusal = "error 7"},
    {.name = "AGameServicesPlayerWhoseNameEveryListWouldCarry",
     .attempt =
         [](Attacks& on) {
             return on.eve.Games("SignIn", JsonValue::Object({{"name", std::string(std::size_t{1} << 20, 'E')}}));
         },
     .refusal = "refused"},
    {.name = "TheNetworksProfilesOfMoreUsersThanAGameAsksFor",
     .attempt =
         [](Attacks& on) {
             std::string ids = on.ada.networkId;
             for (int index = 0; index < 1000; ++index) {
                 ids += fmt::format(",1000000000{:05}", index);
             }
             return on.eve.Graph("Call", JsonValue::Object({{"query", "/?ids=" + ids}}));
         },
     .refusal = "GraphMethodException"},
    {.name = "TheGameServicesProfilesOfMorePlayersThanAGameAsksFor",
     .attempt =
         [](Attacks& on) {
             std::vector<JsonValue> ids(1001, JsonValue(on.ada.gamesId));
             return on.eve.Games("Players", JsonValue::Object({{"ids", JsonValue::Array(std::move(ids))}}));
         },
     .refusal = "refused"},
    {.name = "AnAskForABillionRandomPlayers",
     .attempt =
         [](Attacks& on) {
             return on.eve.Call("ProcessUserRequest", "GetRandomPlayersInfo",
                                JsonValue::Object({{"amount", 1'000'000'000}}));
         },
     .refusal = "error 7"},
    {.name = "AnAskForNoneOrFewerRandomPlayers",
     .attempt =
         [](Attacks& on) {
             Answer answer;
             for (const int amount : {0, INT_MIN, -1}) {
                 answer =
                     on.eve.Call("ProcessUserRequest", "GetRandomPlayersInfo", JsonValue::Object({{"amount", amount}}));
                 EXPECT_EQ(RefusalOf(answer), "error 5") << amount;
             }
             return answer;
         },
     .refusal = "error 5"},
};

INSTANTIATE_TEST_SUITE_P(Input, Attacks, testing::ValuesIn(kInputAttacks), NameOfAttack);

/// One request reaches each friend once, and one ask for players' info lists each of them once, however often they
/// name him: a thousand names of Ada would leave her a thousand gifts, or answer with her info a thousand times.
TEST_F(AdaAndEve, ARequestOrAnAskThatNamesHerAThousandTimesNamesHerOnce) {
    const Answer sent = eve.Graph("AppRequest", JsonValue::Object({{"to", Repeated(ada.networkId, 1000)},
                                                                   {"message", "Coins for you"},
                                                                   {"data", R"({"itemId":11001})"}}));
    ASSERT_EQ(RefusalOf(sent), "accepted");
    EXPECT_EQ(sent.body["to"], JsonValue::Array({ada.networkId}));
    const Answer inbox = ada.Graph("Call", JsonValue::Object({{"query", "/me/apprequests"}}));
    ASSERT_EQ(RefusalOf(inbox), "accepted");
    ASSERT_EQ(inbox.body["data"].Items().size(), 1U) << inbox.body.ToString().substr(0, 300);
    EXPECT_EQ(inbox.body["data"][0]["from"]["id"].AsString(), eve.networkId);

    for (const char* list : {"userIds", "guildIds"}) {
        const Answer info =
            eve.Call("ProcessUserRequest", "GetPlayersInfo", JsonValue::Object({{list, Repeated(ada.userId, 1000)}}));
        ASSERT_EQ(RefusalOf(info), "accepted") << list;
        ASSERT_EQ(info.body["friends"].Items().size(), 1U) << list;
        EXPECT_EQ(info.body["friends"][0]["userId"].AsString(), ada.userId) << list;
    }
    const Answer byBoth = eve.Call("ProcessUserRequest", "GetFriendBarInfo",
                                   JsonValue::Object({{"refreshRandomFriends", false},
                                                      {"userIds", JsonValue::Array({ada.userId})},
                                                      {"facebookIds", Repeated(ada.networkId, 3)}}));
    EXPECT_EQ(byBoth.body["friends"].Items().size(), 1U) << "named by her id and by her network's";
}

}  // namespace
