#pragma once

namespace Backend {

/// The market stalls: each player's slots and sales, his friends' and the world's stalls, and the trades between
/// them. Only a sale's seller collects or cancels it, only another player buys it, once and at its asked price; the
/// slot counts are kept with the player's account, apart from his checkpoints.
void RegisterMarketFunctions();

}  // namespace Backend
