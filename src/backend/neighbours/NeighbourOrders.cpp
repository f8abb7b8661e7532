#include "backend/neighbours/NeighbourOrders.h"

#include <algorithm>

#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Store.h"
#include "engine/base/Json.h"

namespace Backend::NeighbourOrders {
namespace {

/// By neighbour: "served", a list of [moment, orders], oldest first.
constexpr std::string_view kServed = "neighbourOrders";
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
/// Longer than the longest window of an event, and than the week of hours that a neighbour catches up on.
constexpr std::int64_t kKeptMilliseconds = 8 * 24 * kMillisecondsPerHour;

}  // namespace

int ServedInAnHour(const JsonValue& record) {
    const auto& items = record["items"].Items();
    return static_cast<int>(std::ranges::count_if(
        items, [](const JsonValue& item) { return item["_t"].AsString() == "RestaurantOrderItemNode"; }));
}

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
        kept.Add(JsonValue::Array({now - ago * kMillisecondsPerHour, hour.served}));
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
