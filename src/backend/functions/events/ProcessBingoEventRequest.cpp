#include "backend/functions/events/ProcessBingoEventRequest.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "backend/Handlers.h"
#include "backend/functions/events/EventStandings.h"
#include "backend/store/EventScores.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessBingoEventRequest";
constexpr const char* kGroup = "1";
constexpr const char* kEnded = "bingoEnded";
/// Each player's running event: its id and start, which the end no longer names.
constexpr const char* kRuns = "bingoRuns";

/// What the server knows of a bingo event from the game data: who joins the standings, and what lower levels hold.
struct BingoRules {
    int leaderboardPointsThreshold = 0;
    std::map<int, int> levelPoints;
    /// None: no run of it takes points.
    std::optional<EventStandings::WeeklyWindow> window;
};

std::map<int, BingoRules> ReadRules() {
    std::map<int, BingoRules> rules;
    const std::optional<std::string> text = Files::ReadAsset("data/events/bingo.xml");
    const XmlElement root = XmlElement::TryParse(text.value_or(""));
    if (!root) {
        return rules;
    }
    for (const XmlElement& event : root.Children("bingoEvent")) {
        BingoRules& rule = rules[std::stoi(event.AttributeOr("id", "0"))];
        rule.leaderboardPointsThreshold = std::stoi(event.AttributeOr("leaderboardPointsThreshold", "0"));
        for (const XmlElement& level : event.Child("levels").Children("level")) {
            rule.levelPoints[std::stoi(level.AttributeOr("level", "0"))] = std::stoi(level.AttributeOr("points", "0"));
        }
        rule.window = EventStandings::ReadWeeklyWindow(event.Child("times"));
    }
    return rules;
}

const BingoRules& RulesOf(int eventId) {
    static const std::map<int, BingoRules> rules = ReadRules();
    static const BingoRules none;
    const auto found = rules.find(eventId);
    return found == rules.end() ? none : found->second;
}

std::string RunOf(int eventId, std::int64_t startTime) {
    return fmt::format("bingo/{}/{}", eventId, startTime);
}

/// The caller's running bingo event, as his newest checkpoint holds it.
std::optional<JsonValue> BingoItemOf(Call& call) {
    return EventStandings::ItemOf(call.Caller().Record(), "BingoEventItemNode");
}

/// The points of the current level and the thresholds of all those below it.
std::int64_t CumulativePoints(const JsonValue& item) {
    return EventStandings::CumulativePoints(RulesOf(item["id"].AsInt()).levelPoints, item,
                                            EventStandings::UnnamedLevel::AsNothing);
}

/// Everyone in the caller's group, the neighbours' points as they stand at `until`.
JsonValue Standings(Call& call, const std::string& run, std::int64_t startTime, std::int64_t until) {
    JsonValue scores = JsonValue::Array();
    for (const EventScore& entrant : EventScores::InGroup(call.store, run, kGroup)) {
        scores.EditItems().push_back(EventStandings::Score(entrant.entrant, entrant.points));
    }
    const std::vector<std::string>& neighbours = EventStandings::Neighbours();
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        scores.EditItems().push_back(EventStandings::Score(
            neighbours[i], EventStandings::NeighbourPoints(call.store, neighbours[i], startTime, until)));
    }
    return JsonValue::Object({{"scores", scores}});
}

/// Keeps the caller's points where the final standings find them, since ending the event takes its item away. Only
/// a run of the event's calendar that is on, or the last one until the next opens, takes them: a record may name any.
void KeepPoints(Call& call, const JsonValue& item) {
    const int eventId = item["id"].AsInt();
    const std::int64_t startTime = item["startTime"].AsInt64();
    const std::optional<EventStandings::WeeklyWindow>& window = RulesOf(eventId).window;
    if (!window || !window->MayScore(startTime, call.Now())) {
        return;
    }
    // Ending the run takes its item away, and the group's final standings go by what it held then.
    if (call.store.Get(kEnded, RunOf(eventId, startTime) + "/" + call.Caller().Id()).IsObject()) {
        return;
    }
    call.store.Put(kRuns, call.Caller().Id(), JsonValue::Object({{"eventId", eventId}, {"startTime", startTime}}));
    const std::int64_t points = CumulativePoints(item);
    if (points < RulesOf(eventId).leaderboardPointsThreshold) {
        return;
    }
    EventScores::Put(call.store, {.event = RunOf(eventId, startTime),
                                  .entrant = call.Caller().Id(),
                                  .group = kGroup,
                                  .points = points,
                                  .body = JsonValue::Object(),
                                  .updated = call.Now()});
}

JsonValue GetBingoGroup(Call& call) {
    const std::optional<JsonValue> item = BingoItemOf(call);
    if (!item) {
        throw Refusal(Errors::kGroupNotFound, "the player plays no bingo event");
    }
    KeepPoints(call, *item);
    const std::string run = RunOf((*item)["id"].AsInt(), (*item)["startTime"].AsInt64());
    if (!EventScores::Find(call.store, run, call.Caller().Id())) {
        return JsonValue::Object({{"scores", JsonValue::Array()}});
    }
    return Standings(call, run, (*item)["startTime"].AsInt64(), call.Now());
}

JsonValue GetBingoGroupSnapshot(Call& call) {
    const int eventId = call.Int("eventId");
    const std::int64_t startTime = call.Long("startTime");
    const std::string run = RunOf(eventId, startTime);
    const std::optional<EventScore> own = EventScores::Find(call.store, run, call.Caller().Id());
    if (!own) {
        throw Refusal(Errors::kGroupNotFound, "the player is in no group of that bingo event");
    }
    const std::int64_t ended = call.store.Get(kEnded, run + "/" + call.Caller().Id())["at"].AsInt64();
    EventStandings::RequireFrozen(ended, call.Now(), "bingo event");
    return Standings(call, run, startTime, ended);
}

/// Whatever the caller's checkpoint holds of his points by the time a bingo command of his is accepted.
void OnBingoCommand(Call& call, const JsonValue& /*command*/) {
    if (const std::optional<JsonValue> item = BingoItemOf(call)) {
        KeepPoints(call, *item);
    }
}

/// The caller's run is over: his group's standings freeze a little later.
void OnEndBingoEvent(Call& call, const JsonValue& command) {
    const int eventId = Fields(command).Int("eventId");
    OnBingoCommand(call, command);
    const JsonValue run = call.store.Get(kRuns, call.Caller().Id());
    if (!run.IsObject() || run["eventId"].AsInt() != eventId) {
        return;
    }
    const std::string key = RunOf(run["eventId"].AsInt(), run["startTime"].AsInt64()) + "/" + call.Caller().Id();
    // An end sent again does not put off the freeze.
    if (!call.store.Get(kEnded, key).IsObject()) {
        call.store.Put(kEnded, key, JsonValue::Object({{"at", call.Now()}}));
    }
}

}  // namespace

void RegisterProcessBingoEventRequest() {
    AddFunction(kFunction, "GetBingoGroup", Access::Session, GetBingoGroup);
    AddFunction(kFunction, "GetBingoGroupSnapshot", Access::Session, GetBingoGroupSnapshot);
    for (const char* command :
         {"CompleteBingoOrder", "CompleteBingoOrderWithCash", "AutoCompleteTripleBingoWithCash", "LevelUpBingoEvent"}) {
        AddReaction(command, OnBingoCommand);
    }
    AddReaction("EndBingoEvent", OnEndBingoEvent);
}

}  // namespace Backend
