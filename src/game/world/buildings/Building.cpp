/*
 * Joins a building item to its scene object and its place on the grid. The placement lives in a
 * BuildingItemLayout: the setters write to it, and UpdateTransform then derives the object's angle
 * and centre from it. The map is handled apart, by AddToMap and RemoveFromMap, which refresh paths
 * around the placement held at the time of the call. So a move needs removal first, while the old
 * cells are still known, and adding afterwards.
 */
#include "game/world/buildings/Building.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/rooms/RoomManager.h"

namespace {

constexpr int kNoId = -1;
/// Far outside any world, yet near enough for sums of cells not to overflow.
constexpr int kFarthestCell = 1'000'000;

}  // namespace

void Building::DeclareFields(Fields& fields) {
    fields.Add("buildingAnimation", buildingAnimation);
}

void Building::OnDestroyed() {
    // Listeners hear of the end before the manager does.
    DestroyEvent.Fire(this);
    if (BuildingManager* manager = BuildingManager::Instance()) {
        manager->OnBuildingDestroyed(this);
    }
}

int Building::Id() const {
    return baseItem ? baseItem->description->id : kNoId;
}

Item::BuildingItem* Building::GetBuildingItem() const {
    return As<Item::BuildingItem>(baseItem);
}

BuildingItemDescription* Building::GetBuildingItemDescription() const {
    const Item::BuildingItem* item = GetBuildingItem();
    return item ? item->GetBuildingItemDescription() : nullptr;
}

LocalPlayer* Building::Owner() const {
    return baseItem ? baseItem->Owner() : nullptr;
}

bool Building::IsOwnedByCurrentlyViewedPlayer() const {
    // Without a main controller there is no viewed player to compare with, and every building
    // passes.
    return !MainController::Instance() || IsOwnedByPlayer(MainController::GetCurrentlyViewedPlayer());
}

// Needs a building item with a description. One that has no owner is not taken for the town's.
bool Building::IsEditable() const {
    // What the town puts up anew at every start is none of the owner's items: no layout of his could keep it moved.
    const LocalPlayer* owner = Owner();
    const bool isTowns = owner && !owner->OwnsItem(baseItem.Get());
    return !GetBuildingItemDescription()->isStatic && !isTowns && IsOwnedByCurrentlyViewedPlayer();
}

bool Building::IsBeingEdited() const {
    return Object()->Get<EditBuilding>() != nullptr;
}

bool Building::IsBuildable() const {
    return Object()->Get<BuildableBuilding>() != nullptr;
}

bool Building::IsBuildingCompleted() const {
    // The item is asked, since a behaviour that comes before the buildable one may want to know while it is created.
    const auto* construction = baseItem->FindComponent<Item::BuildableBuildingComponent>();
    // An item without the construction component never had to be built, so it counts as completed.
    return !construction || construction->IsBuildingUnpacked();
}

void Building::SetBuilt() {
    if (auto* construction = baseItem->FindComponent<Item::BuildableBuildingComponent>()) {
        construction->SetBuilt();
    }
}

WallBuilding* Building::GetWallBuilding() const {
    return Object()->Get<WallBuilding>();
}

bool Building::IsWallBuilding() const {
    return GetBuildingItemDescription()->IsWallBuilding();
}

bool Building::IsDoubleSidedWallBuilding() const {
    return GetBuildingItemDescription()->IsDoubleSidedWallBuilding();
}

BuildingItemLayout* Building::GetBuildingItemLayout() const {
    if (!buildingItemLayout) {
        // Made on first use, which the mutable field allows in a const method. Later calls return
        // the same layout, so changes made to it last until SetLayout replaces it.
        buildingItemLayout = Make<BuildingItemLayout>();
    }
    return buildingItemLayout;
}

void Building::SetLayout(int layoutId) {
    if (buildingItemLayout && buildingItemLayout->layoutId == layoutId) {
        return;
    }
    const Item::BuildingItem* item = GetBuildingItem();
    // A default building has a single default layout, whatever id was asked for.
    const bool isDefault = GetBuildingItemDescription()->IsDefaultBuilding();
    buildingItemLayout = isDefault ? item->GetDefaultLayout() : item->GetLayout(layoutId);
    UpdateTransform();
}

GridPosition Building::Position() const {
    const GridPosition stored = GetBuildingItemLayout()->gridPosition;
    // Only the value read is limited: a stored x of 5,000,000 stays in the layout but is returned
    // as 1,000,000.
    return {Clamp(stored.x, -kFarthestCell, kFarthestCell), Clamp(stored.y, -kFarthestCell, kFarthestCell)};
}

void Building::SetPosition(GridPosition position) {
    // Position() also creates a missing layout, which is why the field can be written directly
    // below. SetFacing relies on Facing() in the same way.
    if (position == Position()) {
        return;
    }
    buildingItemLayout->gridPosition = position;
    UpdateTransform();
    // Fired last, so that listeners find the object already at its new place. Turning the building
    // or changing its layout does not fire it.
    GridPositionUpdatedEvent.Fire();
}

BuildingFacing Building::Facing() const {
    return GetBuildingItemLayout()->facing;
}

void Building::SetFacing(BuildingFacing facing) {
    if (facing == Facing()) {
        return;
    }
    buildingItemLayout->facing = facing;
    UpdateTransform();
}

Room* Building::GetRoom() const {
    const RoomManager* rooms = RoomManager::Instance();
    return rooms ? rooms->FindRoomByGridPosition(Position()) : nullptr;
}

void Building::UpdateTransform() {
    UpdateTransform(Position(), Facing());
}

void Building::UpdateTransform(GridPosition gridPosition, BuildingFacing facing) {
    Vec3 angles = Object()->Euler();
    // A facing outside the enum has no angle, so the building is shown unturned.
    angles.y = HasEnumName(facing) ? BuildingFacingUtils::GetAngle(facing) : 0;
    Object()->SetEuler(angles);

    const Vec2 centre = GameGrid::ToWorldPosition2D(gridPosition) + GetPositionOffset(facing);
    // The grid is flat: its second axis is the world's z, and the object keeps its own height.
    Object()->SetPosition({centre.x, Object()->Position().y, centre.y});
}

Vec2Int Building::SizeOnGrid(BuildingFacing facing) const {
    return BuildingFacingUtils::AdjustDimension(GetBuildingItemDescription()->Size(), facing);
}

Vec2 Building::GetPositionOffset(BuildingFacing facing) const {
    // A footprint of 3 by 2 cells gives an offset of 1.5 and 1.
    return Vec2(SizeOnGrid(facing)) / 2.0f;
}

GridPosition Building::GetGridPositionFromWorldPosition() const {
    // The corner lies exactly on a grid line, where a rounding error would tip it into the cell before.
    constexpr float kSlack = 0.001f;
    // The reverse of the step in UpdateTransform. For a width of 3 with the centre at x 5.5,
    // taking away 1.499 instead of 1.5 gives 4.001, which stays inside cell 4.
    const Vec2 offset = GetPositionOffset(Facing()) - kSlack;
    return GameGrid::FromWorldPosition(Object()->Position() - Vec3(offset.x, 0, offset.y));
}

GridRect Building::GetBoundsOnGrid() const {
    return GetBoundsOnGrid(Facing(), Position());
}

GridRect Building::GetBoundsOnGrid(BuildingFacing facing, GridPosition gridPosition) const {
    return {gridPosition, SizeOnGrid(facing)};
}

GridRect Building::GetBoundsToRefreshPathFinding() const {
    // The cells next to the footprint are refreshed too, since they are where FindPathToBuilding
    // may end.
    return GetBoundsOnGrid().Grown(1);
}

void Building::AddToMap(bool updatePathfinding) {
    // The grid changes before the paths are invalidated, and the event comes after both.
    // RemoveFromMap keeps the same order.
    GameGrid::AddBuilding(*this);
    if (updatePathfinding) {
        InvalidatePaths();
    }
    AddedToMapEvent.Fire();
}

void Building::RemoveFromMap(bool updatePathfinding) {
    GameGrid::RemoveBuilding(*this);
    if (updatePathfinding) {
        InvalidatePaths();
    }
    RemoveFromMapEvent.Fire();
}

void Building::InvalidatePaths() const {
    GamePathFinding::Instance().InvalidateBounds(GetBoundsToRefreshPathFinding());
}

std::optional<GridPath> Building::FindPathToBuilding(int fromGridX, int fromGridY, bool findClosestPath,
                                                     const std::vector<GridPosition>& gridPositionsExcluded) const {
    const GridRect bounds = GetBoundsOnGrid();
    // The goal is given by its two opposite corners. A 3 by 2 footprint at (4, 5) is reached
    // anywhere from (3, 4) to (7, 7).
    return GamePathFinding::Instance().FindPath({fromGridX, fromGridY}, {bounds.x - 1, bounds.y - 1},
                                                {bounds.XMax(), bounds.YMax()}, gridPositionsExcluded, findClosestPath);
}
