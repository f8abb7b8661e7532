// Help beyond what the game lets a friend give, and numbers that are not what a game sends.

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "tests/backend/GameCall.h"
#include "tests/backend/attacks/Attacks.h"

namespace {

/// A thought that club members may ask each other for: 3 from each member.
constexpr int kThought = 41001;

JsonValue Batch(std::vector<JsonValue> commands) {
    return JsonValue::Object({{"batch", JsonValue::Array(std::move(commands))}});
}

JsonValue QueueWithAda(Attacks& on, JsonValue helper = {}) {
    return JsonValue::Object(
        {{"method", "QueueSocialProduct"}, {"otherUserId", helper.IsNull() ? JsonValue(on.ada.userId) : helper}});
}

Answer Journal(Phone& phone, std::vector<JsonValue> commands) {
    return phone.Function("ProcessValidationBatch", Batch(std::move(commands)));
}

Answer Help(Phone& phone, JsonValue command) {
    return phone.Function("ProcessHelpBatch", Batch({std::move(command)}));
}

JsonValue Gift(Attacks& on, JsonValue count) {
    return JsonValue::Object({{"method", "DonateGuildGift"},
                              {"otherUserId", on.ada.userId},
                              {"itemId", kThought},
                              {"count", std::move(count)}});
}

/// Ada founds a club that Eve joins, and asks it for thoughts.
void AdaAsksHerClubForThoughts(Attacks& on) {
    const std::string clubId =
        on.ada.Call("ProcessGuildRequest", "CreateGuild", NewClub("Pancake Pals")).body["guild"]["id"].AsString();
    on.eve.Call("ProcessGuildRequest", "JoinGuild", JsonValue::Object({{"guildId", clubId}}));
    // Founding and joining start the cooldown; the game asks once it is over.
    Clock::Advance(TimeSpan::FromSeconds(4 * 3600));
    Journal(on.ada, {JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kThought}})});
}

/// Ada's town holds an arcade whose timer started now and runs for that many seconds.
void AdasArcadeRunsFor(Attacks& on, double seconds) {
    const JsonValue appointment = JsonValue::Object({{"startTime", 1'800'000'000'000}, {"duration", seconds}});
    const JsonValue arcade = JsonValue::Object(
        {{"_t", "BuildingItemNode"},
         {"id", 20001},
         {"uid", 9},
         {"components", JsonValue::Array({JsonValue::Object(
                            {{"_t", "FunctionalBuildingComponentNode"}, {"appointment", appointment}})})}});
    const JsonValue town = JsonValue::Object({{"items", JsonValue::Array({arcade})}, {"coins", 100}});
    on.server.SubmitCheckpoint(
        {on.ada.token, on.ada.sessionId, {}, {town.ToString(), JsonValue::Object({{"level", 5}})}});
}

const Attack kHelpAttacks[] = {
    {.name = "HelpWithABuildingWhoseTimerEndedBeforeAnyClock",
     .prepare = [](Attacks& on) { AdasArcadeRunsFor(on, -1e300); },
     .attempt =
         [](Attacks& on) {
             return Help(on.eve,
                         JsonValue::Object(
                             {{"method", "HelpWithFunctionalBuilding"}, {"otherUserId", on.ada.userId}, {"uid", 9}}));
         },
     .refusal = "error 402"},
    {.name = "HelpMessagesBeyondOneAtATimeFromAHelper",
     .prepare = [](Attacks& on) { Journal(on.eve, {QueueWithAda(on)}); },
     .attempt =
         [](Attacks& on) {
             // Her own products are hers to queue; Ada is just given no more help for them.
             return Journal(on.eve, std::vector<JsonValue>(20, QueueWithAda(on)));
         },
     .refusal = "accepted"},
    {.name = "AProductQueuedWithAHelperNamedByANumber",
     .attempt = [](Attacks& on) { return Journal(on.eve, {QueueWithAda(on, 7)}); },
     .refusal = "error 5"},
    {.name = "AClubGiftOfAFraction",
     .prepare = AdaAsksHerClubForThoughts,
     .attempt = [](Attacks& on) { return Help(on.eve, Gift(on, 2.9)); },
     .refusal = "error 5"},
    {.name = "AClubGiftCountedInText",
     .prepare = AdaAsksHerClubForThoughts,
     .attempt = [](Attacks& on) { return Help(on.eve, Gift(on, "3")); },
     .refusal = "error 5"},
    {.name = "AClubGiftFromOutsideHerClub",
     .prepare =
         [](Attacks& on) {
             AdaAsksHerClubForThoughts(on);
             on.eve.Call("ProcessGuildRequest", "LeaveGuild");
         },
     .attempt = [](Attacks& on) { return Help(on.eve, Gift(on, 1)); },
     .refusal = "error 402"},
    {.name = "AClubGiftAskedForAgainStraightAfterAClaim",
     .prepare =
         [](Attacks& on) {
             AdaAsksHerClubForThoughts(on);
             Journal(on.eve, {JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kThought}})});
             Journal(on.eve, {JsonValue::Object({{"method", "ClaimGuildGift"}, {"guildGiftsToClaim", "{}"}})});
         },
     .attempt =
         [](Attacks& on) {
             return Journal(on.eve, {JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kThought}})});
         },
     .refusal = "error 2007"},
    {.name = "HelpWithAFractionOfABuilding",
     .attempt =
         [](Attacks& on) {
             return Help(on.eve, JsonValue::Object({{"method", "HelpWithFunctionalBuilding"},
                                                    {"otherUserId", on.ada.userId},
                                                    {"uid", -6.5}}));
         },
     .refusal = "error 5"},
    {.name = "HelpWithAFractionOfATrucksLine",
     .attempt =
         [](Attacks& on) {
             return Help(on.eve, JsonValue::Object({{"method", "HelpWithFoodTruckOrder"},
                                                    {"otherUserId", on.ada.userId},
                                                    {"orderId", 240002},
                                                    {"index", 0.5}}));
         },
     .refusal = "error 5"},
    {.name = "HelpThatNamesHerByANumber",
     .attempt =
         [](Attacks& on) {
             return Help(on.eve, JsonValue::Object({{"method", "HelpWithPet"}, {"otherUserId", 1}, {"uid", -6}}));
         },
     .refusal = "error 5"},
    {.name = "AChatLineOfAKindWithAFraction",
     .prepare = AdaAsksHerClubForThoughts,
     .attempt =
         [](Attacks& on) {
             const std::string channel =
                 on.eve.Call("ProcessGuildRequest", "GetPlayerGuildInfo").body["guild"]["channel"].AsString();
             return on.eve.Call("ProcessChatRequest", "Publish",
                                JsonValue::Object({{"channel", channel},
                                                   {"message", JsonValue::Object({{"text", "Hi"}, {"type", 1.5}})}}));
         },
     .refusal = "error 5"},
    {.name = "AGameServicesScoreWithAFraction",
     .attempt =
         [](Attacks& on) {
             const Answer answer =
                 on.eve.Games("SubmitScore", JsonValue::Object({{"leaderboardId", "level"}, {"score", 2.9}}));
             EXPECT_THAT(answer.body["error"].AsString(), testing::HasSubstr("score"));
             return answer;
         },
     .refusal = "refused"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Help, Attacks, testing::ValuesIn(kHelpAttacks), NameOfAttack);
