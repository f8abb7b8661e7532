#include "game/events/chefchallenge/ChefChallengeManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

void ChefChallengeManager::OnStarted() {
    CreatePrizeTentBuilding();
    // TODO(events): the chef challenge building 204019, and on the player's own world the challenge itself: its
    // item, its time windows, task slots and leaderboard, once IsChefChallengeUnlocked holds.
}

Building* ChefChallengeManager::CreatePrizeTentBuilding() {
    auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(PRIZE_TENT_BUILDING_ID);
    const LayoutManager* layouts = LayoutManager::Instance();
    if (!description || !layouts) {
        return nullptr;
    }
    // The item is not the player's: the tent is placed anew at every start.
    const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
    item->SetOwner(MainController::GetCurrentlyViewedPlayer());
    return item->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
}
