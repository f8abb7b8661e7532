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

/// A stall's slot counts come from the server: no stall shows more slots than this, whatever they say.
inline constexpr int MOST_SLOTS_SHOWN = 64;

/// The slots to show for those counts, from 0 to MOST_SLOTS_SHOWN; a sum that overflows shows none.
int SlotsShown(long long freeSlots, long long premiumSlots, long long friendSlots);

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
