#pragma once

#include "game/debug/staging/DescriptionAwareComponent.h"
#include "game/debug/staging/StagingInterfaces.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/IBuilding.h"

class Building;

namespace Item {
class BuildingItem;
}

namespace MovieStudio {

/// A building of a staged scene. It shows an ordinary game building of its description, which takes its place on the
/// game grid; the id, the cell and the facing are what is saved.
class Building : public Shared::DescriptionAwareComponent<BuildingItemDescription>,
                 public IBuilding,
                 public Shared::ISelectable,
                 public Shared::IMovable,
                 public Shared::IRotatable {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    /// After the author changed a field.
    void Validate();

    // IBuilding.
    int Id() const override { return _id; }
    SceneObject* GetSceneObject() const override { return Object(); }
    BuildingFacing Facing() const override { return _facing; }
    void SetFacing(BuildingFacing value) override { setFacing(value); }
    GridPosition Position() const override { return _position; }
    void SetPosition(GridPosition value) override { setPosition(value); }
    BuildingItemDescription* GetBuildingItemDescription() const override { return description(); }
    WallBuilding* GetWallBuilding() const override;
    bool IsWallBuilding() const override;
    bool IsDoubleSidedWallBuilding() const override;
    GridRect BoundsOnGrid() const override;
    IPathingModifier* PathingModifier() const override { return nullptr; }
    bool IsBuildable() const override;
    void UpdateTransform() override;

    // The author's handles.
    GridPosition position() const override { return _position; }
    void setPosition(GridPosition value) override;
    Vec2Int size() const override;
    BuildingFacing facing() const override { return _facing; }
    void setFacing(BuildingFacing value) override;

    /// The game building that it shows; null without a description.
    ::Building* shownBuilding() const { return _building; }
    void Refresh();

    bool dirty = true;

private:
    void MakeDirty();
    void UpdateTransformOfPlaceholder();
    ::Building* EnsureShownBuilding();
    void TakeOffGrid();

    BuildingFacing _facing = BuildingFacing::LEFT;
    GridPosition _position;
    Ref<::Building> _building;
    Ptr<Item::BuildingItem> item;
    bool onGrid = false;
};

}  // namespace MovieStudio
