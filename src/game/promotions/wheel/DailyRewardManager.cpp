/*
 * Places the daily wheel's building in the layout that is shown, either at start or at a later
 * level-up. OnStarted creates it straight away if the viewed player meets the requirements; in the
 * local player's own world it otherwise listens to LevelUpdated, and OnLevelUpdated tries again
 * until it succeeds once. OnDestroyed drops that subscription.
 */
#include "game/promotions/wheel/DailyRewardManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

BuildingItemDescription* DailyRewardManager::GetBuildingItemDescription() {
    return DescriptionDatabase::FindDescription<BuildingItemDescription>(BUILDING_ID);
}

void DailyRewardManager::OnStarted() {
    if (IsBuildingUnlocked()) {
        CreateBuilding();
    } else if (MainController::GetCurrentlyViewedPlayer() == MainController::GetLocalPlayer()) {
        // Limited to the local player's own world, because IsBuildingUnlocked checks the viewed
        // player, and the local player's level-ups change nothing for someone else.
        MainController::GetLocalPlayer()->LevelUpdated.Subscribe(this, &DailyRewardManager::OnLevelUpdated);
    }
}

void DailyRewardManager::OnDestroyed() {
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    RemoveInstance();
}

bool DailyRewardManager::IsBuildingUnlocked() const {
    const BuildingItemDescription* building = GetBuildingItemDescription();
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!building || !viewed) {
        return false;
    }
    const auto context = Make<Requirements::RequirementContext>(viewed);
    return building->AreRequirementsSatisfied(context);
}

void DailyRewardManager::CreateBuilding() {
    BuildingItemDescription* building = GetBuildingItemDescription();
    if (!building) {
        return;
    }
    const Ptr<Item::BuildingItem> item = building->CreateBuildingItem();
    item->SetOwner(MainController::GetCurrentlyViewedPlayer());
    item->CreateBuildingOnMap(/*updatePathFinding=*/true, LayoutManager::Instance()->ActiveLayoutId());
}

void DailyRewardManager::OnLevelUpdated() {
    if (!IsBuildingUnlocked()) {
        return;
    }
    // Dropped before the building is made: a subscription left in place would add a second
    // building at the next level-up.
    MainController::GetLocalPlayer()->LevelUpdated.UnsubscribeAll(this);
    CreateBuilding();
}
