#pragma once

#include "game/world/buildings/BuildingItemComponent.h"

class InteractiveBuilding;

/// <interactiveBuilding>: actors use the building, but a tap sends nobody there.
class InteractiveBuildingDescription : public ItemComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

class InteractiveBuildingComponent : public Item::BuildingItemComponent {
public:
    explicit InteractiveBuildingComponent(ItemComponentDescription* description) : BuildingItemComponent(description) {}

    InteractiveBuildingDescription* GetInteractiveBuildingDescription() const;

    Component* CreateGameObjectComponent(SceneObject* object) override;

protected:
    /// Tells a behaviour that has just been added who made it.
    Component* Adopt(InteractiveBuilding* behaviour);
};
