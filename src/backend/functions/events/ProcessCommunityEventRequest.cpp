#include "backend/functions/events/ProcessCommunityEventRequest.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/Handlers.h"
#include "backend/functions/events/EventStandings.h"
#include "backend/store/EventScores.h"
#include "backend/store/Player.h"
#include "engine/base/Files.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessCommunityEventRequest";
constexpr const char* kItemNode = "CommunityEventItemNode";
constexpr const char* kPlayers = "players";
/// The longest list of contributors an answer carries; the global score counts everybody all the same.
constexpr std::size_t kMostListed = 50;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

/// What the server knows of a community event from the game data: what each personal level holds, and how long
/// its window stays open.
struct CommunityRules {
    std::map<int, int> levelPoints;
    std::int64_t windowMilliseconds = 0;
    /// None: no run of it takes points.
    std::optional<EventStandings::WeeklyWindow> window;
};

std::int64_t WindowMilliseconds(const XmlElement& times) {
    for (const XmlElement& frame : times.Children()) {
        const std::int64_t seconds = std::stoll(frame.AttributeOr("durationDays", "0")) * 86'400 +
                                     std::stoll(frame.AttributeOr("durationHours", "0")) * 3'600 +
                                     std::stoll(frame.AttributeOr("durationMinutes", "0")) * 60;
        if (seconds > 0) {
            return seconds * kMillisecondsPerSecond;
        }
    }
    return 0;
}

std::map<int, CommunityRules> ReadRules() {
    std::map<int, CommunityRules> rules;
    const std::optional<std::string> text = Files::ReadAsset("data/events/community.xml");
    const XmlElement root = XmlElement::TryParse(text.value_or(""));
    if (!root) {
        return rules;
    }
    for (const XmlElement& event : root.Children("communityEvent")) {
        CommunityRules& rule = rules[std::stoi(event.AttributeOr("id", "0"))];
        for (const XmlElement& level : event.Child("personalLevels").Children("level")) {
            rule.levelPoints[std::stoi(level.AttributeOr("level", "0"))] = std::stoi(level.AttributeOr("points", "0"));
        }
        rule.windowMilliseconds = WindowMilliseconds(event.Child("times"));
        rule.window = EventStandings::ReadWeeklyWindow(event.Child("times"));
    }
    return rules;
}

const CommunityRules* RulesOf(int eventId) {
    static const std::map<int, CommunityRules> rules = ReadRules();
    const auto found = rules.find(eventId);
    return found == rules.end() ? nullptr : &found->second;
}

std::string RunOf(int eventId, std::int64_t startTime) {
    return fmt::format("community/{}/{}", eventId, startTime);
}

/// Keeps the caller's points where the scores find them, since collecting the end's rewards removes the item from
/// his record. Points never go down: a level-up only moves them from the unspent ones to the levels left behind.
void KeepPoints(Call& call) {
    const std::optional<JsonValue> item = EventStandings::ItemOf(call.Caller().Record(), kItemNode);
    const int eventId = item ? (*item)["id"].AsInt() : 0;
    const std::int64_t startTime = item ? (*item)["startTime"].AsInt64() : 0;
    const CommunityRules* rules = RulesOf(eventId);
    // A record may name any run: only one of the event's calendar that is on, or the last until the next opens, counts.
    if (!rules || !rules->window || !rules->window->MayScore(startTime, call.Now())) {
        return;
    }
    const std::string run = RunOf(eventId, startTime);
    const std::optional<EventScore> kept = EventScores::Find(call.store, run, call.Caller().Id());
    const std::int64_t points = EventStandings::CumulativePoints(rules->levelPoints, *item);
    if (kept && kept->points >= points) {
        return;
    }
    EventScores::Put(call.store, {.event = run,
                                  .entrant = call.Caller().Id(),
                                  .group = kPlayers,
                                  .points = points,
                                  .body = JsonValue::Object(),
                                  .updated = call.Now()});
}

void OnCommunityCommand(Call& call, const JsonValue& /*command*/) {
    KeepPoints(call);
}

/// One contributor as any player may see him: his public info, when the server knows him, and his points.
JsonValue Contributor(Store& store, const std::string& userId, int eventId, std::int64_t points) {
    JsonValue info = JsonValue::Object({{"userId", userId}});
    if (const std::optional<Player> player = Player::Find(store, userId)) {
        info = JsonValue::Parse(player->PublicInfoText());
    }
    info.Set("communityEventId", eventId);
    info.Set("communityEventPoints", points);
    return info;
}

struct Contribution {
    std::string userId;
    std::int64_t points = 0;
};

/// The players' kept points and the neighbours' pace until the window closes, best first.
std::vector<Contribution> Contributions(Store& store, const CommunityRules& rules, int eventId, std::int64_t startTime,
                                        std::int64_t now) {
    const std::string run = RunOf(eventId, startTime);
    std::vector<Contribution> all;
    for (const EventScore& score : EventScores::InGroup(store, run, kPlayers)) {
        all.push_back({score.entrant, score.points});
    }
    const std::int64_t until = rules.windowMilliseconds > 0 ? std::min(now, startTime + rules.windowMilliseconds) : now;
    const std::vector<std::string>& neighbours = EventStandings::Neighbours();
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        const std::int64_t points = EventStandings::NeighbourPoints(store, neighbours[i], startTime, until);
        if (points > 0) {
            all.push_back({neighbours[i], points});
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Contribution& a, const Contribution& b) { return a.points > b.points; });
    return all;
}

/// Answers without a session as well, and for an event whose window has closed.
JsonValue GetCommunityEventScores(Call& call) {
    const int eventId = call.Int("eventId");
    const std::int64_t startTime = call.Long("startTime");
    const CommunityRules* rules = RulesOf(eventId);
    Require(rules != nullptr, Errors::kUnknownId, fmt::format("There is no community event {}", eventId));
    Require(startTime > 0 && startTime <= call.Now(), Errors::kBadParameter, "startTime names no window that began");
    if (call.player) {
        KeepPoints(call);
    }
    std::int64_t globalScore = 0;
    JsonValue scores = JsonValue::Array();
    for (const Contribution& contribution : Contributions(call.store, *rules, eventId, startTime, call.Now())) {
        globalScore += contribution.points;
        if (scores.Items().size() < kMostListed) {
            scores.Add(Contributor(call.store, contribution.userId, eventId, contribution.points));
        }
    }
    return JsonValue::Object({{"globalScore", globalScore}, {"scores", scores}});
}

}  // namespace

void RegisterProcessCommunityEventRequest() {
    AddFunction(kFunction, "GetCommunityEventScores", Access::Anyone, GetCommunityEventScores);
    for (const char* command : {"StartCommunityEvent", "ContributeCommunityEvent", "LevelUpCommunityEvent",
                                "ClaimCommunityEventGlobalRewards"}) {
        AddReaction(command, OnCommunityCommand);
    }
}

}  // namespace Backend
