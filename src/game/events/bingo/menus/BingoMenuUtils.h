#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"

class BingoEventItem;
class BingoEventManager;
class Label;
class LocalPlayer;
class LootReward;

/// What the bingo menus share.
namespace BingoMenuUtils {

/// Null between events.
BingoEventItem* ActiveItem();
/// "1d 2h 5m", from the game clock's whole seconds.
std::string FormatCountdown(float seconds);
/// Sets the text with the event's name for its %event%.
void SetEventText(Label* label, const BingoEventItem* item, const char* textId);
/// What completing the item's current level pays, with surplus boosts as coins.
std::vector<Ptr<LootReward>> GetMilestoneRewards(const BingoEventItem& item, int level);
/// Whether one of the rewards is a building or a decoration.
bool HasShopItemReward(const std::vector<Ptr<LootReward>>& rewards);

}  // namespace BingoMenuUtils
