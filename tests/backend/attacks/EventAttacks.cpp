// Checkpoints whose timed event names a run that no game can be playing: one that has not opened, one that starts
// where the event's calendar opens none, and one that a later run has taken over from; and points that come after
// their player has ended his run.

#include "tests/backend/attacks/Attacks.h"

#include "engine/base/Clock.h"

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kWeek = 7 * 24 * 60 * kMinute;
/// The runs that the attacks' clock, on a Friday at 08:00 UTC, finds newest: the bingo fair open since Wednesday at
/// 10:00, the chef challenge that opened last Saturday at 10:00 and has closed, and the larder that opened on Monday at
/// 11:45 and has closed.
constexpr std::int64_t kFairRun = 1'799'834'400'000;
constexpr std::int64_t kChallengeRun = 1'799'488'800'000;
constexpr std::int64_t kLarderRun = 1'799'667'900'000;

/// Eve's town, whose only item is that event's item, with well enough points for any standings unless it says.
void EvePlays(Attacks& on, const char* nodeClass, int eventId, std::int64_t runStart, int points = 5000,
              int level = 3) {
    const JsonValue item = JsonValue::Object({{"_t", nodeClass},
                                              {"id", eventId},
                                              {"uid", 7},
                                              {"points", points},
                                              {"level", level},
                                              {"startTime", runStart}});
    const JsonValue town = JsonValue::Object({{"items", JsonValue::Array({item})}});
    on.server.SubmitCheckpoint(
        {on.eve.token, on.eve.sessionId, {}, {town.ToString(), JsonValue::Object({{"level", 8}})}});
}

bool NamesEve(Attacks& on, const JsonValue& scores) {
    for (const JsonValue& score : scores.Items()) {
        if (score["userId"].AsString() == on.eve.userId) {
            return true;
        }
    }
    return false;
}

Answer EvesBingoGroupIn(Attacks& on, std::int64_t runStart) {
    EvePlays(on, "BingoEventItemNode", 720100, runStart);
    Answer answer = on.eve.Call("ProcessBingoEventRequest", "GetBingoGroup");
    EXPECT_FALSE(NamesEve(on, answer.body["scores"])) << "she joined a fair that no game plays";
    return answer;
}

Answer EvesChallengeGroupIn(Attacks& on, std::int64_t runStart) {
    EvePlays(on, "ChefChallengeItemNode", 620001, runStart);
    Answer answer = on.eve.Call("ProcessChefChallengeRequest", "GetChallengeGroup");
    EXPECT_FALSE(NamesEve(on, answer.body["scores"])) << "she joined a challenge that no game plays";
    return answer;
}

Answer EvesLarderScoresIn(Attacks& on, std::int64_t runStart) {
    EvePlays(on, "CommunityEventItemNode", 730100, runStart);
    Answer answer = on.eve.Call("ProcessCommunityEventRequest", "GetCommunityEventScores",
                                JsonValue::Object({{"eventId", 730100}, {"startTime", runStart}}));
    EXPECT_FALSE(NamesEve(on, answer.body["scores"])) << "she filled a larder that no game plays";
    EXPECT_EQ(answer.body["globalScore"].AsInt64(0), 0);
    return answer;
}

Answer Journal(Phone& phone, JsonValue command) {
    return phone.Function("ProcessValidationBatch", JsonValue::Object({{"batch", JsonValue::Array({command})}}));
}

/// Eve's points in her group's final standings, once they are frozen, and the answer that gave them.
Answer EvesFinalPoints(Attacks& on, const char* function, const char* method, JsonValue parameters,
                       std::int64_t expected) {
    Clock::Advance(TimeSpan::FromSeconds(8 * 60));
    Answer answer = on.eve.Call(function, method, std::move(parameters));
    std::int64_t points = -1;
    for (const JsonValue& score : answer.body["scores"].Items()) {
        if (score["userId"].AsString() == on.eve.userId) {
            points = score["points"].AsInt64();
        }
    }
    EXPECT_EQ(points, expected) << "what she ended her run with";
    return answer;
}

const Attack kEventAttacks[] = {
    {.name = "ACheckpointThatJoinsNextWeeksBingoFair",
     .attempt = [](Attacks& on) { return EvesBingoGroupIn(on, kFairRun + kWeek); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatJoinsABingoFairOffTheCalendar",
     .attempt = [](Attacks& on) { return EvesBingoGroupIn(on, kFairRun + kMinute); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatJoinsLastWeeksBingoFair",
     .attempt = [](Attacks& on) { return EvesBingoGroupIn(on, kFairRun - kWeek); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatJoinsNextWeeksChefChallenge",
     .attempt = [](Attacks& on) { return EvesChallengeGroupIn(on, kChallengeRun + kWeek); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatJoinsAChefChallengeTwoRunsAgo",
     .attempt = [](Attacks& on) { return EvesChallengeGroupIn(on, kChallengeRun - kWeek); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatFillsALarderTwoRunsAgo",
     .attempt = [](Attacks& on) { return EvesLarderScoresIn(on, kLarderRun - kWeek); },
     .refusal = "accepted"},
    {.name = "ACheckpointThatFillsALarderOffTheCalendar",
     .attempt = [](Attacks& on) { return EvesLarderScoresIn(on, kLarderRun - 5 * kMinute); },
     .refusal = "accepted"},
    {.name = "PointsInABingoFairAfterHerEndOfIt",
     .prepare =
         [](Attacks& on) {
             EvePlays(on, "BingoEventItemNode", 720100, kFairRun, 500, 1);
             Journal(on.eve, JsonValue::Object({{"method", "EndBingoEvent"}, {"eventId", 720100}}));
         },
     .attempt =
         [](Attacks& on) {
             EvePlays(on, "BingoEventItemNode", 720100, kFairRun, 5000, 1);
             on.eve.Call("ProcessBingoEventRequest", "GetBingoGroup");
             return EvesFinalPoints(on, "ProcessBingoEventRequest", "GetBingoGroupSnapshot",
                                    JsonValue::Object({{"eventId", 720100}, {"startTime", kFairRun}}), 500);
         },
     .refusal = "accepted"},
    {.name = "ABingoFairEndedAgainToPutOffItsFinalStandings",
     .prepare =
         [](Attacks& on) {
             EvePlays(on, "BingoEventItemNode", 720100, kFairRun, 500, 1);
             Journal(on.eve, JsonValue::Object({{"method", "EndBingoEvent"}, {"eventId", 720100}}));
             Clock::Advance(TimeSpan::FromSeconds(5 * 60));
         },
     .attempt =
         [](Attacks& on) {
             Journal(on.eve, JsonValue::Object({{"method", "EndBingoEvent"}, {"eventId", 720100}}));
             Clock::Advance(TimeSpan::FromSeconds(3 * 60));
             return on.eve.Call("ProcessBingoEventRequest", "GetBingoGroupSnapshot",
                                JsonValue::Object({{"eventId", 720100}, {"startTime", kFairRun}}));
         },
     .refusal = "accepted"},
    {.name = "HeatInAChefChallengeAfterHerEndOfIt",
     .prepare =
         [](Attacks& on) {
             EvePlays(on, "ChefChallengeItemNode", 620001, kChallengeRun, 500, 1);
             Journal(on.eve, JsonValue::Object({{"method", "EndChefChallenge"}}));
         },
     .attempt =
         [](Attacks& on) {
             EvePlays(on, "ChefChallengeItemNode", 620001, kChallengeRun, 5000, 1);
             on.eve.Call("ProcessChefChallengeRequest", "GetChallengeGroup");
             return EvesFinalPoints(on, "ProcessChefChallengeRequest", "GetChallengeGroupSnapshot",
                                    JsonValue::Object({{"startTime", kChallengeRun}}), 500);
         },
     .refusal = "accepted"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Event, Attacks, testing::ValuesIn(kEventAttacks), NameOfAttack);
