#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Handles.h"
#include "game/world/ground/GridPosition.h"

class FloorTileItemDescription;
class IRoom;
class SceneObject;

/// Keeps one object for each tiled cell. The renderer merges them by itself once they lie still.
class FloorTileHandler {
public:
    using TileIds = std::unordered_map<GridPosition, int>;

    FloorTileHandler() = default;
    FloorTileHandler(SceneObject* container, float tileOffsetY) : container(container), tileOffsetY(tileOffsetY) {}

    /// 0 for a bare cell.
    int ShownTileId(GridPosition cell) const;

    void PlaceTileAt(GridPosition cell, const FloorTileItemDescription& description);
    void RemoveTileAt(GridPosition cell);
    /// An id that names no floor tile shows none.
    void RefreshTile(GridPosition cell, int tileId);
    /// Rooms lie over the expansions' tiles, and those over the global ones. All other cells are cleared.
    void RefreshTiles(const TileIds& globalTiles, const TileIds& expansionTiles, const std::vector<IRoom*>& rooms);
    void RemoveAllTiles();

    /// A cell from 0 to 99 each way and its tile, in one number.
    static int EncodeTilePosition(GridPosition cell, int tileId);
    static std::pair<GridPosition, int> DecodeTilePosition(int key);

private:
    struct FloorTile {
        int descriptionId;
        Ref<SceneObject> object;
    };

    Ref<SceneObject> container;
    float tileOffsetY = 0;
    std::unordered_map<GridPosition, FloorTile> tiles;
};
