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

/// Where a feature gives the neighbours something to do for a player: help with his buildings and his truck's lines,
/// ask him for a favour, send him a gift, buy his sales and cook beside him in his chef challenge. Like a function, a
/// deed reads what it needs first, and changes the store last.
void AddNeighbourDeed(std::string name, NeighbourDeed deed);

/// The names, in the order they were added.
std::vector<std::string> NeighbourDeedNames();

/// A neighbour's own hour: each time his town is set going again, he lives every hour since he last did, up to a week,
/// whether anybody called meanwhile or not, and in each does what he does whoever plays, on the market, in his club and
/// in the events. `now` is that hour's moment, which may lie in the past of the server's clock.
struct NeighbourHour {
    Store& store;
    const std::string& neighbour;
    /// His level of now, which grows over the days.
    int level;
    /// The ids of all the neighbours, in the order of their list.
    const std::vector<std::string>& neighbours;
    /// Of this neighbour, this hour and this work, from the server's seed.
    RandomStream& random;
    /// The hour before this one: when his town was set going before, for the first hour that he catches up on.
    DateTime since;
    DateTime now;
    /// The orders that his town served in the hour (NeighbourOrders.h).
    int served = 0;
};

using NeighbourHourWork = std::function<void(NeighbourHour&)>;

/// Where a feature gives the neighbours something to do in their own hour, in its folder's `Register…Functions`. Like
/// a deed, it goes through the same rules of the store as a player's call.
void AddNeighbourHour(std::string name, NeighbourHourWork work);

/// The works of an hour by name, in the order they were added.
struct NamedHourWork {
    std::string name;
    NeighbourHourWork work;
};
const std::vector<NamedHourWork>& NeighbourHourWorks();
/// Offers the turn to the deeds from the one at `first`, round the list. The name of the one that took it, or empty.
std::string OfferTurn(NeighbourTurn& turn, int first);

}  // namespace Backend
