/*
 * Shows the food truck in the world, with what the player's own truck and a friend's have in
 * common: the saved order, the look and the help badge. Whether the badge shows is worked out
 * afresh from the order at each refresh. A friend's truck sets its look once when it starts, and
 * then reacts only to clicks.
 */
#include "game/orders/truck/FoodTruckBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/shell/MainController.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckMenu.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"

namespace {

constexpr std::string_view kHelpBadgeTemplate = "UI/AskedForShipHelpIndicator";

}  // namespace

// When LoadOnStart() says no, order isn't read and no badge is made, so later code has to allow
// for a null order.
void FoodTruckBuilding::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    RefreshHelpBadge();
}

bool FoodTruckBuilding::CanHelpBadgeBeVisible() const {
    return order && !order->IsExpired() && order->IsHelpRequested() && !order->IsHelpSatisfied();
}

// The returned badge must be stored, because the next call hands it back to be reused or removed.
void FoodTruckBuilding::SetHelpBadgeVisible(bool visible) {
    helpBadge = SetBadgeVisible(kHelpBadgeTemplate, helpBadge, visible);
}

SceneObject* FoodTruckBuilding::SetBadgeVisible(std::string_view badgeTemplate, SceneObject* badge,
                                                bool visible) const {
    const AnchorPoint* anchor = Object()->GetInChildren<AnchorPoint>();
    const std::string anchorName = anchor ? anchor->Object()->Name() : "";
    return IngameBadgeIconManager::RefreshIngameBadgeIcon(badgeTemplate, Object(), anchorName, visible, badge);
}

void FoodTruckBuilding::SetLook(std::string_view prefabName) {
    // The badge hangs from the old look's anchor, and would go with it.
    SetHelpBadgeVisible(false);
    GetBuilding()->SetBuildingPrefab(prefabName);
    RefreshHelpBadge();
}

void FoodTruckBuilding::ShowTruckMenu(bool isVisiting) {
    // Once for all the openings, so that a menu that closes tells the truck once.
    Menus::foodTruckMenu->closeMenuEvent.Unsubscribe(this, &FoodTruckBuilding::OnMenuClose);
    Menus::foodTruckMenu->closeMenuEvent.Subscribe(this, &FoodTruckBuilding::OnMenuClose);
    Menus::foodTruckMenu->Show(this, isVisiting);
}

void FoodTruckBuilding::OnMenuClose() {
    // The menu may also close while the game is not being played, and then the badge is left
    // alone.
    if (MainController::IsPlaying()) {
        RefreshHelpBadge();
    }
}

// SetLook() refreshes the badge again for the new look. A friend without a saved order shows no
// truck at all.
void FoodTruckBuildingVisit::OnStarted() {
    FoodTruckBuilding::OnStarted();
    if (order) {
        order->SetVisitingHelpMessagesForIngredients();
        SetLook(component->GetLook(*order, order->IsAway()));
    }
    SetActive(order != nullptr);
}

// Tests the same condition as the badge, so a click opens the menu exactly when the order still
// waits for help.
bool FoodTruckBuildingVisit::ProcessClick() {
    if (!CanHelpBadgeBeVisible()) {
        return false;
    }
    ShowTruckMenu(/*isVisiting=*/true);
    return true;
}
