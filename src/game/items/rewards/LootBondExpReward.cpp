/*
 * Credits bond experience to the pet house named by a loot context, either at once or as pending.
 * AddToPlayer stores the context, and the icon target is later found from it: context, pet house,
 * building, and for the direct kind the pet's level indicator. The pending kind inherits the
 * validity check and differs in the amount it adds to, its icon and its target.
 */
#include "game/items/rewards/LootBondExpReward.h"

#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/rewards/LootContext.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

PetHouseBuildingComponent* PetHouseOf(const BondExpLootContext* context) {
    return context ? context->petHouseBuildingComponent.Get() : nullptr;
}

// Null as soon as one link is missing: the context, its pet house, the building manager or the
// building itself. Callers need only one check.
Building* BuildingOf(const BondExpLootContext* context) {
    const PetHouseBuildingComponent* petHouse = PetHouseOf(context);
    BuildingManager* buildings = BuildingManager::Instance();
    return petHouse && buildings ? buildings->GetBuildingWithBuildingItem(petHouse->GetItem()) : nullptr;
}

}  // namespace

bool LootBondExpReward::IsValid(LootContext& context) const {
    // A context of another kind casts to null and ends up invalid, just like a bond context
    // without a pet house.
    return PetHouseOf(As<BondExpLootContext>(&context)) != nullptr;
}

void LootBondExpReward::AddToPlayer(LootContext& context) {
    // Kept even when nothing can be credited, because GetRewardletTarget receives no context and
    // depends on this one. Before the first credit it finds no target.
    bondExpLootContext = As<BondExpLootContext>(&context);
    if (PetHouseBuildingComponent* petHouse = PetHouseOf(bondExpLootContext)) {
        petHouse->AddBondExp(amount);
    }
}

SceneObject* LootBondExpReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/BondExp", container);
}

SceneObject* LootBondExpReward::GetRewardletTarget() const {
    const Building* building = BuildingOf(bondExpLootContext);
    const PetBuilding* pet = building ? building->Object()->Get<PetBuilding>() : nullptr;
    return pet ? pet->BondLevelIndicator() : nullptr;
}

Ptr<LootReward> LootBondExpReward::CreateLootReward(int newAmount) const {
    auto reward = Make<LootBondExpReward>(newAmount);
    // The new reward takes over the context, so it can find its icon target without having been
    // credited itself.
    reward->bondExpLootContext = bondExpLootContext;
    return reward;
}

void LootPendingBondExpReward::AddToPlayer(LootContext& context) {
    bondExpLootContext = As<BondExpLootContext>(&context);
    if (PetHouseBuildingComponent* petHouse = PetHouseOf(bondExpLootContext)) {
        petHouse->AddPendingBondExp(amount);
    }
}

SceneObject* LootPendingBondExpReward::CreateIcon(SceneObject* container) {
    return Utils::SceneObjectUtils::InstantiateSceneObject("Resource/PendingBondExp", container);
}

SceneObject* LootPendingBondExpReward::GetRewardletTarget() const {
    Building* building = BuildingOf(bondExpLootContext);
    // Any building will do here, whereas the direct kind also needs a PetBuilding with its
    // indicator.
    return building ? building->Object() : nullptr;
}

Ptr<LootReward> LootPendingBondExpReward::CreateLootReward(int newAmount) const {
    // Overridden so that the new reward stays pending; the inherited version would make one that
    // credits at once.
    auto reward = Make<LootPendingBondExpReward>(newAmount);
    reward->bondExpLootContext = bondExpLootContext;
    return reward;
}
