#pragma once

namespace Backend {

struct NeighbourTurn;

/// A neighbour's deed: now and then one of them sends a player whose account is linked to the social network a gift
/// there, as a friend of his on the network. One such gift waits at a time.
bool SendAGift(NeighbourTurn& turn);

}  // namespace Backend
