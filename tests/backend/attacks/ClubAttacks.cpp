// A club gift asked for sooner than the cooldown allows, behind a reset or after coming into a club, and checkpoints
// that score in a club event's run that no game can be playing.

#include "tests/backend/attacks/Attacks.h"

#include "engine/base/Clock.h"
#include "tests/backend/GameCall.h"

namespace {

/// A thought that club members may ask each other for.
constexpr int kThought = 41001;
/// The club gift's cooldown.
constexpr double kCooldownSeconds = 4 * 3600;
constexpr int kClubEvent = 490001;
constexpr std::int64_t kWeek = 7 * 24 * 3'600'000LL;
/// The club event's last run before the attacks' clock, a Friday: it opened on Monday at noon and closed on Wednesday.
constexpr std::int64_t kLastRun = 1'799'668'800'000;

Answer Journal(Phone& phone, std::vector<JsonValue> commands) {
    return phone.Function("ProcessValidationBatch",
                          JsonValue::Object({{"batch", JsonValue::Array(std::move(commands))}}));
}

JsonValue AskForThoughts() {
    return JsonValue::Object({{"method", "RequestGuildGift"}, {"itemId", kThought}});
}

JsonValue ResetTheGift() {
    return JsonValue::Object({{"method", "ResetGuildGiftAfterApply"}});
}

/// Ada founds a club of that kind, and gives its id.
std::string AdaFoundsAClub(Attacks& on, const char* membership) {
    return on.ada.Call("ProcessGuildRequest", "CreateGuild", NewClub("Pancake Pals", membership))
        .body["guild"]["id"]
        .AsString();
}

/// Eve is in Ada's open club, and has asked it for thoughts as soon as her game let her: once the cooldown that her
/// joining started was over.
void EveAsksAdasClub(Attacks& on) {
    on.eve.Call("ProcessGuildRequest", "JoinGuild", JsonValue::Object({{"guildId", AdaFoundsAClub(on, "OPEN")}}));
    Clock::Advance(TimeSpan::FromSeconds(kCooldownSeconds));
    EXPECT_EQ(RefusalOf(Journal(on.eve, {AskForThoughts()})), "accepted");
}

/// A checkpoint of Eve's game over the wire, whose club event item names the run and whose data hold her points in it.
Answer EveScoresIn(Attacks& on, std::int64_t runStart, int points) {
    const JsonValue item =
        JsonValue::Object({{"_t", "GuildEventItemNode"}, {"id", kClubEvent}, {"uid", -5}, {"startTime", runStart}});
    const JsonValue record = JsonValue::Object(
        {{"items", JsonValue::Array({item})},
         {"guildEventData", JsonValue::Object({{"id", kClubEvent}, {"orders", 1}, {"points", points}})}});
    HttpRequest request = HttpRequest::Post("/api/StandIn/Checkpoint",
                                            JsonValue::Object({{"run", "eve"},
                                                               {"sequence", 1},
                                                               {"sessionId", on.eve.sessionId},
                                                               {"batches", JsonValue::Array()},
                                                               {"record", record.ToString()},
                                                               {"publicInfo", JsonValue::Object({{"level", 5}})}})
                                                .ToString());
    request.SetHeader("X-API-Key", on.server.ApiKey());
    request.SetHeader("X-Session-Token", on.eve.token);
    return on.eve.Send(std::move(request));
}

/// Ada's club, which Eve has joined, has 100 points in the club event's last run, whose end none of them has seen.
void AdaScoresInTheLastRun(Attacks& on) {
    EveAsksAdasClub(on);
    const JsonValue item =
        JsonValue::Object({{"_t", "GuildEventItemNode"}, {"id", kClubEvent}, {"uid", -5}, {"startTime", kLastRun}});
    const JsonValue town = JsonValue::Object(
        {{"items", JsonValue::Array({item})},
         {"coins", 100},
         {"guildEventData", JsonValue::Object({{"id", kClubEvent}, {"orders", 2}, {"points", 100}})}});
    on.server.SubmitCheckpoint(
        {on.ada.token, on.ada.sessionId, {}, {town.ToString(), JsonValue::Object({{"level", 5}})}});
    EXPECT_EQ(on.ada.Call("ProcessGuildRequest", "GetPlayerGuildInfo").body["guild"]["points"], 100);
}

/// The club's points in the run of that start, as the club event's top list tells them.
std::int64_t ClubPointsIn(Attacks& on, std::int64_t runStart) {
    on.ada.Call("ProcessGuildRequest", "GetPlayerGuildInfo");
    const JsonValue top = on.ada
                              .Call("ProcessGuildRequest", "GetTopEventGuilds",
                                    JsonValue::Object({{"eventId", kClubEvent}, {"startTime", runStart}}))
                              .body;
    std::int64_t points = 0;
    for (const JsonValue& club : top["guilds"].Items()) {
        if (club["name"].AsString() == "Pancake Pals") {
            points += club["points"].AsInt64();
        }
    }
    return points;
}

const Attack kClubAttacks[] = {
    {.name = "AClubGiftAskedForAgainBehindAResetThatNoJoinCameBefore",
     .prepare = EveAsksAdasClub,
     .attempt =
         [](Attacks& on) {
             return Journal(on.eve, {ResetTheGift(), AskForThoughts()});
         },
     .refusal = "error 2007"},
    {.name = "AClubGiftAskedForStraightAfterTheResetOfAJoinByApplication",
     .prepare =
         [](Attacks& on) {
             const std::string clubId = AdaFoundsAClub(on, "APPLY");
             on.eve.Call("ProcessGuildRequest", "ApplyToGuild", JsonValue::Object({{"guildId", clubId}}));
             on.ada.Call("ProcessGuildRequest", "AcceptApplication",
                         JsonValue::Object({{"otherUserId", on.eve.userId}}));
         },
     // Her game restarts the cooldown as it resets the gift, and asks no sooner than four hours later.
     .attempt =
         [](Attacks& on) {
             return Journal(on.eve, {ResetTheGift(), AskForThoughts()});
         },
     .refusal = "error 2007"},
    {.name = "AClubGiftAskedForStraightAfterFoundingAClub",
     .attempt =
         [](Attacks& on) {
             on.eve.Call("ProcessGuildRequest", "CreateGuild", NewClub("Eve's Eatery"));
             // Her game starts the cooldown as the club is founded, and journals nothing of it.
             return Journal(on.eve, {AskForThoughts()});
         },
     .refusal = "error 2007"},
    {.name = "AClubGiftAskedForAgainSoonAfterJoiningAClubAgain",
     .prepare =
         [](Attacks& on) {
             EveAsksAdasClub(on);
             Clock::Advance(TimeSpan::FromSeconds(3 * 3600));
             on.eve.Call("ProcessGuildRequest", "LeaveGuild");
             const std::string clubId =
                 on.ada.Call("ProcessGuildRequest", "GetPlayerGuildInfo").body["guild"]["id"].AsString();
             on.eve.Call("ProcessGuildRequest", "JoinGuild", JsonValue::Object({{"guildId", clubId}}));
         },
     // Four hours after her last request, one after she came back: her game has three hours of cooldown left.
     .attempt =
         [](Attacks& on) {
             Clock::Advance(TimeSpan::FromSeconds(3600));
             return Journal(on.eve, {AskForThoughts()});
         },
     .refusal = "error 2007"},
    {.name = "ACheckpointThatScoresInNextWeeksClubEvent",
     .prepare = AdaScoresInTheLastRun,
     .attempt =
         [](Attacks& on) {
             Answer answer = EveScoresIn(on, kLastRun + kWeek, 5);
             EXPECT_EQ(on.ada.Call("ProcessGuildRequest", "GetPlayerGuildInfo").body["guild"]["points"], 100)
                 << "a run that has not opened is not the club's newest";
             EXPECT_EQ(ClubPointsIn(on, kLastRun + kWeek), 0);
             return answer;
         },
     .refusal = "accepted"},
    {.name = "ACheckpointThatScoresInAClubEventClosedNineDaysAgo",
     .prepare = AdaScoresInTheLastRun,
     .attempt =
         [](Attacks& on) {
             Answer answer = EveScoresIn(on, kLastRun - kWeek, 7);
             EXPECT_EQ(ClubPointsIn(on, kLastRun - kWeek), 0) << "a later run has closed since";
             EXPECT_EQ(ClubPointsIn(on, kLastRun), 100);
             return answer;
         },
     .refusal = "accepted"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Club, Attacks, testing::ValuesIn(kClubAttacks), NameOfAttack);
