#pragma once

#include <vector>

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/IBuilding.h"

/// <doorBuilding>: a building that can be walked through.
class DoorBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The cells that stay shut, counted from the corner of the unturned footprint.
    std::vector<GridPosition> blocks;

private:
    OptionalText ListBlocks() const;
};

namespace Item {

class DoorBuildingComponent : public BuildingItemComponent {
public:
    explicit DoorBuildingComponent(DoorBuildingDescription* description) : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Lets walkers straight through its building, and swings open for them.
class DoorBuilding : public BuildingComponentBehaviour, public IPathingModifier {
public:
    void OnCreated() override;

    DoorBuildingDescription* GetDoorBuildingDescription() const;
    bool IsFacingAlignedY() const;
    bool IsBlocked(int gridX, int gridY) const;
    bool IsOpening() const { return isOpening; }

    bool IsPassableFromSelf(int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) const override;
    bool IsPassableToSelf(int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) const override;

    Ptr<Item::DoorBuildingComponent> doorBuildingComponent;

private:
    void OnGameActorEntered();
    Task OpenAndClose();

    bool isOpening = false;
};
