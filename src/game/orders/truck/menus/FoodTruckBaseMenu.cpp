/*
 * Shows the truck's level and its progress to the next one, and leads the owner to the level-up
 * menu. FoodTruckLevelStatus does the progress part on its own, so that the level-up menu can use
 * it too. Show() must have stored the building before the level button is clicked.
 */
#include "game/orders/truck/menus/FoodTruckBaseMenu.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/orders/truck/FoodTruckBuilding.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/menus/FoodTruckLevelUpMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/widgets/LoadingBar.h"

void FoodTruckLevelStatus::DeclareFields(Fields& fields) {
    fields.Add("maxLevelContainer", maxLevelContainer);
    fields.Add("nextLevelContainer", nextLevelContainer);
    fields.Add("nextLevelLabel", nextLevelLabel);
    fields.Add("orderBar", orderBar);
    fields.Add("levelUpContainer", levelUpContainer);
}

// Picks one of three states: no next level, ready to upgrade, or orders still to go. With
// mayUpgrade false, as for a visitor, a truck that is ready still shows the progress state.
void FoodTruckLevelStatus::Show(const Item::FoodTruckComponent& truck, bool mayUpgrade) const {
    const FoodTruckLevelDescription* next = truck.GetNextLevelDescription();
    const bool isReady = mayUpgrade && truck.CanLevelUp();
    maxLevelContainer->SetActive(!next);
    levelUpContainer->SetActive(isReady);
    nextLevelContainer->SetActive(next && !isReady);
    if (!next || isReady) {
        return;
    }
    // The thresholds are running totals. With this level at 10 orders, the next at 30 and 15
    // completed, 15 of 20 remain and the bar stands at 0.25. The lower bound of 0 keeps the bar
    // from passing 1 once the threshold is exceeded, and that of 1 prevents a division by zero.
    const int ordersToGo = std::max(0, next->ordersCompleted - truck.CompletedOrderCount());
    const int ordersInLevel = std::max(1, next->ordersCompleted - truck.GetLevelDescription()->ordersCompleted);
    Utils::LocalizationUtils::SetTempReplacementText("orderCount", ordersToGo);
    nextLevelLabel->SetText(Utils::LocalizationUtils::Get("FoodTruckOrderUnlockLevelUp"));
    orderBar->SetProgress(1 - static_cast<float>(ordersToGo) / static_cast<float>(ordersInLevel));
}

void FoodTruckBaseMenu::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
    levelStatus.DeclareFields(fields);
    fields.Operation("OnLevelButtonClicked", &FoodTruckBaseMenu::OnLevelButtonClicked);
}

void FoodTruckBaseMenu::Show(FoodTruckBuilding* building) {
    foodTruckBuilding = building;
    levelStatus.Show(*building->component, !MainController::IsVisitingFriend());
    levelLabel->SetText(std::to_string(building->component->Level()));
}

void FoodTruckBaseMenu::OnLevelButtonClicked() {
    if (!MainController::IsVisitingFriend()) {
        // This menu is handed over as the previous one, and the new menu is remembered so that
        // OnDisabled() can cut that link.
        levelUpMenu = FoodTruckLevelUpMenu::Create(foodTruckBuilding, GetMenuBase())->GetMenuBase();
    }
}

void FoodTruckBaseMenu::OnDisabled() {
    // Once this menu's time has run out underneath that one, there is nothing to come back to.
    if (levelUpMenu) {
        levelUpMenu->SetPrevMenu(nullptr);
    }
}
