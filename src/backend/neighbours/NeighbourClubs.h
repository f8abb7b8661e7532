#pragma once

#include <string_view>

namespace Backend {

class Store;

/// The neighbours' own food club, open to anyone: a few of the older towns cook together in it, so that a player who
/// joins plays the club event beside members who serve its orders too.
namespace NeighbourClubs {

inline constexpr std::string_view kClubName = "The Harvest Table";

/// Founds it once, with its members; a club of that name already there is left as it is.
void Seed(Store& store);

}  // namespace NeighbourClubs

}  // namespace Backend
