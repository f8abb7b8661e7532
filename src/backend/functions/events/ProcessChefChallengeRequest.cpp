#include "backend/functions/events/ProcessChefChallengeRequest.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "backend/Handlers.h"
#include "backend/functions/events/EventStandings.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/EventScores.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessChefChallengeRequest";
constexpr const char* kItemNode = "ChefChallengeItemNode";
constexpr const char* kGroup = "1";
/// Where the neighbours' heat beyond their pace is kept, apart from the players' group.
constexpr const char* kNeighbourGroup = "neighbours";
constexpr const char* kEnded = "chefEnded";
constexpr const char* kSnapshots = "chefSnapshots";
/// Each player's running challenge: its start, which the end takes from his record.
constexpr const char* kRuns = "chefRuns";
constexpr int kLeastNeighbourHeat = 10;
constexpr int kMostNeighbourHeat = 40;

/// What the server knows of the chef challenge from the game data: who joins the standings, and what lower levels
/// hold.
struct ChallengeRules {
    int leaderboardPointsThreshold = 0;
    std::map<int, int> levelPoints;
    /// None: no run of it takes points.
    std::optional<EventStandings::WeeklyWindow> window;
};

ChallengeRules ReadRules() {
    ChallengeRules rules;
    const std::optional<std::string> text = Files::ReadAsset("data/events/chef-challenge.xml");
    const XmlElement root = XmlElement::TryParse(text.value_or(""));
    if (!root) {
        return rules;
    }
    for (const XmlElement& challenge : root.Children("chefChallenge")) {
        rules.leaderboardPointsThreshold = std::stoi(challenge.AttributeOr("leaderboardPointsThreshold", "0"));
        for (const XmlElement& level : challenge.Child("levels").Children("level")) {
            rules.levelPoints[std::stoi(level.AttributeOr("level", "0"))] = std::stoi(level.AttributeOr("points", "0"));
        }
        rules.window = EventStandings::ReadWeeklyWindow(challenge.Child("times"));
    }
    return rules;
}

const ChallengeRules& Rules() {
    static const ChallengeRules rules = ReadRules();
    return rules;
}

std::string RunOf(std::int64_t startTime) {
    return fmt::format("chef/{}", startTime);
}

/// The heat of the current level and the points of all those below it.
std::int64_t CumulativePoints(const JsonValue& item) {
    return EventStandings::CumulativePoints(Rules().levelPoints, item);
}

/// Whether a run that a record names takes heat now: one of the challenge's calendar that is on, or the last one until
/// the next opens.
bool MayScore(std::int64_t startTime, std::int64_t now) {
    return Rules().window && Rules().window->MayScore(startTime, now);
}

/// Keeps the caller's heat where the final standings find it, since ending the challenge resets its start.
void KeepPoints(Call& call, const JsonValue& item) {
    const std::int64_t startTime = item["startTime"].AsInt64();
    if (!MayScore(startTime, call.Now())) {
        return;
    }
    // Ending the run resets its start, and the group's final standings go by the heat that it held then.
    if (call.store.Get(kEnded, RunOf(startTime) + "/" + call.Caller().Id()).IsObject()) {
        return;
    }
    call.store.Put(kRuns, call.Caller().Id(), JsonValue::Object({{"startTime", startTime}}));
    const std::int64_t points = CumulativePoints(item);
    if (points < Rules().leaderboardPointsThreshold) {
        return;
    }
    EventScores::Put(call.store, {.event = RunOf(startTime),
                                  .entrant = call.Caller().Id(),
                                  .group = kGroup,
                                  .points = points,
                                  .body = JsonValue::Object(),
                                  .updated = call.Now()});
}

/// Everyone in the caller's group, the neighbours' heat as it stands at `until`: their pace, and what their turns
/// added.
JsonValue Standings(Store& store, const std::string& run, std::int64_t startTime, std::int64_t until) {
    JsonValue scores = JsonValue::Array();
    for (const EventScore& entrant : EventScores::InGroup(store, run, kGroup)) {
        scores.EditItems().push_back(EventStandings::Score(entrant.entrant, entrant.points));
    }
    const std::vector<std::string>& neighbours = EventStandings::Neighbours();
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const std::optional<EventScore> extra = EventScores::Find(store, run, neighbours[i]);
        const std::int64_t points =
            EventStandings::NeighbourPoints(store, neighbours[i], startTime, until) + (extra ? extra->points : 0);
        scores.EditItems().push_back(EventStandings::Score(neighbours[i], points));
    }
    return JsonValue::Object({{"scores", scores}});
}

JsonValue GetChallengeGroup(Call& call) {
    const std::optional<JsonValue> item = EventStandings::ItemOf(call.Caller().Record(), kItemNode);
    if (!item || (*item)["startTime"].AsInt64() <= 0) {
        throw Refusal(Errors::kGroupNotFound, "the player plays no chef challenge");
    }
    KeepPoints(call, *item);
    const std::int64_t startTime = (*item)["startTime"].AsInt64();
    const std::string run = RunOf(startTime);
    if (!EventScores::Find(call.store, run, call.Caller().Id())) {
        return JsonValue::Object({{"scores", JsonValue::Array()}});
    }
    return Standings(call.store, run, startTime, call.Now());
}

JsonValue GetChallengeGroupSnapshot(Call& call) {
    const std::int64_t startTime = call.Long("startTime");
    const std::string run = RunOf(startTime);
    const std::string key = run + "/" + call.Caller().Id();
    if (!EventScores::Find(call.store, run, call.Caller().Id())) {
        throw Refusal(Errors::kGroupNotFound, "the player is in no group of that chef challenge");
    }
    const std::int64_t ended = call.store.Get(kEnded, key)["at"].AsInt64();
    EventStandings::RequireFrozen(ended, call.Now(), "chef challenge");
    // The first answer is kept, so that every later ask sees the same final standings.
    JsonValue frozen = call.store.Get(kSnapshots, key);
    if (!frozen.IsObject()) {
        frozen = Standings(call.store, run, startTime, ended);
        call.store.Put(kSnapshots, key, frozen);
    }
    return frozen;
}

/// Whatever the caller's checkpoint holds of his heat by the time a chef challenge command of his is accepted.
void OnChallengeCommand(Call& call, const JsonValue& /*command*/) {
    if (const std::optional<JsonValue> item = EventStandings::ItemOf(call.Caller().Record(), kItemNode)) {
        KeepPoints(call, *item);
    }
}

/// The caller's challenge is over: his group's standings freeze a little later.
void OnEndChefChallenge(Call& call, const JsonValue& command) {
    OnChallengeCommand(call, command);
    const JsonValue run = call.store.Get(kRuns, call.Caller().Id());
    if (!run.IsObject() || run["startTime"].AsInt64() <= 0) {
        return;
    }
    const std::string key = RunOf(run["startTime"].AsInt64()) + "/" + call.Caller().Id();
    if (call.store.Get(kEnded, key)["at"].AsInt64() == 0) {
        call.store.Put(kEnded, key, JsonValue::Object({{"at", call.Now()}}));
    }
}

/// A neighbour cooks for the show too: some heat for one of them in the player's running challenge.
bool ScoreInTheChefChallenge(NeighbourTurn& turn) {
    const std::optional<JsonValue> item = EventStandings::ItemOf(turn.record, kItemNode);
    const std::int64_t startTime = item ? (*item)["startTime"].AsInt64() : 0;
    if (!MayScore(startTime, turn.now.EpochMilliseconds()) || turn.neighbours.empty()) {
        return false;
    }
    const std::string run = RunOf(startTime);
    if (turn.store.Get(kEnded, run + "/" + turn.player.Id())["at"].AsInt64() != 0) {
        return false;
    }
    const std::string& neighbour = turn.neighbours[turn.random.Range(0, static_cast<int>(turn.neighbours.size()))];
    const int heat = turn.random.Range(kLeastNeighbourHeat, kMostNeighbourHeat + 1);
    const std::optional<EventScore> earlier = EventScores::Find(turn.store, run, neighbour);
    EventScores::Put(turn.store, {.event = run,
                                  .entrant = neighbour,
                                  .group = kNeighbourGroup,
                                  .points = (earlier ? earlier->points : 0) + heat,
                                  .body = JsonValue::Object(),
                                  .updated = turn.now.EpochMilliseconds()});
    return true;
}

}  // namespace

void RegisterProcessChefChallengeRequest() {
    AddFunction(kFunction, "GetChallengeGroup", Access::Session, GetChallengeGroup);
    AddFunction(kFunction, "GetChallengeGroupSnapshot", Access::Session, GetChallengeGroupSnapshot);
    for (const char* command : {"StartChefChallenge", "CreateChefChallengeTask", "CompleteChefChallengeTask",
                                "CompleteChefChallengeTaskWithCash", "LevelUpChefChallenge"}) {
        AddReaction(command, OnChallengeCommand);
    }
    AddReaction("EndChefChallenge", OnEndChefChallenge);
    AddNeighbourDeed("ScoreInTheChefChallenge", ScoreInTheChefChallenge);
}

}  // namespace Backend
