#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/debug/staging/StagingInterfaces.h"
#include "game/world/rooms/IRoom.h"
#include "game/world/rooms/RoomItemLayout.h"

class IBuilding;

namespace MovieStudio {

/// A room of a staged scene: walls, wallpapers and floor tiles, laid out by the game's own room code. Its saved form
/// is its place, its size, `wallpaperKeys` and its tiles.
class Room : public Component, public IRoom, public Shared::IMovable, public Shared::IScalable {
public:
    static constexpr int DEFAULT_TILE_ID = 250512;

    /// id × 10 + facing × 2 + side.
    static int WallpaperKey(int wallpaperId, BuildingFacing facing, RoomWallSide side);
    static RoomWallpaper FromWallpaperKey(int key);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Validate();

    // IRoom.
    SceneObject* GetSceneObject() const override { return Object(); }
    RoomItemLayout* GetLayout() const override;
    GridRect LayoutBounds() const override;
    int DefaultTileId() const override { return DEFAULT_TILE_ID; }
    GridPosition Position() const override;
    void SetPosition(GridPosition cell) override;
    Vec2Int Size() const override { return _size; }
    void SetSize(Vec2Int value) override;

    // The author's handles.
    GridPosition position() const override { return Position(); }
    /// The room's buildings move with it.
    void setPosition(GridPosition cell) override;
    Vec2Int size() const override { return _size; }
    void setSize(Vec2Int value);
    void Scale(GridPosition delta, Vec3 direction) override;
    void UpdateBuildings(GridPosition delta, Vec3 direction);

    const std::vector<RoomWallpaper>& wallpapers();
    void setWallpapers(std::vector<RoomWallpaper> value);
    void SetWallpaper(BuildingFacing facing, RoomWallSide side, int wallpaperId);
    const std::vector<int>& wallpaperKeysList() const { return wallpaperKeys; }

    /// Those inside the room, and the wall buildings set into its walls.
    std::vector<IBuilding*> Buildings() const;
    std::vector<IBuilding*> WallBuildings(BuildingFacing facing) const;
    void AddBuilding(IBuilding* building);
    void RemoveBuilding(IBuilding* building);

    void Refresh();

    Event<> OnChanged;
    Event<Room*> OnDestroyedEvent;
    bool dirty = false;

private:
    void Subscribe();
    void TearDown();
    void ResetLayout();
    void PruneBuildings();
    void RefreshBuildingWalls(const IBuilding& building);
    void RefreshWallState();
    void OnWallStateChange(RoomWallState state);
    bool onGrid = false;

    Vec2Int _size{0, 0};
    std::vector<int> wallpaperKeys;
    std::optional<std::vector<RoomWallpaper>> wallpaperCache;
    std::vector<Ref<IBuilding>> buildings;
    mutable Ptr<RoomItemLayout> _layout;
};

}  // namespace MovieStudio
