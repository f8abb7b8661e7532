/*
 * Keeps a staged room's size, floor tiles, wallpapers and buildings in step with the game grid.
 * Most edits only store their value and set `dirty`; the next OnFrame then runs Refresh, which
 * takes the room off the grid, rebuilds its layout, prunes buildings and puts it back. The list of
 * buildings is fed by the grid's added and removed events, which Validate subscribes to and
 * TearDown gives up. `onGrid` records whether the grid currently holds the room, so that it is
 * removed only after it was added.
 */
#include "game/debug/staging/StagingRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomWallState.h"

namespace MovieStudio {

namespace {

constexpr int kKeysPerWallpaper = 10;
constexpr int kSides = 2;

bool HasGrid() {
    return GameGrid::Instance() != nullptr;
}

}  // namespace

// Packs a wallpaper into one integer, which is how the fields store it. Wallpaper 12 with facing
// value 3 and side value 1 gives 12 * 10 + 3 * 2 + 1 = 127. Facing and side together must stay
// below 10, or they would spill into the id.
int Room::WallpaperKey(int wallpaperId, BuildingFacing facing, RoomWallSide side) {
    return wallpaperId * kKeysPerWallpaper + static_cast<int>(facing) * kSides + static_cast<int>(side);
}

// Undoes WallpaperKey: 127 gives id 12, then 7 / 2 = 3 for the facing and 127 % 2 = 1 for the
// side. The side can be read from the whole key because 10 is even.
RoomWallpaper Room::FromWallpaperKey(int key) {
    return {.wallpaperId = key / kKeysPerWallpaper,
            .facing = static_cast<BuildingFacing>(key % kKeysPerWallpaper / kSides),
            .side = static_cast<RoomWallSide>(key % kSides)};
}

void Room::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("width", _size.x);
    fields.Add("depth", _size.y);
    fields.Add("wallpaperKeys", wallpaperKeys);
    fields.Add("tileIds", tileIds);
}

void Room::OnCreated() {
    Validate();
}

void Room::Validate() {
    // Only a room without any tile ids is filled, one id a cell, so a 4 by 3 room gets 12 and
    // authored tiles are left alone.
    if (tileIds.empty() && _size.x > 0 && _size.y > 0) {
        tileIds.assign(static_cast<std::size_t>(_size.x) * _size.y, DEFAULT_TILE_ID);
    }
    // The left wall stands for all of them: if it is empty, the walls are taken as not yet
    // initialised.
    if (Walls(BuildingFacing::LEFT).empty() && _size.x > 0) {
        IRoomExtension::InitializeWalls(*this);
    }
    Subscribe();
    dirty = true;
}

void Room::Subscribe() {
    // Clearing first lets Validate run repeatedly without registering a handler twice. It also
    // takes the room off the grid, and the `dirty` that Validate sets brings it back.
    TearDown();
    RoomWallStateManager::OnWallStateChange().Subscribe(this, &Room::OnWallStateChange);
    GameCamera::OnCameraRotated().Subscribe(this, &Room::RefreshWallState);
    if (HasGrid()) {
        GameGrid::OnBuildingAdded().Subscribe(this, &Room::AddBuilding);
        GameGrid::OnBuildingRemoved().Subscribe(this, &Room::RemoveBuilding);
    }
}

void Room::TearDown() {
    RoomWallStateManager::OnWallStateChange().Unsubscribe(this, &Room::OnWallStateChange);
    GameCamera::OnCameraRotated().Unsubscribe(this, &Room::RefreshWallState);
    if (HasGrid()) {
        GameGrid::OnBuildingAdded().Unsubscribe(this, &Room::AddBuilding);
        GameGrid::OnBuildingRemoved().Unsubscribe(this, &Room::RemoveBuilding);
        if (onGrid) {
            GameGrid::RemoveRoom(*this);
        }
    }
    onGrid = false;
}

void Room::OnDestroyed() {
    TearDown();
    OnDestroyedEvent.Fire(this);
}

void Room::OnWallStateChange(RoomWallState) {
    RefreshWallState();
}

void Room::RefreshWallState() {
    IRoomExtension::RefreshWallState(*this);
}

RoomItemLayout* Room::GetLayout() const {
    if (!_layout) {
        // The pointer must be set before ResetLayout runs, because that calls GetLayout itself and
        // would otherwise recurse without end.
        _layout = Make<RoomItemLayout>();
        const_cast<Room*>(this)->ResetLayout();
    }
    return _layout;
}

GridRect Room::LayoutBounds() const {
    return GetLayout()->GetBounds();
}

void Room::ResetLayout() {
    RoomItemLayout& layout = *GetLayout();
    layout.gridPosition = Position();
    layout.size = _size;
    layout.tileGrid.SetTileIds(tileIds);
    layout.wallpapers = wallpapers();
}

GridPosition Room::Position() const {
    // SetPosition writes the cell's world position without this half-unit shift, so the two have
    // to be changed together if the mapping ever changes.
    return GameGrid::FromWorldPosition(Object()->Position() + Vec3(0.5f, 0, 0.5f));
}

// Moves the room alone; setPosition below also carries its buildings along.
void Room::SetPosition(GridPosition cell) {
    Object()->SetPosition(GameGrid::ToWorldPosition(cell, 0.0f));
    dirty = true;
}

void Room::setPosition(GridPosition cell) {
    const GridPosition delta = cell - Position();
    if (delta == GridPosition::Zero()) {
        return;
    }
    // The list is copied before anything moves, so changes to `buildings` during the moves cannot
    // disturb the loop.
    const std::vector<IBuilding*> moved = Buildings();
    SetPosition(cell);
    for (IBuilding* building : moved) {
        building->SetPosition(building->Position() + delta);
    }
}

void Room::SetSize(Vec2Int value) {
    _size = value;
    dirty = true;
}

void Room::setSize(Vec2Int value) {
    if (_size.x == 0) {
        IRoomExtension::Resize(*this, value, GridPosition::Zero());
    }
    _size = value;
    dirty = true;
}

// Drags one edge by `delta`, with `direction` pointing out of the room through that edge. Pulling
// the left edge two cells outwards is delta.x = -2 with direction.x = -1: a width of 4 becomes 4 +
// 2 = 6 and the origin moves by -2. Pushing the right edge in by two changes the width to 2 and
// leaves the origin alone.
void Room::Scale(GridPosition delta, Vec3 direction) {
    const Vec2Int newSize(_size.x + static_cast<int>(direction.x * static_cast<float>(delta.x)),
                          _size.y + static_cast<int>(direction.z * static_cast<float>(delta.y)));
    // A drag that would leave less than one cell either way is dropped before anything has
    // changed.
    if (newSize.x < 1 || newSize.y < 1) {
        return;
    }
    GridPosition originMove = GridPosition::Zero();
    if ((delta.x != 0 && direction.x < 0) || (delta.y != 0 && direction.z < 0)) {
        // The opposite edge stays where it is.
        originMove = {static_cast<int>(direction.x * static_cast<float>(-delta.x)),
                      static_cast<int>(direction.z * static_cast<float>(-delta.y))};
    }
    // This has to come before the resize, since the buildings on the dragged wall are looked up
    // against the room's present walls.
    UpdateBuildings(delta, direction);
    IRoomExtension::Resize(*this, newSize, GridPosition::Zero() - originMove);
    Object()->SetPosition(GameGrid::ToWorldPosition(Position() + originMove, 0.0f));
    _size = newSize;
    dirty = true;
}

void Room::UpdateBuildings(GridPosition delta, Vec3 direction) {
    const BuildingFacing dragged = BuildingFacingUtils::GetFacing(delta, direction);
    for (IBuilding* building : WallBuildings(dragged)) {
        building->SetPosition(building->Position() + delta);
    }
}

std::vector<IBuilding*> Room::Buildings() const {
    std::vector<IBuilding*> alive;
    for (const Ref<IBuilding>& building : buildings) {
        if (building) {
            alive.push_back(building.Get());
        }
    }
    return alive;
}

std::vector<IBuilding*> Room::WallBuildings(BuildingFacing facing) const {
    const GridRect wall = IRoomExtension::GetWallBounds(*this, facing, 1);
    std::vector<IBuilding*> found;
    for (IBuilding* building : Buildings()) {
        if (!building->IsWallBuilding()) {
            continue;
        }
        GridPosition cell = building->Position();
        BuildingFacing across = building->Facing();
        // A wall building may be recorded from either side of its wall. Its own cell and facing
        // are tested first, because the flip below overwrites both; the second test then uses the
        // cell and facing seen from the other side.
        const bool inside = across == facing && wall.Contains(cell);
        BuildingFacingUtils::FlipGridPositionAndFacing(cell, across);
        if (inside || (across == facing && wall.Contains(cell))) {
            found.push_back(building);
        }
    }
    return found;
}

void Room::AddBuilding(IBuilding* building) {
    if (!building) {
        return;
    }
    // This happens before the room decides whether to keep the building, so a double-sided one
    // next door still updates the wall it shares.
    RefreshBuildingWalls(*building);
    GridPosition cell = building->Position();
    bool keeps = IRoomExtension::ContainsGridPosition(*this, cell);
    if (!keeps && building->IsWallBuilding()) {
        const GridPosition own = cell;
        BuildingFacing facing = building->Facing();
        BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
        // A wall building standing just outside is kept only if its own cell belongs to no room;
        // between two rooms it goes to the one it stands in.
        keeps = IRoomExtension::ContainsGridPosition(*this, cell) && !GameGrid::GetRoom(own);
    }
    const bool listed = std::ranges::any_of(
        buildings, [building](const Ref<IBuilding>& kept) { return kept && kept.Get() == building; });
    if (keeps && !listed) {
        buildings.emplace_back(building);
    }
}

void Room::RemoveBuilding(IBuilding* building) {
    if (!building) {
        return;
    }
    // Refs that have gone null are swept out along with the building.
    std::erase_if(buildings, [building](const Ref<IBuilding>& kept) { return !kept || kept.Get() == building; });
    RefreshBuildingWalls(*building);
}

void Room::RefreshBuildingWalls(const IBuilding& building) {
    if (!building.IsDoubleSidedWallBuilding() || _size.x == 0) {
        return;
    }
    for (GridPosition cell : building.BoundsOnGrid().GetGridPositions()) {
        // Read anew for each cell, because the flip may have turned it for the cell before.
        BuildingFacing facing = building.Facing();
        if (!IRoomExtension::ContainsGridPosition(*this, cell)) {
            BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
        }
        if (IRoomExtension::ContainsGridPosition(*this, cell)) {
            IRoomExtension::RefreshWall(*this, cell, facing);
        }
    }
}

const std::vector<RoomWallpaper>& Room::wallpapers() {
    // The optional tells a cache not yet built from an empty one, so a room without wallpapers is
    // decoded only once.
    if (!wallpaperCache) {
        wallpaperCache.emplace();
        for (const int key : wallpaperKeys) {
            wallpaperCache->push_back(FromWallpaperKey(key));
        }
    }
    return *wallpaperCache;
}

void Room::setWallpapers(std::vector<RoomWallpaper> value) {
    wallpaperKeys.clear();
    for (const RoomWallpaper& wallpaper : value) {
        wallpaperKeys.push_back(WallpaperKey(wallpaper.wallpaperId, wallpaper.facing, wallpaper.side));
    }
    wallpaperCache = std::move(value);
    dirty = true;
}

void Room::SetWallpaper(BuildingFacing facing, RoomWallSide side, int wallpaperId) {
    // Called for its effect: the cache must exist before it is dereferenced below, and must be
    // built before the keys change, or the new wallpaper would end up in it twice.
    wallpapers();
    // Old entries for the same facing and side go from both lists, so each side of a wall has at
    // most one wallpaper after this.
    std::erase_if(wallpaperKeys, [&](int key) {
        const RoomWallpaper old = FromWallpaperKey(key);
        return old.facing == facing && old.side == side;
    });
    std::erase_if(*wallpaperCache, [&](const RoomWallpaper& old) { return old.facing == facing && old.side == side; });
    wallpaperKeys.push_back(WallpaperKey(wallpaperId, facing, side));
    wallpaperCache->push_back({.wallpaperId = wallpaperId, .facing = facing, .side = side});
    GetLayout()->wallpapers = *wallpaperCache;
    IRoomExtension::RefreshWallpaper(*this, facing, side);
    dirty = true;
}

void Room::PruneBuildings() {
    const GridRect bounds = IRoomExtension::GetViewBounds(*this);
    // Buildings returns a copy, which lets RemoveBuilding erase from the real list during the
    // loop. It runs before the destruction because it still reads the building's cells.
    for (IBuilding* building : Buildings()) {
        // The whole footprint has to fit, so a 2 by 2 building with one column past the edge goes.
        // Wall buildings are spared, since they may rightly stand on the outer side.
        if (!bounds.Contains(building->BoundsOnGrid()) && !building->IsWallBuilding()) {
            RemoveBuilding(building);
            Shared::MovieStudioUtils::SafeDestroyImmediate(building->GetSceneObject());
        }
    }
}

void Room::OnFrame() {
    if (dirty) {
        Refresh();
    }
}

void Room::Refresh() {
    // Returning with `dirty` still set means the refresh is tried again each frame until there is
    // a grid.
    if (!HasGrid()) {
        return;
    }
    // The room leaves the grid while its layout still describes the place where it was added;
    // ResetLayout overwrites that.
    if (onGrid) {
        GameGrid::RemoveRoom(*this);
        onGrid = false;
    }
    ResetLayout();
    PruneBuildings();
    OnChanged.Fire();
    // Cleared after the event, so a listener that sets the flag while handling it does not cause
    // another refresh.
    dirty = false;
    // A room without area stays off the grid, and `onGrid` stays false for TearDown.
    if (_size.x > 0 && _size.y > 0) {
        GameGrid::AddRoom(*this);
        onGrid = true;
        IRoomExtension::RefreshAllWalls(*this);
        RefreshWallState();
    }
}

}  // namespace MovieStudio
