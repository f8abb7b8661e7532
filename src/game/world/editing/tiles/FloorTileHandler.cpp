/*
 * Holds a map from cells to tile objects and changes it until it matches the ids asked for.
 * RefreshTiles merges the sources into one wanted id for each cell, RefreshTile skips cells that
 * already match, and PlaceTileAt and RemoveTileAt change object and map entry together. Two static
 * methods pack a cell and its tile into one int and unpack it.
 */
#include "game/world/editing/tiles/FloorTileHandler.h"

#include <cstdint>

#include "engine/templates/Template.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/rooms/IRoomExtension.h"

namespace {

constexpr int FLOORTILE_ID_OFFSET = 250000;
constexpr int ENCODE_TILEID_OFFSET = 10000;
constexpr int ENCODE_X_OFFSET = 100;

}  // namespace

int FloorTileHandler::ShownTileId(GridPosition cell) const {
    const auto found = tiles.find(cell);
    return found == tiles.end() ? 0 : found->second.descriptionId;
}

void FloorTileHandler::PlaceTileAt(GridPosition cell, const FloorTileItemDescription& description) {
    if (ShownTileId(cell) == description.id) {
        return;
    }
    // The old entry must go first, because emplace leaves an existing key as it is. An eraser, or
    // a prefab that yields no object, then leaves the cell without an entry, which ShownTileId
    // reports as 0.
    RemoveTileAt(cell);
    if (SceneObject* tile = description.isEraser ? nullptr : Instantiate(description.prefab, container)) {
        tile->SetLocalPosition(Vec3(cell.x, tileOffsetY, cell.y));
        tiles.emplace(cell, FloorTile{description.id, tile});
    }
}

void FloorTileHandler::RemoveTileAt(GridPosition cell) {
    if (const auto removed = tiles.extract(cell)) {
        DestroyNow(removed.mapped().object.Get());
    }
}

void FloorTileHandler::RefreshTile(GridPosition cell, int tileId) {
    if (tileId == ShownTileId(cell)) {
        return;
    }
    if (const auto* description = DescriptionDatabase::FindDescription<FloorTileItemDescription>(tileId)) {
        PlaceTileAt(cell, *description);
    } else {
        RemoveTileAt(cell);
    }
}

void FloorTileHandler::RefreshTiles(const TileIds& globalTiles, const TileIds& expansionTiles,
                                    const std::vector<IRoom*>& rooms) {
    TileIds wanted = expansionTiles;
    // insert skips cells that are already present, so even an expansion's 0 wins over a global
    // tile.
    wanted.insert(globalTiles.begin(), globalTiles.end());
    for (const auto& [cell, tile] : tiles) {
        // Cells shown now but named by no source get 0, so that the last loop clears them.
        wanted.try_emplace(cell, 0);
    }
    for (const IRoom* room : rooms) {
        const std::vector<GridPosition> cells = IRoomExtension::GetViewBounds(*room).GetGridPositions();
        // Ids pair with cells by index. If a room has fewer ids than cells, the remaining cells
        // keep what was wanted beneath them.
        for (std::size_t index = 0; index < cells.size() && index < room->tileIds.size(); ++index) {
            wanted[cells[index]] = room->tileIds[index];
        }
    }
    for (const auto& [cell, tileId] : wanted) {
        RefreshTile(cell, tileId);
    }
}

void FloorTileHandler::RemoveAllTiles() {
    while (!tiles.empty()) {
        RemoveTileAt(tiles.begin()->first);
    }
}

int FloorTileHandler::EncodeTilePosition(GridPosition cell, int tileId) {
    // Cell (12, 34) with tile 250007 gives 34 + 12 * 100 + 7 * 10000 = 71234. Decoding takes 1234
    // as the place, so 12 and 34, and 7 + 250000 as the tile.
    const std::int64_t kind = tileId == 0 ? 0 : std::int64_t{tileId} - FLOORTILE_ID_OFFSET;
    return static_cast<int>(cell.y + std::int64_t{cell.x} * ENCODE_X_OFFSET + kind * ENCODE_TILEID_OFFSET);
}

std::pair<GridPosition, int> FloorTileHandler::DecodeTilePosition(int key) {
    const int place = key % ENCODE_TILEID_OFFSET;
    return {{place / ENCODE_X_OFFSET, place % ENCODE_X_OFFSET}, key / ENCODE_TILEID_OFFSET + FLOORTILE_ID_OFFSET};
}
