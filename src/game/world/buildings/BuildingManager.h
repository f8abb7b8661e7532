#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"

class BoostAgentBehaviour;

/// Knows every building in the scene, on the grid or not, in the order they were made. Look-ups give null for none.
class BuildingManager : public Utils::SingletonBehaviour<BuildingManager> {
public:
    void OnCreated() override;

    /// A copy, so that buildings may come and go while it is walked.
    std::vector<Building*> Buildings() const;

    void OnBuildingCreated(Building* building);
    void OnBuildingDestroyed(Building* building);
    void OnBuildingUnpacked(Building* building) { BuildingUnpackedEvent.Fire(building); }

    Building* FindBuilding(const std::function<bool(Building&)>& test) const;
    /// By the id of the building's kind.
    Building* GetBuildingWithId(int buildingId) const;
    Building* GetBuildingWithBuildingItem(const Item::BaseItem* buildingItem) const;
    Building* FindFirstBuildingWithCompleteProducts() const;

    // By the class of an item component.

    template <class T>
    std::vector<Building*> GetBuildingsWithComponent() const {
        std::vector<Building*> found = Buildings();
        std::erase_if(found, [](Building* building) { return !building->baseItem->FindComponent<T>(); });
        return found;
    }
    template <class T>
    std::vector<Item::BuildingItem*> GetBuildingItemsWithComponent() const {
        std::vector<Item::BuildingItem*> found;
        for (Building* building : GetBuildingsWithComponent<T>()) {
            found.push_back(building->GetBuildingItem());
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetBuildingItemComponents() const {
        std::vector<T*> found;
        for (Building* building : buildings) {
            if (T* component = building->baseItem->FindComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    // By the class of a behaviour.

    template <class T>
    std::vector<T*> FindBuildingComponents(const std::function<bool(T&)>& test = {}) const {
        std::vector<T*> found;
        for (Building* building : Buildings()) {
            T* behaviour = building->Object()->Get<T>();
            if (behaviour && (!test || test(*behaviour))) {
                found.push_back(behaviour);
            }
        }
        return found;
    }
    template <class T>
    Building* GetBuildingWithComponent() const {
        return FindBuilding([](Building& building) { return building.Object()->Get<T>() != nullptr; });
    }

    Event<Building*> BuildingCreatedEvent;
    Event<Building*> BuildingUnpackedEvent;

private:
    std::vector<Ref<Building>> buildings;
    /// The avatars' boost agents, who are offered every building that is made.
    std::vector<Ref<BoostAgentBehaviour>> agents;
    Ref<SceneObject> buildingContainer;
};
