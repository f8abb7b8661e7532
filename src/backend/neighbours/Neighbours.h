#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Backend {

class Store;

/// The seeded players whom nobody plays: whole towns that the game itself played up to their levels, with a name, an
/// avatar and a friend code each. They live on the server's clock, from its seed, so that the same calls at the same
/// times meet the same neighbours doing the same things:
///  - Each town is laid out anew every while, as if its owner had come back and set it going again: dishes on the
///    way, the arcade at work, the truck in town. A visit finds it busy, and the help it got was collected.
///  - They level up over the days, and their towns grow with them.
///  - Each time his town is set going, a neighbour has an hour of his own on the market, in his club and in the events
///    (NeighbourDeeds.h).
///  - Every few minutes of a player's play, one of them takes a turn for him (NeighbourDeeds.h).
void RegisterNeighbours();

/// Those of the players named who are neighbours and have lived none of their hours for an hour or more live every
/// hour up to now, as they would at the next calls: so an event that ends finds all their hours in it played.
void CatchUpOn(Store& store, const std::vector<std::string>& userIds);

/// Their chance follows from it. Until it is set, the neighbours of every database do the same.
void SetNeighboursSeed(Store& store, std::uint64_t seed);

}  // namespace Backend
