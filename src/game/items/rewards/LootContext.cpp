/*
 * Stores the receiving player, whom rewards credit by default.
 */
#include "game/items/rewards/LootContext.h"

#include "game/items/LocalPlayer.h"

LootContext::LootContext(LocalPlayer& player) : player(&player) {}
