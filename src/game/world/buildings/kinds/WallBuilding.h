#pragma once

#include <string>
#include <vector>

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/IBuilding.h"

/// <wallPrefab>: the template of one wall segment.
class WallPrefabDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string prefab;
};

/// <wallBuilding>: a building that hangs on a room's wall or, with segments of its own, replaces a stretch of it.
class WallBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    bool IsDoubleSided() const { return !wallPrefabs.empty(); }

    std::vector<Ptr<WallPrefabDescription>> wallPrefabs;

private:
    OptionalText ListWallPrefabs() const;
};

namespace Item {

class WallBuildingComponent : public BuildingItemComponent {
public:
    explicit WallBuildingComponent(WallBuildingDescription* description) : BuildingItemComponent(description) {}

    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// Keeps the wall under its building up to date, and lets nobody through it.
class WallBuilding : public BuildingComponentBehaviour, public IPathingModifier {
public:
    void OnCreated() override;
    void OnStarted() override;

    WallBuildingDescription* GetWallBuildingDescription() const;
    bool IsDoubleSided() const { return GetWallBuildingDescription()->IsDoubleSided(); }

    /// Has the rooms rebuild the segments that this building replaces.
    void RefreshWall();
    /// The template of the segment on that side of a cell; none for the plain one.
    OptionalText GetWallPrefab(GridPosition position, BuildingFacing wallFacing) const;

    bool IsPassableFromSelf(int fromSelfGridX, int fromSelfGridY, int toGridX, int toGridY) const override;
    bool IsPassableToSelf(int fromGridX, int fromGridY, int toSelfGridX, int toSelfGridY) const override;

    Ptr<Item::WallBuildingComponent> wallBuildingComponent;
};
