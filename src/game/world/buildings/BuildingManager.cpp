/*
 * Keeps the list of created buildings, gathers their objects under one container and answers
 * searches over them. BuildingItem reports a building once its item and layout are set, and the
 * manager then passes it to the boost agents and to the listeners of its event. The searches share
 * FindBuilding, which returns the first match in order of creation, or null.
 */
#include "game/world/buildings/BuildingManager.h"

#include <algorithm>

#include "game/actors/player/PlayerAvatarManager.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/promotions/boosts/BoostAgent.h"

namespace {

/// Just above the floor tiles.
constexpr float kBuildingContainerY = 0.01f;

}  // namespace

void BuildingManager::OnCreated() {
    RegisterInstance();
    buildingContainer = SceneObject::Create("Buildings");
    buildingContainer->SetLocalPosition({0, kBuildingContainerY, 0});
    if (const PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        // Collected from the avatars that exist at this moment; buildings reported later are
        // offered to them.
        for (BoostAgentBehaviour* agent : avatars->FindPlayerAvatarComponents<BoostAgentBehaviour>()) {
            agents.emplace_back(agent);
        }
    }
}

// A copy, so a caller may create or destroy buildings while going through it.
std::vector<Building*> BuildingManager::Buildings() const {
    return {buildings.begin(), buildings.end()};
}

void BuildingManager::OnBuildingCreated(Building* building) {
    buildings.emplace_back(building);
    building->Object()->SetParent(buildingContainer);
    for (const Ref<BoostAgentBehaviour>& agent : agents) {
        // An agent may have gone since it was collected.
        if (agent) {
            agent->AddCompatibleBuilding(building);
        }
    }
    // Fired last, so that listeners find the building listed, parented and known to the agents.
    BuildingCreatedEvent.Fire(building);
}

void BuildingManager::OnBuildingDestroyed(Building* building) {
    const auto found = std::ranges::find(buildings, building, &Ref<Building>::Identity);
    // A building that was only shown was never reported here, so not finding it is normal.
    if (found != buildings.end()) {
        buildings.erase(found);
    }
}

Building* BuildingManager::FindBuilding(const std::function<bool(Building&)>& test) const {
    for (Building* building : buildings) {
        if (test(*building)) {
            return building;
        }
    }
    return nullptr;
}

Building* BuildingManager::GetBuildingWithId(int buildingId) const {
    return FindBuilding([&](const Building& building) { return building.Id() == buildingId; });
}

Building* BuildingManager::GetBuildingWithBuildingItem(const Item::BaseItem* buildingItem) const {
    // Compares the item object itself, so another item of the same kind does not match.
    return FindBuilding([&](const Building& building) { return building.baseItem == buildingItem; });
}

Building* BuildingManager::FindFirstBuildingWithCompleteProducts() const {
    return FindBuilding([](Building& building) {
        const auto* kitchen = building.baseItem->FindComponent<Item::FoodBuildingComponent>();
        // Buildings without a food component are passed over, as are those with nothing finished.
        return kitchen && !kitchen->GetCompletedProducts().empty();
    });
}
