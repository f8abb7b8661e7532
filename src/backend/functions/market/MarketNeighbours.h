#pragma once

namespace Backend {

struct NeighbourTurn;
class Store;

/// What the seeded neighbours do on the market: they keep a few goods on offer in their own stalls, which the world
/// market draws, and now and then one of them buys a player's sale that has waited a while, before the town's
/// characters would.
namespace MarketNeighbours {

/// Each neighbour of the stall's level puts one sale up, so that a new server's world market is not empty.
void SeedStalls(Store& store);
/// A neighbour takes his sold goods down and puts new ones up in a free slot.
bool PutUpASale(NeighbourTurn& turn);
/// A neighbour buys one of the player's sales that has waited long enough, and not so long that a character may buy it.
bool BuyASale(NeighbourTurn& turn);

}  // namespace MarketNeighbours

}  // namespace Backend
