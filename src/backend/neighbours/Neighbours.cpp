#include "backend/neighbours/Neighbours.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/Handlers.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourHelp.h"
#include "backend/neighbours/NeighbourOrders.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

/// By neighbour: his level, his town and his looks as the list had them, when his town was last laid out, and how he
/// has grown since ("grown": his level, his town and when he levels up next).
constexpr std::string_view kTowns = "neighbourTowns";
/// The towns in the order they were laid out, so that the clock, which every call of a player runs, reads the stalest
/// one alone. Only the towns' documents are in it; the key of every document would look the better way in to the
/// planner, which would then read and sort them all.
constexpr const char* kTownsByLaidAt =
    "CREATE INDEX IF NOT EXISTS neighbour_towns_by_laid_at ON documents (json_extract(body, '$.laidAt'), key) "
    "WHERE collection = 'neighbourTowns'";
constexpr const char* kStalestTown =
    "SELECT key, json_extract(body, '$.laidAt') FROM documents INDEXED BY neighbour_towns_by_laid_at "
    "WHERE collection = 'neighbourTowns' ORDER BY json_extract(body, '$.laidAt'), key LIMIT 1";
/// By player: the number of his next turn, and when it comes.
constexpr std::string_view kTurns = "neighbourTurns";
constexpr std::string_view kSettings = "neighbours";
constexpr std::uint64_t kDefaultSeed = 1;
/// Of the way a town is laid out; a town laid out another way is laid out anew.
constexpr int kLayVersion = 1;
/// How long a town works before its owner comes back and sets it going again.
constexpr double kTownSeconds = 60 * 60;
/// A neighbour who comes up after a long while catches up on a week of his hours at most.
constexpr std::int64_t kMostHoursCaughtUp = 7 * 24;
/// A player's turns come at random within these, in minutes of the server's clock.
constexpr int kFewestMinutesApart = 4;
constexpr int kMostMinutesApart = 12;
constexpr int kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// A neighbour levels up after one to three days, and a day more for every six levels he has.
constexpr int kFewestDaysToLevel = 1;
constexpr int kMostDaysToLevel = 3;
constexpr int kLevelsPerExtraDay = 6;

std::uint64_t Seed(Store& store) {
    const JsonValue seed = store.Get(kSettings, "seed");
    return seed.IsInteger() ? static_cast<std::uint64_t>(seed.AsInt64()) : kDefaultSeed;
}

/// The same seed and the same words for what it is for give the same chance, on any machine.
RandomStream StreamOf(Store& store, std::string_view what) {
    const std::string digest = Sha256(fmt::format("{} {}", Seed(store), what));
    std::uint64_t bits = 0;
    for (int index = 0; index < static_cast<int>(sizeof(bits)); ++index) {
        bits = (bits << 8) | static_cast<unsigned char>(digest[index]);
    }
    return RandomStream(bits);
}

/// The same seed, player and turn give the same chance.
RandomStream StreamFor(Store& store, std::string_view playerId, int turn) {
    return StreamOf(store, fmt::format("{} {}", playerId, turn));
}

DateTime NextTurnAfter(DateTime now, RandomStream& random) {
    return now.AddSeconds(random.Range(kFewestMinutesApart, kMostMinutesApart + 1) * kSecondsPerMinute);
}

/// As the list had him.
Neighbour FromLaid(const std::string& userId, const JsonValue& laid) {
    return {userId, laid["level"].AsInt(), laid["town"].AsString(), laid["gameActor"]};
}

/// As he has grown.
Neighbour Grown(const Neighbour& listed, const JsonValue& grown) {
    Neighbour shown = listed;
    if (grown.IsObject()) {
        shown.level = grown["level"].AsInt();
        shown.town = grown["town"].AsString();
    }
    return shown;
}

std::int64_t NextLevelUp(DateTime now, int level, RandomStream& random) {
    const int days = random.Range(kFewestDaysToLevel, kMostDaysToLevel + 1) + level / kLevelsPerExtraDay;
    const int minutes = random.Range(0, 24 * kSecondsPerMinute);
    return now.AddSeconds(days * kSecondsPerDay + minutes * kSecondsPerMinute).EpochMilliseconds();
}

/// He levels up once his day has come, and keeps the town of his own play that the game played nearest below that
/// level, so that his town grows with him.
JsonValue GrowUp(Store& store, const Neighbour& listed, const JsonValue& grown, DateTime now) {
    int level = grown.IsObject() ? grown["level"].AsInt() : listed.level;
    std::string town = grown.IsObject() ? grown["town"].AsString() : listed.town;
    std::int64_t levelUpAt = grown["levelUpAt"].AsInt64();
    const bool isDue = levelUpAt != 0 && now.EpochMilliseconds() >= levelUpAt && level < LastLevel();
    if (isDue) {
        ++level;
        town = GrownTown(listed.town, listed.level, level);
    }
    if (levelUpAt == 0 || isDue) {
        RandomStream random = StreamFor(store, "grow " + listed.userId, level);
        levelUpAt = NextLevelUp(now, level, random);
    }
    return JsonValue::Object({{"level", level}, {"town", town}, {"levelUpAt", levelUpAt}});
}

/// Writes the town down as his newest checkpoint, and that he has lived his hours up to `livedTo`. What friends left
/// on the last one he has collected.
void Lay(Store& store, const Neighbour& listed, const JsonValue& grown, DateTime now, DateTime livedTo) {
    const Neighbour neighbour = Grown(listed, grown);
    std::optional<JsonValue> town = WrittenTown(neighbour.town);
    if (!town) {
        return;
    }
    const Snapshot snapshot = LayTown(neighbour, std::move(*town), now);
    if (std::optional<Player> known = Player::Find(store, neighbour.userId)) {
        known->AddCheckpoint({}, snapshot);
        known->RemoveMessages([](const JsonValue&) { return true; });
    } else {
        Player::Seed(store, neighbour.userId, snapshot);
    }
    store.Put(kTowns, neighbour.userId,
              JsonValue::Object({{"version", kLayVersion},
                                 {"level", listed.level},
                                 {"town", listed.town},
                                 {"gameActor", listed.gameActor},
                                 {"laidAt", now.EpochMilliseconds()},
                                 {"livedTo", livedTo.EpochMilliseconds()},
                                 {"grown", grown}}));
}

std::vector<std::string> NeighbourIds(Store& store) {
    std::vector<std::string> ids;
    for (const Store::Row& laid : store.Run("SELECT key FROM documents WHERE collection = ? ORDER BY key", {kTowns})) {
        ids.push_back(laid[0].AsString());
    }
    return ids;
}

/// What his town serves in an hour; the towns of a run are read once.
int ServedInAnHour(const std::string& town) {
    struct Served {
        std::map<std::string, int> byTown;
    };
    std::map<std::string, int>& byTown = PerRun<Served>().byTown;
    const auto known = byTown.find(town);
    if (known != byTown.end()) {
        return known->second;
    }
    const std::optional<JsonValue> written = WrittenTown(town);
    return byTown[town] = written ? NeighbourOrders::ServedInAnHour((*written)["record"]) : 0;
}

/// The moment of the last hour that he has lived. His hours follow each other an hour apart, however late after it his
/// town is set going again, so that the minutes by which it comes late add up to hours of his own and none is lost: a
/// club event's window of 45 hours holds 45 of them. A town laid out before they were kept had lived up to then.
DateTime LivedTo(const JsonValue& laid) {
    const JsonValue& lived = laid["livedTo"];
    return DateTime::FromEpochMilliseconds(lived.IsInteger() ? lived.AsInt64() : laid["laidAt"].AsInt64());
}

/// Whole hours of his are due.
bool IsAnHourDue(const JsonValue& laid, DateTime now) {
    return (now - LivedTo(laid)).TotalSeconds() >= kTownSeconds;
}

/// He lives each hour since the last he lived, up to a week, whether anybody called meanwhile or not: he grows, sets
/// his town going again, and does what he does in his own hours, each at its own moment.
void LiveTheHoursSince(Store& store, const std::string& userId, const JsonValue& laid, DateTime now) {
    const Neighbour listed = FromLaid(userId, laid);
    const std::vector<std::string> neighbours = NeighbourIds(store);
    DateTime since = LivedTo(laid);
    const auto due = static_cast<std::int64_t>((now - since).TotalSeconds() / kTownSeconds);
    if (due > kMostHoursCaughtUp) {
        since = since.AddSeconds(kTownSeconds * static_cast<double>(due - kMostHoursCaughtUp));
    }
    const std::int64_t hours = std::min(due, kMostHoursCaughtUp);
    std::vector<std::pair<DateTime, JsonValue>> grownAt;
    JsonValue grown = laid["grown"];
    for (std::int64_t hour = 1; hour <= hours; ++hour) {
        const DateTime moment = since.AddSeconds(kTownSeconds * static_cast<double>(hour));
        grown = GrowUp(store, listed, grown, moment);
        grownAt.emplace_back(moment, grown);
    }
    Lay(store, listed, grown, now, grownAt.empty() ? since : grownAt.back().first);
    for (const auto& [moment, grownThen] : grownAt) {
        const int served = ServedInAnHour(Grown(listed, grownThen).town);
        for (const NamedHourWork& work : NeighbourHourWorks()) {
            RandomStream random =
                StreamOf(store, fmt::format("{} {} {}", work.name, userId, moment.EpochMilliseconds()));
            NeighbourHour hour{store, userId, grownThen["level"].AsInt(), neighbours, random, since, moment, served};
            work.work(hour);
        }
        since = moment;
    }
}

/// A town that is new, or that was laid out from another list or another way, is laid out now.
void SeedNeighbours(Store& store) {
    store.Run(kTownsByLaidAt);
    const DateTime now = Clock::UtcNow();
    for (const Neighbour& neighbour : ListNeighbours()) {
        const JsonValue laid = store.Get(kTowns, neighbour.userId);
        if (laid["version"].AsInt() != kLayVersion || laid["town"].AsString() != neighbour.town ||
            laid["gameActor"] != neighbour.gameActor) {
            Lay(store, neighbour, JsonValue(), now, now);
        }
    }
}

/// One town at a time, so that no call waits for more than one.
void SetTheStalestTownGoing(Store& store, DateTime now) {
    const std::vector<Store::Row> stalest = store.Run(kStalestTown);
    if (stalest.empty()) {
        return;
    }
    // The rest of the town's document is read only when it is laid out.
    const auto laidAt = DateTime::FromEpochMilliseconds(stalest.front()[1].AsInt64());
    if ((now - laidAt).TotalSeconds() >= kTownSeconds) {
        const std::string userId = stalest.front()[0].AsString();
        LiveTheHoursSince(store, userId, store.Get(kTowns, userId), now);
    }
}

/// A player none of whose checkpoints can be read gets no turn, and his call goes on as it would without.
std::optional<JsonValue> ReadableRecord(const Player& player) {
    try {
        return player.Record();
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

void TakeTurn(Call& call, DateTime now) {
    Player& player = call.Caller();
    if (!call.store.Get(kTowns, player.Id()).IsNull()) {
        return;
    }
    const JsonValue due = call.store.Get(kTurns, player.Id());
    const int turn = due["turn"].AsInt();
    if (!due.IsNull() && now.EpochMilliseconds() < due["next"].AsInt64()) {
        return;
    }
    RandomStream random = StreamFor(call.store, player.Id(), turn);
    const std::optional<JsonValue> record = due.IsNull() ? std::nullopt : ReadableRecord(player);
    if (record) {
        const std::vector<std::string> neighbours = NeighbourIds(call.store);
        NeighbourTurn taken{call.store, player, *record, neighbours, random, now};
        OfferTurn(taken, random.Range(0, static_cast<int>(NeighbourDeedNames().size())));
    }
    call.store.Put(kTurns, player.Id(),
                   JsonValue::Object({{"turn", turn + 1}, {"next", NextTurnAfter(now, random).EpochMilliseconds()}}));
}

void LiveOn(Call& call) {
    const DateTime now = Clock::UtcNow();
    SetTheStalestTownGoing(call.store, now);
    TakeTurn(call, now);
}

}  // namespace

void RegisterNeighbours() {
    AddSeed(SeedNeighbours);
    AddSeed(NeighbourClubs::Seed);
    AddClockWork(LiveOn);
    AddNeighbourDeed("HelpABuilding", NeighbourHelp::HelpABuilding);
    AddNeighbourDeed("HelpTheTruck", NeighbourHelp::HelpTheTruck);
    AddNeighbourHour("ServeOrders", NeighbourOrders::Serve);
}

void CatchUpOn(Store& store, const std::vector<std::string>& userIds) {
    const DateTime now = Clock::UtcNow();
    for (const std::string& userId : userIds) {
        const JsonValue laid = store.Get(kTowns, userId);
        if (laid.IsObject() && IsAnHourDue(laid, now)) {
            LiveTheHoursSince(store, userId, laid, now);
        }
    }
}

void SetNeighboursSeed(Store& store, std::uint64_t seed) {
    store.Put(kSettings, "seed", static_cast<std::int64_t>(seed));
}

}  // namespace Backend
