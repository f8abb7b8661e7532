#include "backend/neighbours/Neighbours.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/Handlers.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourHelp.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"

namespace Backend {
namespace {

/// By neighbour: his level, his town, his looks, and when his town was last laid out.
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
/// A player's turns come at random within these, in minutes of the server's clock.
constexpr int kFewestMinutesApart = 4;
constexpr int kMostMinutesApart = 12;
constexpr int kSecondsPerMinute = 60;

std::uint64_t Seed(Store& store) {
    const JsonValue seed = store.Get(kSettings, "seed");
    return seed.IsInteger() ? static_cast<std::uint64_t>(seed.AsInt64()) : kDefaultSeed;
}

/// The same seed, player and turn give the same chance, on any machine.
RandomStream StreamFor(Store& store, std::string_view playerId, int turn) {
    const std::string digest = Sha256(fmt::format("{} {} {}", Seed(store), playerId, turn));
    std::uint64_t bits = 0;
    for (int index = 0; index < static_cast<int>(sizeof(bits)); ++index) {
        bits = (bits << 8) | static_cast<unsigned char>(digest[index]);
    }
    return RandomStream(bits);
}

DateTime NextTurnAfter(DateTime now, RandomStream& random) {
    return now.AddSeconds(random.Range(kFewestMinutesApart, kMostMinutesApart + 1) * kSecondsPerMinute);
}

Neighbour FromLaid(const std::string& userId, const JsonValue& laid) {
    return {userId, laid["level"].AsInt(), laid["town"].AsString(), laid["gameActor"]};
}

/// Writes the town down as his newest checkpoint. What friends left on the last one he has collected.
void Lay(Store& store, const Neighbour& neighbour, DateTime now) {
    const std::optional<JsonValue> town = WrittenTown(neighbour.town);
    if (!town) {
        return;
    }
    const Snapshot snapshot = LayTown(neighbour, *town, now);
    if (std::optional<Player> known = Player::Find(store, neighbour.userId)) {
        known->AddCheckpoint({}, snapshot);
        known->RemoveMessages([](const JsonValue&) { return true; });
    } else {
        Player::Seed(store, neighbour.userId, snapshot);
    }
    store.Put(kTowns, neighbour.userId,
              JsonValue::Object({{"version", kLayVersion},
                                 {"level", neighbour.level},
                                 {"town", neighbour.town},
                                 {"gameActor", neighbour.gameActor},
                                 {"laidAt", now.EpochMilliseconds()}}));
}

/// A town that is new, or that was laid out from another list or another way, is laid out now.
void SeedNeighbours(Store& store) {
    store.Run(kTownsByLaidAt);
    const DateTime now = Clock::UtcNow();
    for (const Neighbour& neighbour : ListNeighbours()) {
        const JsonValue laid = store.Get(kTowns, neighbour.userId);
        if (laid["version"].AsInt() != kLayVersion || laid["town"].AsString() != neighbour.town ||
            laid["gameActor"] != neighbour.gameActor) {
            Lay(store, neighbour, now);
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
        Lay(store, FromLaid(userId, store.Get(kTowns, userId)), now);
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
        std::vector<std::string> neighbours;
        for (const Store::Row& laid :
             call.store.Run("SELECT key FROM documents WHERE collection = ? ORDER BY key", {kTowns})) {
            neighbours.push_back(laid[0].AsString());
        }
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
}

void SetNeighboursSeed(Store& store, std::uint64_t seed) {
    store.Put(kSettings, "seed", static_cast<std::int64_t>(seed));
}

}  // namespace Backend
