/*
 * Keeps a staged building's cell and facing and shows them through an ordinary game building made
 * as a child object. A change takes the shown building off the grid and sets `dirty`; the next
 * OnFrame makes or reuses the child, hands it the cell and facing, and puts it back on the grid.
 * Until then the child keeps its old cell, so it leaves the grid under the cell it was added with.
 * `onGrid` remembers whether there is anything to take off.
 */
#include "game/debug/staging/StagingBuilding.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/ground/GameGrid.h"

namespace MovieStudio {

void Building::DeclareFields(Fields& fields) {
    DescriptionAwareComponent::DeclareFields(fields);
    fields.Add("cellX", _position.x);
    fields.Add("cellY", _position.y);
    fields.Add("facing", _facing);
}

void Building::OnCreated() {
    Validate();
}

// The saved cell is what places a staged building, so the object follows it.
void Building::Validate() {
    UpdateTransformOfPlaceholder();
    MakeDirty();
    dirty = true;
    Shared::MovieStudioUtils::AttachCustomizers(*this);
}

void Building::OnDestroyed() {
    TakeOffGrid();
}

WallBuilding* Building::GetWallBuilding() const {
    return _building ? _building->GetWallBuilding() : nullptr;
}

bool Building::IsWallBuilding() const {
    return description() && description()->IsWallBuilding();
}

bool Building::IsDoubleSidedWallBuilding() const {
    return description() && description()->IsDoubleSidedWallBuilding();
}

bool Building::IsBuildable() const {
    return description() && description()->HasItemComponentDescription<BuildableBuildingDescription>();
}

// Without a description the size is 0 by 0, which also makes BoundsOnGrid an empty rectangle at
// the cell.
Vec2Int Building::size() const {
    const BuildingItemDescription* building = description();
    return building ? BuildingFacingUtils::AdjustDimension(building->Size(), _facing) : Vec2Int(0, 0);
}

GridRect Building::BoundsOnGrid() const {
    return {_position, size()};
}

void Building::setPosition(GridPosition value) {
    if (value == _position) {
        return;
    }
    MakeDirty();
    _position = value;
    UpdateTransformOfPlaceholder();
}

void Building::setFacing(BuildingFacing value) {
    if (value == _facing) {
        return;
    }
    MakeDirty();
    _facing = value;
}

// Only the step from clean to dirty does any work, so several changes within one frame take the
// building off the grid once.
void Building::MakeDirty() {
    if (!dirty) {
        TakeOffGrid();
        Shared::MovieStudioUtils::ForceDirtyScene(Object());
        dirty = true;
    }
}

// `onGrid` is cleared even when the grid is already gone, so a later call does not try to remove
// the building again.
void Building::TakeOffGrid() {
    if (onGrid && _building && GameGrid::Instance()) {
        GameGrid::RemoveBuilding(*_building);
    }
    onGrid = false;
}

void Building::UpdateTransformOfPlaceholder() {
    if (GameGrid::Instance()) {
        Object()->SetPosition(GameGrid::ToWorldPosition(_position, 0.0f));
    }
}

void Building::UpdateTransform() {
    UpdateTransformOfPlaceholder();
    if (_building) {
        _building->UpdateTransform();
    }
}

::Building* Building::EnsureShownBuilding() {
    // The shown building is reused while its id matches; another id means a new one.
    if (_building && _building->Id() == _id) {
        return _building;
    }
    // The old building must leave the grid before the loop below destroys it.
    TakeOffGrid();
    for (::Building* old : Object()->GetAllInChildren<::Building>(Inactive::Include)) {
        Shared::MovieStudioUtils::SafeDestroyImmediate(old->Object());
    }
    _building = nullptr;
    item = nullptr;
    BuildingItemDescription* building = description();
    if (!building) {
        return nullptr;
    }
    item = building->CreateBuildingItem();
    item->loadOnStart = false;
    ::Building* shown = item->CreateBuilding(Object());
    // The child stands half its unturned size from the placeholder: 3 by 2 gives (1.5, 0, 1). The
    // cast comes before the division, so an odd size keeps its half.
    shown->Object()->SetLocalPosition(
        {static_cast<float>(building->sizeX) / 2, 0, static_cast<float>(building->sizeY) / 2});
    Shared::MovieStudioUtils::DisableGameObject(shown->Object(), false, true);
    _building = shown;
    return shown;
}

void Building::OnFrame() {
    if (dirty) {
        Refresh();
    }
}

// Expects the building to be off the grid, which MakeDirty sees to. Without a grid or a
// description it returns with `dirty` still set, so OnFrame tries again every frame until both are
// there.
void Building::Refresh() {
    if (!GameGrid::Instance()) {
        return;
    }
    ::Building* shown = EnsureShownBuilding();
    if (!shown) {
        return;
    }
    // Cell and facing go in before AddBuilding, so that the grid gets the building at its new
    // place.
    shown->SetPosition(_position);
    shown->SetFacing(_facing);
    shown->UpdateTransform();
    GameGrid::AddBuilding(*shown);
    onGrid = true;
    dirty = false;
}

}  // namespace MovieStudio
