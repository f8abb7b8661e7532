#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/rooms/IRoom.h"
#include "game/world/rooms/RoomWallState.h"

class WallpaperItemDescription;
struct RoomWallpaper;

/// The geometry of any room. Cells are the world's unless they are called local; look-ups give null for none.
namespace IRoomExtension {

// Layout and size.

void UpdateFromLayout(IRoom& room);
/// Fits the tiles and the number of segments. The caller then sets the position and the size.
void Resize(IRoom& room, Vec2Int newSize, GridPosition tileOffset);
/// A tile keeps its cell when the offset is the old position less the new one. New cells get the default tile.
void ResizeTiles(IRoom& room, Vec2Int newSize, GridPosition tileOffset);
void ResizeWalls(IRoom& room, Vec2Int wallDelta);
void InitializeWalls(IRoom& room);
/// At the end of that wall, unless an index is given.
RoomWall* CreateWall(IRoom& room, BuildingFacing facing, std::optional<std::size_t> index = {});
void DestroyWall(IRoom& room, RoomWall& wall);
void DestroyWalls(IRoom& room, BuildingFacing facing, int count);

// Walls.

void RefreshAllWalls(IRoom& room);
/// That of the door or window in this stretch of the wall, or else the plain one.
std::string GetWallPrefab(const IRoom& room, GridPosition localPosition, BuildingFacing facing);
void RefreshWallPrefab(const IRoom& room, RoomWall& wall);
void RefreshWall(const IRoom& room, GridPosition position, BuildingFacing facing);
bool IsValidWallLocalPositionForFacing(const IRoom& room, GridPosition localPosition, BuildingFacing facing);
bool IsValidWallPositionForFacing(const IRoom& room, GridPosition position, BuildingFacing facing);
/// These two take the wall as either of its cells sees it.
RoomWall* FindRoomWall(const IRoom& room, GridPosition position, BuildingFacing facing);
bool HasWall(const IRoom& room, GridPosition position, BuildingFacing facing);
IRoom* FindAdjacentRoom(const IRoom& room, const RoomWall& wall);
std::vector<BuildingFacing> GetWallFacings(const IRoom& room, GridPosition position);
std::optional<BuildingFacing> FindWallSide(const IRoom& room, GridPosition position);
/// The band of cells along the inside of a wall.
GridRect GetWallBounds(const IRoom& room, BuildingFacing facing, int width);

// Which walls stand.

void RefreshWallState(const IRoom& room, RoomWallState state = RoomWallStateManager::State());
void RefreshWallState(const IRoom& room, RoomWall& wall);
void SetWallVisibility(const IRoom& room, bool topVisible);
/// Only the walls whose inside faces the camera stand, and none between two rooms.
void SetWallStateDynamic(const IRoom& room);

// Wallpapers. These change what is shown, and store nothing.

const RoomWallpaper* GetWallpaper(const IRoom& room, BuildingFacing facing, RoomWallSide side);
/// Null bares the wall.
void SetWallpaper(const IRoom& room, const WallpaperItemDescription* wallpaper, BuildingFacing facing,
                  RoomWallSide side);
void RefreshWallpaper(const IRoom& room, BuildingFacing facing, RoomWallSide side);
void RefreshAllWallpaper(const IRoom& room);

// Cells and points.

GridRect GetViewBounds(const IRoom& room);
Rect GetViewLocalRect(const IRoom& room);
bool ContainsGridPosition(const IRoom& room, GridPosition position);
bool ContainsGridPosition(const IRoom& room, const GridRect& area);
bool ContainsPoint(const IRoom& room, Vec3 point);
GridPosition GetClosestGridPositionInRoom(const IRoom& room, GridPosition position);
/// 0 stands for the room's default tile.
void UpdateTile(IRoom& room, GridPosition position, int tileId);
void Move(IRoom& room, GridPosition delta);
bool CanExpand(const IRoom& room, GridPosition deltaPosition, Vec2Int deltaSize);
bool CanExpand(const IRoom& room, Vec2Int deltaSize);
/// By one cell.
bool CanExpand(const IRoom& room, BuildingFacing facing);
bool CanExpand(const IRoom& room, int delta, Vec3 direction);

}  // namespace IRoomExtension
