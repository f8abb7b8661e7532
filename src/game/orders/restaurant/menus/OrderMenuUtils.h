#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/orders/restaurant/RestaurantOrderItem.h"

class Label;
class MenuBase;
class Picture;

/// What serving an order has granted, all of it pending.
struct ServedRewards {
    LootRewards rewards;
    /// From the bonus order's box.
    LootRewards bonusRewards;
};

/// What the list of orders and the jobs map both do.
namespace OrderMenuUtils {

/// A classic order also leaves the player. None when it cannot be served.
std::optional<ServedRewards> TryServe(RestaurantOrderItem& order);
/// Shows nothing when nothing is missing.
void OfferMissingIngredients(const OrderItem& order, MenuBase* prevMenu, std::function<void()> onBought);
void AskToDiscard(std::function<void()> onConfirmed);

/// False, with the label left as it is, once the order's wait is over.
bool ShowTimeLeft(Label& label, std::string_view textId, const MenuOrderItem& order);
void ShowWorkbenchesNeeded(Label& label, int workbenchCount);
/// Takes a missing picture, and an empty name.
void ShowPortrait(Picture* picture, std::string_view textureName);
/// Null for null.
Ptr<CostGroupDescription> AsCostGroup(CostDescription* cost);

}  // namespace OrderMenuUtils
