#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Json.h"

namespace Backend {

struct NeighbourHour;
class Store;

/// The orders that the neighbours serve in their towns, hour by hour, at a pace of each one's own. The timed events
/// count a neighbour's points from them, as they count a player's from the orders he served.
namespace NeighbourOrders {

/// The orders that a town serves in an hour: each time its owner comes back he serves the restaurant orders that stand
/// in it, and new ones come in their place for his next hour. So a town serves more as it grows.
int ServedInAnHour(const JsonValue& record);

/// The work of his hour: he has served what his town serves in each hour since his town was set going before.
void Serve(NeighbourHour& hour);

/// How many he served after `from` and up to `until`, in milliseconds since the epoch. Only the last eight days are
/// kept, longer than any event's window and the week that a neighbour catches up on.
std::int64_t ServedBetween(Store& store, std::string_view userId, std::int64_t from, std::int64_t until);

}  // namespace NeighbourOrders

}  // namespace Backend
