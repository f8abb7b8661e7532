#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"

class LayoutGrid;
class LocalPlayer;
class MarketFriendNode;
class SaleNode;

/// What the market menu's panels and entries share.
namespace MarketMenuUtils {

/// Entries sort by name: a slot's in two digits, a place of the friends' list in three.
std::string SlotName(int slot);
std::string PlaceName(int place);
/// Empty for a stall without its owner.
std::string UserIdOf(const MarketFriendNode& market);
/// Takes null.
void ClearGrid(LayoutGrid* grid);
LocalPlayer* ViewedPlayer();
bool IsViewingOwnWorld();
/// The first sale of that slot, or null; with `knownItemsOnly`, one whose item the game data know.
const SaleNode* FirstSaleOfSlot(const std::vector<Ptr<SaleNode>>& sales, int slotId, bool knownItemsOnly);

}  // namespace MarketMenuUtils
