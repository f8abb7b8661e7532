#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

/// <fishermansHutBuilding>
class FishermansHutBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

namespace Item {

class FishermansHutBuildingComponent : public BuildingItemComponent {
public:
    explicit FishermansHutBuildingComponent(FishermansHutBuildingDescription* description)
        : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Has the fisherman call for attention while his hut could be built.
class FishermansHutBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;
};
