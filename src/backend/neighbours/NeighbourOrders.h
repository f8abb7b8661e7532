#pragma once

#include <cstdint>
#include <string_view>

namespace Backend {

struct NeighbourHour;
class Store;

/// The orders that the neighbours serve in their towns, hour by hour, at a pace of each one's own. The timed events
/// count a neighbour's points from them, as they count a player's from the orders he served.
namespace NeighbourOrders {

/// The work of his hour: he has served a few orders in each hour since his town was set going before, as many as his
/// pace and the chance of the hour give.
void Serve(NeighbourHour& hour);

/// How many he served after `from` and up to `until`, in milliseconds since the epoch. Only the last few days are
/// kept, longer than any event's window.
std::int64_t ServedBetween(Store& store, std::string_view userId, std::int64_t from, std::int64_t until);

}  // namespace NeighbourOrders

}  // namespace Backend
