#include "backend/neighbours/NeighbourOrders.h"

#include <algorithm>

#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"

namespace Backend::NeighbourOrders {
namespace {

/// By neighbour: "served", a list of [moment, orders], oldest first.
constexpr std::string_view kServed = "neighbourOrders";
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
/// Longer than the longest window of an event.
constexpr std::int64_t kKeptMilliseconds = 4 * 24 * kMillisecondsPerHour;
/// The fewest and most orders a neighbour serves in an hour, on the average: each has his own pace within them.
constexpr int kSlowestPace = 1;
constexpr int kFastestPace = 4;

/// The same for a neighbour on every server and after every restart: a hash of his id, not the standard library's.
int PaceOf(std::string_view userId) {
    std::uint64_t hash = 14'695'981'039'346'656'037ULL;
    for (const char letter : userId) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ULL;
    }
    return kSlowestPace + static_cast<int>(hash % (kFastestPace - kSlowestPace + 1));
}

}  // namespace

void Serve(NeighbourHour& hour) {
    const std::int64_t now = hour.now.EpochMilliseconds();
    // Each hour since his town was set going before is one of its own, up to the kept days, so that a run counts
    // only the hours that fall within it.
    const std::int64_t hours = std::clamp<std::int64_t>((now - hour.since.EpochMilliseconds()) / kMillisecondsPerHour,
                                                        1, kKeptMilliseconds / kMillisecondsPerHour);
    JsonValue kept = JsonValue::Array();
    const JsonValue earlier = hour.store.Get(kServed, hour.neighbour);
    for (const JsonValue& entry : earlier["served"].Items()) {
        const std::int64_t at = entry[0].AsInt64();
        if (at > now - kKeptMilliseconds && at <= now - hours * kMillisecondsPerHour) {
            kept.Add(entry);
        }
    }
    for (std::int64_t ago = hours - 1; ago >= 0; --ago) {
        // Some hours more, some fewer: his pace on the average.
        const int served = hour.random.Range(0, 2 * PaceOf(hour.neighbour) + 1);
        kept.Add(JsonValue::Array({now - ago * kMillisecondsPerHour, served}));
    }
    hour.store.Put(kServed, hour.neighbour, JsonValue::Object({{"served", kept}}));
}

std::int64_t ServedBetween(Store& store, std::string_view userId, std::int64_t from, std::int64_t until) {
    std::int64_t served = 0;
    const JsonValue kept = store.Get(kServed, userId);
    for (const JsonValue& entry : kept["served"].Items()) {
        const std::int64_t at = entry[0].AsInt64();
        if (at > from && at <= until) {
            served += entry[1].AsInt64();
        }
    }
    return served;
}

}  // namespace Backend::NeighbourOrders
