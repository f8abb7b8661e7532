#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

class RandomStream;

namespace Backend {

class Player;
class Store;

/// A neighbour's turn for a player who plays: what he may do for or with him, now.
struct NeighbourTurn {
    Store& store;
    /// The player whose call the turn came with.
    Player& player;
    /// His state as the server has it, with his messages.
    const JsonValue& record;
    /// The ids of the neighbours, who are players of the store too, in the order of their list.
    const std::vector<std::string>& neighbours;
    /// The turn's own chance, which follows from the server's seed, the player and the turn's number.
    RandomStream& random;
    DateTime now;
};

/// True when it did something. Deeds are offered the turn one after another, from one chosen at random, until one
/// takes it, so that a player is helped, traded with or written to now and then, and not all at once.
using NeighbourDeed = std::function<bool(NeighbourTurn&)>;

/// Where a feature gives the neighbours something to do: help with a player's buildings and his truck's lines now, and
/// later buy his sales, apply to and answer his club, post in its chat and score in its events. Like a function, a
/// deed reads what it needs first, and changes the store last.
void AddNeighbourDeed(std::string name, NeighbourDeed deed);

/// The names, in the order they were added.
std::vector<std::string> NeighbourDeedNames();
/// Offers the turn to the deeds from the one at `first`, round the list. The name of the one that took it, or empty.
std::string OfferTurn(NeighbourTurn& turn, int first);

}  // namespace Backend
