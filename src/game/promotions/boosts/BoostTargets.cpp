/*
 * Carries out a boost on the building object that holds the component, by finishing its dish or by
 * rolling loot there. The answer decides the cooldown in Boost::Use, where false leaves it
 * unspent.
 */
#include "game/promotions/boosts/BoostTargets.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/foodbuildings/FoodBuilding.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/promotions/boosts/BoostDescription.h"

bool BoostTargetFood::ApplyBoost() {
    const FoodBuilding* kitchen = Object()->Get<FoodBuilding>();
    if (!kitchen || !kitchen->foodBuildingComponent || !kitchen->IsProductionActive()) {
        return false;
    }
    kitchen->foodBuildingComponent->ForceCompleteActiveProduct(NowUtc());
    return true;
}

bool BoostTargetLoot::ApplyBoost() {
    const Lootable* loot = targetDescription ? targetDescription->lootable.Get() : nullptr;
    // No journal command: the protocol has none for what a boost finds.
    const LootRewards rewards = Rewardlet::CreateRewardletRewards(loot, nullptr);
    Rewardlet::CreateFromRewards(rewards, Object());
    // True whatever the roll gave, so even an empty find costs the cooldown.
    return true;
}
