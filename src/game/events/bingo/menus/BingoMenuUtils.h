#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"

class BingoEventItem;
class BingoEventManager;
class BingoEventOrderEntry;
class BingoEventOrderIngredient;
class Label;
class LocalPlayer;
class LootReward;
class SceneObject;
class Template;

/// What the bingo menus share.
namespace BingoMenuUtils {

/// Null between events.
BingoEventItem* ActiveItem();
/// "1d 2h 5m", from the game clock's whole seconds.
std::string FormatCountdown(float seconds);
/// Writes the countdown of the seconds left on the label, only when its whole seconds differ from `shown`, which
/// then holds them.
void ShowCountdown(Label* label, float secondsLeft, int& shown);
/// Sets the text with the event's name for its %event%.
void SetEventText(Label* label, const BingoEventItem* item, const char* textId);
/// What completing the item's current level pays, with surplus boosts as coins.
std::vector<Ptr<LootReward>> GetMilestoneRewards(const BingoEventItem& item, int level);
/// A card of the template under the grid, for the order in that cell of the board being drawn, named by the cell so
/// that a grid sorting by name keeps the board's order.
BingoEventOrderEntry* CreateOrderCard(const Template& cardTemplate, SceneObject* grid, BingoEventOrderIngredient* order,
                                      int cell);
/// Whether one of the rewards is a building or a decoration.
bool HasShopItemReward(const std::vector<Ptr<LootReward>>& rewards);

}  // namespace BingoMenuUtils
