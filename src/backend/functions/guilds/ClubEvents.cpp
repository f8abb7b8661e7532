#include "backend/functions/guilds/ClubEvents.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "backend/functions/guilds/GuildStore.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Clubs.h"
#include "backend/store/EventScores.h"
#include "backend/store/Player.h"
#include "backend/store/Store.h"
#include "engine/base/Files.h"
#include "engine/base/Xml.h"

namespace Backend::ClubEvents {
namespace {

/// The newest run of each club, by its id.
constexpr const char* kClubRuns = "clubEventRuns";
/// When a club's run ended, by the run and the club.
constexpr const char* kEnded = "clubEventEnded";
/// The frozen standings of a group, by the run and the group.
constexpr const char* kFrozen = "clubEventFrozen";
/// The club that won its group, by the run and the group: the hall of fame.
constexpr const char* kWinners = "clubEventWinners";
constexpr int kGroupSize = 10;
/// As far as a game's clock may run ahead of the server's.
constexpr std::int64_t kClockLeeway = 60'000;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
constexpr std::int64_t kMillisecondsPerWeek = 7 * 24 * kMillisecondsPerHour;
/// How long after a member closed a club's run its group's standings are final: longer than a client waits before its
/// first ask for them (a poll period and up to a minute), shorter than its second. The members' last checkpoints come
/// meanwhile.
constexpr std::int64_t kFreezeMilliseconds = 450'000;
/// What a neighbour's club order is worth.
constexpr std::int64_t kNeighbourOrderPoints = 60;
/// Of the orders that his town serves in an hour, so many are his club's while its event's window is open.
constexpr int kMostOrdersAnHour = 1;

int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

/// When a club event comes round every week, from the game data.
struct Window {
    int eventId = 0;
    /// From the week's start, Monday 00:00 UTC.
    std::int64_t opensAfter = 0;
    std::int64_t milliseconds = 0;

    /// Its newest opening at `now` or before.
    std::int64_t StartBefore(std::int64_t now) const {
        constexpr std::int64_t kDay = 24 * kMillisecondsPerHour;
        constexpr std::int64_t kWeek = 7 * kDay;
        // The epoch fell on a Thursday, three days after a week's start.
        const std::int64_t weekStart = now - (now + 3 * kDay) % kWeek;
        const std::int64_t start = weekStart + opensAfter;
        return start <= now ? start : start - kWeek;
    }
};

std::vector<Window> ReadWindows() {
    constexpr std::int64_t kMinute = 60'000;
    std::vector<Window> windows;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/events.xml").value_or(""));
    for (const XmlElement& event : root ? root.Children("guildEvent") : std::vector<XmlElement>()) {
        for (const XmlElement& week : event.Child("times").Children("everyWeek")) {
            const auto number = [&](const char* name) -> std::int64_t { return ToInt(week.AttributeOr(name, "0")); };
            const Window window{
                .eventId = ToInt(event.AttributeOr("id", "0")),
                .opensAfter =
                    ((number("weekDay") - 1) * 24 + number("hour")) * kMillisecondsPerHour + number("minute") * kMinute,
                .milliseconds = (number("durationDays") * 24 + number("durationHours")) * kMillisecondsPerHour +
                                number("durationMinutes") * kMinute};
            if (window.eventId != 0 && window.milliseconds > 0) {
                windows.push_back(window);
            }
        }
    }
    return windows;
}

const std::vector<Window>& Windows() {
    static const std::vector<Window> windows = ReadWindows();
    return windows;
}

const Window* WindowOf(int eventId) {
    const auto found = std::ranges::find(Windows(), eventId, &Window::eventId);
    return found == Windows().end() ? nullptr : &*found;
}

std::map<int, int> ReadThresholds() {
    std::map<int, int> thresholds;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/events.xml").value_or(""));
    if (root) {
        for (const XmlElement& event : root.Children("guildEvent")) {
            thresholds[ToInt(event.AttributeOr("id", "0"))] =
                ToInt(event.AttributeOr("guildGroupEntryPointsThreshold", "0"));
        }
    }
    return thresholds;
}

/// What the server knows of a league: its rung, the experience that moves it, and what each rank earns.
struct League {
    int id = 0;
    int level = 0;
    int promote = 0;
    int demote = 0;
    /// From a rank on: the experience, and whether a trophy comes with it.
    std::vector<std::pair<int, std::pair<int, bool>>> bands;
};

std::vector<League> ReadLeagues() {
    std::vector<League> leagues;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/leagues.xml").value_or(""));
    if (!root) {
        return leagues;
    }
    for (const XmlElement& element : root.Children("league")) {
        League league{.id = ToInt(element.AttributeOr("id", "0")),
                      .level = ToInt(element.AttributeOr("level", "0")),
                      .promote = ToInt(element.AttributeOr("promoteExpThreshold", "0")),
                      .demote = ToInt(element.AttributeOr("demoteExpThreshold", "0"))};
        for (const XmlElement& loot : element.Child("guildLoots").Children("loot")) {
            int exp = 0;
            bool trophy = false;
            for (const XmlElement& entry : loot.Children("entry")) {
                for (const XmlElement& reward : entry.Children()) {
                    if (reward.Name() == std::string_view("leagueExp")) {
                        exp += ToInt(reward.AttributeOr("count", "0"));
                    } else if (reward.Name() == std::string_view("guildTrophy")) {
                        trophy = true;
                    }
                }
            }
            league.bands.push_back({ToInt(loot.AttributeOr("rank", "0")), {exp, trophy}});
        }
        std::ranges::sort(league.bands);
        leagues.push_back(std::move(league));
    }
    return leagues;
}

const std::vector<League>& Leagues() {
    static const std::vector<League> leagues = ReadLeagues();
    return leagues;
}

const League* FindLeague(int id) {
    const auto found = std::ranges::find(Leagues(), id, &League::id);
    return found == Leagues().end() ? nullptr : &*found;
}

const League* LeagueOfLevel(int level) {
    const auto found = std::ranges::find(Leagues(), level, &League::level);
    return found == Leagues().end() ? nullptr : &*found;
}

/// The experience and the trophy of a rank: the band with the highest start not above it.
std::pair<int, bool> BandOf(const League& league, int rank) {
    std::pair<int, bool> band{0, false};
    for (const auto& [start, earned] : league.bands) {
        if (start <= rank) {
            band = earned;
        }
    }
    return band;
}

/// Moves a club after it finished at that rank of its group.
JsonValue Settle(const Club& club, int rank) {
    JsonValue body = club.body.IsObject() ? club.body : JsonValue::Object();
    const League* league = FindLeague(body["leagueId"].AsInt());
    if (!league) {
        return body;
    }
    const auto [exp, trophy] = BandOf(*league, rank);
    int leagueExp = body["leagueExp"].AsInt() + exp;
    int leagueId = league->id;
    if (const League* up = LeagueOfLevel(league->level + 1); up && leagueExp >= league->promote) {
        leagueId = up->id;
        leagueExp = 0;
    } else if (const League* down = LeagueOfLevel(league->level - 1); down && leagueExp <= league->demote) {
        leagueId = down->id;
        leagueExp = 0;
    }
    if (trophy && rank >= 1 && rank <= 3) {
        static constexpr const char* kMedals[] = {"gold", "silver", "bronze"};
        JsonValue medals = body["guildMedals"].IsArray() ? body["guildMedals"] : JsonValue::Array();
        JsonValue* own = nullptr;
        for (JsonValue& medal : medals.EditItems()) {
            if (medal["leagueId"].AsInt() == league->id) {
                own = &medal;
            }
        }
        if (!own) {
            medals.Add(JsonValue::Object({{"leagueId", league->id}, {"gold", 0}, {"silver", 0}, {"bronze", 0}}));
            own = &medals.EditItems().back();
        }
        own->Set(kMedals[rank - 1], (*own)[kMedals[rank - 1]].AsInt() + 1);
        body.Set("guildMedals", std::move(medals));
    }
    body.Set("leagueId", leagueId);
    body.Set("leagueExp", leagueExp);
    return body;
}

JsonValue ScoreNode(const Club& club, std::int64_t points) {
    return JsonValue::Object({{"id", club.id},
                              {"name", club.name},
                              {"logo", club.body["logo"].AsInt()},
                              {"logoBg", club.body["logoBg"].AsInt()},
                              {"points", points}});
}

void RememberRun(Store& store, const std::string& clubId, const Run& run) {
    const std::optional<Run> newest = NewestRun(store, clubId);
    if (!newest || newest->startTime < run.startTime ||
        (newest->startTime == run.startTime && newest->eventId != run.eventId)) {
        store.Put(kClubRuns, clubId, JsonValue::Object({{"eventId", run.eventId}, {"startTime", run.startTime}}));
    }
}

}  // namespace

std::string Run::Key() const {
    return fmt::format("club/{}/{}", eventId, startTime);
}

std::optional<MemberScore> ScoreOfRecord(const JsonValue& record) {
    for (const JsonValue& item : record["items"].Items()) {
        if (item["_t"].AsString() != "GuildEventItemNode") {
            continue;
        }
        MemberScore score{.run = {.eventId = item["id"].AsInt(), .startTime = item["startTime"].AsInt64()}};
        // Data of another event, or none yet, count as nothing, and so do points past the 32 bits that the game keeps
        // them in: the members' sum must never overflow.
        const JsonValue& data = record["guildEventData"];
        if (data["id"].AsInt() == score.run.eventId) {
            score.points = std::max(data["points"].AsInt(), 0);
            score.orders = std::max(data["orders"].AsInt(), 0);
        }
        return score;
    }
    return std::nullopt;
}

void FoldIn(Store& store, const std::string& userId, const JsonValue& record, std::int64_t now) {
    // A record may name any run; only one that a game may still be scoring in counts, or becomes the club's newest.
    const std::optional<MemberScore> score = ScoreOfRecord(record);
    const std::optional<Club> club = score ? Guilds::ClubOf(store, userId) : std::nullopt;
    if (!club || !MayScore(store, club->id, score->run, now)) {
        return;
    }
    const std::optional<EventScore> kept = EventScores::Find(store, score->run.Key(), userId);
    if (kept && kept->group == club->id && kept->points == score->points &&
        kept->body["orders"].AsInt() == score->orders) {
        return;
    }
    EventScores::Put(store, {.event = score->run.Key(),
                             .entrant = userId,
                             .group = club->id,
                             .points = score->points,
                             .body = JsonValue::Object({{"orders", score->orders}}),
                             .updated = now});
    RememberRun(store, club->id, score->run);
}

void FoldInClub(Store& store, const std::string& clubId, std::int64_t now) {
    for (const std::string& member : Guilds::People(store, clubId)) {
        if (const std::optional<Player> player = Player::Find(store, member)) {
            FoldIn(store, member, player->Record(), now);
        }
    }
}

void AddScore(Store& store, const std::string& userId, const Run& run, int points, int orders, std::int64_t now) {
    const std::optional<Club> club = Guilds::ClubOf(store, userId);
    if (!club) {
        return;
    }
    const std::optional<EventScore> kept = EventScores::Find(store, run.Key(), userId);
    EventScores::Put(store,
                     {.event = run.Key(),
                      .entrant = userId,
                      .group = club->id,
                      .points = (kept ? kept->points : 0) + points,
                      .body = JsonValue::Object({{"orders", (kept ? kept->body["orders"].AsInt() : 0) + orders}}),
                      .updated = now});
    RememberRun(store, club->id, run);
}

void AddScoreToInfo(Store& store, const std::string& userId, JsonValue& info) {
    const std::optional<Club> club = Guilds::ClubOf(store, userId);
    const std::optional<Run> run = club ? NewestRun(store, club->id) : std::nullopt;
    const std::optional<EventScore> score = run ? EventScores::Find(store, run->Key(), userId) : std::nullopt;
    if (!score) {
        return;
    }
    const bool reportsRun =
        info["guildEventId"].AsInt() == run->eventId && info["guildEventStartTime"].AsInt64() == run->startTime;
    if (info["guildEventStartTime"].AsInt64() > run->startTime ||
        (reportsRun && info["guildEventPoints"].AsInt64() >= score->points)) {
        return;
    }
    info.Set("guildEventId", run->eventId);
    info.Set("guildEventStartTime", run->startTime);
    info.Set("guildEventPoints", score->points);
    info.Set("guildEventOrders", score->body["orders"].AsInt());
}

std::optional<Run> NewestRun(Store& store, const std::string& clubId) {
    const JsonValue run = store.Get(kClubRuns, clubId);
    if (!run.IsObject()) {
        return std::nullopt;
    }
    return Run{.eventId = run["eventId"].AsInt(), .startTime = run["startTime"].AsInt64()};
}

std::int64_t ClubPoints(Store& store, const std::string& clubId, const Run& run) {
    std::int64_t points = 0;
    for (const EventScore& score : EventScores::InGroup(store, run.Key(), clubId)) {
        points += score.points;
    }
    return points;
}

std::int64_t ClubPoints(Store& store, const std::string& clubId) {
    const std::optional<Run> run = NewestRun(store, clubId);
    return run ? ClubPoints(store, clubId, *run) : 0;
}

JsonValue MemberScores(Store& store, const std::string& clubId, const Run& run) {
    JsonValue scores = JsonValue::Array();
    for (const EventScore& score : EventScores::InGroup(store, run.Key(), clubId)) {
        scores.Add(JsonValue::Object(
            {{"id", score.entrant}, {"points", score.points}, {"orders", score.body["orders"].AsInt()}}));
    }
    return scores;
}

int EntryThreshold(int eventId) {
    static const std::map<int, int> thresholds = ReadThresholds();
    const auto found = thresholds.find(eventId);
    return found == thresholds.end() ? 0 : found->second;
}

std::vector<Club> Group(Store& store, const Club& own, const Run& run) {
    const std::int64_t threshold = EntryThreshold(run.eventId);
    if (ClubPoints(store, own.id, run) < threshold) {
        return {};
    }
    std::vector<std::pair<std::int64_t, Club>> ranked;
    for (Club& club : Guilds::All(store)) {
        const std::int64_t points = ClubPoints(store, club.id, run);
        if (club.body["leagueId"] == own.body["leagueId"] && points >= threshold) {
            ranked.emplace_back(points, std::move(club));
        }
    }
    std::ranges::stable_sort(ranked, std::greater<>(), [](const auto& entry) { return entry.first; });
    std::vector<Club> group;
    for (auto& [points, club] : ranked) {
        if (std::ssize(group) < kGroupSize || club.id == own.id) {
            group.push_back(std::move(club));
        }
    }
    return group;
}

bool HasClosed(const Run& run, std::int64_t now) {
    const Window* window = WindowOf(run.eventId);
    return !window || now + kClockLeeway >= run.startTime + window->milliseconds;
}

bool MayScore(Store& store, const std::string& clubId, const Run& run, std::int64_t now) {
    const Window* window = WindowOf(run.eventId);
    if (!window || window->StartBefore(run.startTime) != run.startTime) {
        return false;
    }
    // A game makes the run's item once its window is open by its own clock, which may run a minute ahead.
    if (run.startTime > now + kClockLeeway) {
        return false;
    }
    if (now < run.startTime + window->milliseconds) {
        return true;
    }
    // A closed run keeps its members' items until each of them has seen it end, but none older than the last.
    const std::optional<Run> last = LastClosedRun(run.eventId, now);
    return last && last->startTime == run.startTime && !StandingsAreFinal(store, clubId, run, now);
}

std::optional<Run> LastClosedRun(int eventId, std::int64_t now) {
    const Window* window = WindowOf(eventId);
    if (!window) {
        return std::nullopt;
    }
    Run run{.eventId = eventId, .startTime = window->StartBefore(now)};
    if (!HasClosed(run, now)) {
        run.startTime -= kMillisecondsPerWeek;
    }
    return run;
}

void MarkEnded(Store& store, const std::string& clubId, const Run& run, std::int64_t now) {
    const std::string key = run.Key() + "/" + clubId;
    if (!store.Get(kEnded, key).IsObject()) {
        store.Put(kEnded, key, JsonValue::Object({{"at", now}}));
    }
}

std::optional<std::int64_t> EndedAt(Store& store, const std::string& clubId, const Run& run) {
    const JsonValue ended = store.Get(kEnded, run.Key() + "/" + clubId);
    return ended.IsObject() ? std::optional(ended["at"].AsInt64()) : std::nullopt;
}

bool StandingsAreFinal(Store& store, const std::string& clubId, const Run& run, std::int64_t now) {
    const std::optional<std::int64_t> ended = EndedAt(store, clubId, run);
    return ended && now >= *ended + kFreezeMilliseconds;
}

JsonValue FrozenStandings(Store& store, const Club& own, const Run& run) {
    // Each club remembers the group it was frozen in.
    const std::string ownKey = run.Key() + "/club/" + own.id;
    if (const JsonValue frozen = store.Get(kFrozen, ownKey); frozen.IsObject()) {
        return store.Get(kFrozen, run.Key() + "/group/" + frozen["group"].AsString());
    }
    const std::vector<Club> group = Group(store, own, run);
    if (group.empty()) {
        return JsonValue();
    }
    const std::string groupId = fmt::format("{}-{}", own.body["leagueId"].AsInt(), own.id);
    JsonValue guildScores = JsonValue::Array();
    for (const Club& club : group) {
        guildScores.Add(ScoreNode(club, ClubPoints(store, club.id, run)));
    }
    JsonValue standings = JsonValue::Object({{"guildScores", guildScores}, {"clubs", JsonValue::Object()}});
    int rank = 0;
    for (const Club& club : group) {
        ++rank;
        standings.Edit("clubs").Set(club.id, JsonValue::Object({{"leagueId", club.body["leagueId"].AsInt()},
                                                                {"startingLeagueExp", club.body["leagueExp"].AsInt()},
                                                                {"playerScores", MemberScores(store, club.id, run)}}));
        store.Put(kFrozen, run.Key() + "/club/" + club.id, JsonValue::Object({{"group", groupId}}));
        Clubs::SetBody(store, club.id, Settle(club, rank));
    }
    store.Put(kFrozen, run.Key() + "/group/" + groupId, standings);
    // The group's first is the club that won it, and goes into the hall of fame.
    JsonValue winner = guildScores[0];
    winner.Set("eventId", run.eventId);
    winner.Set("startTime", run.startTime);
    store.Put(kWinners, run.Key() + "/" + groupId, winner);
    return standings;
}

JsonValue HallOfFame(Store& store, int most) {
    std::vector<JsonValue> winners;
    for (const JsonMember& member : store.List(kWinners)) {
        winners.push_back(member.value);
    }
    // The latest winners first, and of one run the one with the most points.
    std::ranges::stable_sort(winners, std::greater<>(), [](const JsonValue& winner) {
        return std::pair(winner["startTime"].AsInt64(), winner["points"].AsInt64());
    });
    JsonValue entries = JsonValue::Array();
    for (const JsonValue& winner : winners) {
        if (entries.Size() >= most) {
            break;
        }
        entries.Add(JsonValue::Object({{"guildId", winner["id"]},
                                       {"name", winner["name"]},
                                       {"eventId", winner["eventId"]},
                                       {"points", winner["points"]},
                                       {"logo", winner["logo"]},
                                       {"logoBg", winner["logoBg"]}}));
    }
    return entries;
}

std::optional<Run> RunGoingOn(Store& store, const std::string& clubId, std::int64_t now) {
    for (const Window& window : Windows()) {
        const Run run{.eventId = window.eventId, .startTime = window.StartBefore(now)};
        if (now < run.startTime + window.milliseconds && !EndedAt(store, clubId, run)) {
            return run;
        }
    }
    return std::nullopt;
}

void ServeClubOrders(NeighbourHour& hour) {
    const std::optional<Club> club = Guilds::ClubOf(hour.store, hour.neighbour);
    // The hour that ends at its moment is the window's when the instant before that is, though the window may have
    // closed since: a neighbour who catches up on his hours served in it all the same.
    const std::int64_t moment = hour.now.EpochMilliseconds();
    const std::optional<Run> run = club ? RunGoingOn(hour.store, club->id, moment - 1) : std::nullopt;
    const int orders = std::min(hour.served, kMostOrdersAnHour);
    if (run && orders > 0) {
        AddScore(hour.store, hour.neighbour, *run, static_cast<int>(orders * kNeighbourOrderPoints), orders, moment);
    }
}

void AddScoreToInfoText(Store& store, const std::string& userId, std::string& infoText) {
    if (!Clubs::MembershipOf(store, userId)) {
        return;
    }
    JsonValue info = JsonValue::Parse(infoText);
    if (info.IsObject()) {
        AddScoreToInfo(store, userId, info);
        infoText = info.ToString();
    }
}

}  // namespace Backend::ClubEvents
