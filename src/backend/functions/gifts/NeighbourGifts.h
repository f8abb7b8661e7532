#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Backend {

class Store;
struct NeighbourTurn;

/// The gifts that a neighbour sends: coins, or fried eggs, as the game data have them.
inline constexpr const char* kNeighbourGiftOfCoins = "147001";
inline constexpr const char* kNeighbourGiftOfEggs = "147002";

/// A neighbour's deed: now and then one of them sends a player whose account is linked to the social network a gift
/// there, as a friend of his on the network. One such gift waits at a time.
bool SendAGift(NeighbourTurn& turn);

/// The neighbour of that player id sends the user of the social network the gift of that id there, as a friend of his
/// on the network, under the name that his avatar carries in town. False, and nothing sent, for one who is no
/// neighbour.
bool SendANeighboursGift(Store& store, const std::string& neighbour, const std::string& recipient,
                         const std::string& giftId, DateTime now);

}  // namespace Backend
