#pragma once

namespace Backend {

struct NeighbourHour;
struct NeighbourTurn;
class Store;

/// What the seeded neighbours do on the market: they keep a few goods on offer in their own stalls, which the world
/// market draws and the town's characters buy from, and now and then one of them buys a player's sale that has waited
/// a while, before the town's characters would.
namespace MarketNeighbours {

/// Each neighbour of the stall's level puts one sale up, so that a new server's world market is not empty.
void SeedStalls(Store& store);
/// In his hour, the town's characters buy some of a neighbour's sales that have waited, he takes what was bought down,
/// and now and then puts new goods up in a free slot.
void KeepTheStall(NeighbourHour& hour);
/// In his hour, now and then a neighbour buys one of any player's sales that has waited long enough, and not so long
/// that a character may buy it.
void BuyFromAPlayer(NeighbourHour& hour);
/// A neighbour buys one of the player's sales that has waited long enough, and not so long that a character may buy it.
bool BuyASale(NeighbourTurn& turn);

}  // namespace MarketNeighbours

}  // namespace Backend
