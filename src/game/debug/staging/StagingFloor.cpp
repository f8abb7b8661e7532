/*
 * Draws the floor tiles that lie outside the rooms from a saved list of codes, each holding a cell
 * and a tile id. Painting changes the list, or the room's own tiles where a room covers the cell,
 * and sets `dirty`; the next OnFrame redraws everything once. Rooms coming or going set the flag
 * too. Nothing is drawn until the grid exists and the floor has subscribed to its events.
 */
#include "game/debug/staging/StagingFloor.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/IRoomExtension.h"

namespace MovieStudio {

namespace {

GridPosition CellOf(int code) {
    return FloorTileHandler::DecodeTilePosition(code).first;
}

}  // namespace

void Floor::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("tileOffsetY", tileOffsetY);
    fields.Add("tileIds", _tileIds);
}

void Floor::OnCreated() {
    SetUp();
}

void Floor::SetUp() {
    subscribed = GameGrid::Instance() != nullptr;
    if (!subscribed) {
        return;
    }
    // Unsubscribing first keeps a repeated call from leaving two subscriptions.
    GameGrid::OnRoomAdded().Unsubscribe(this, &Floor::OnRoomsChanged);
    GameGrid::OnRoomRemoved().Unsubscribe(this, &Floor::OnRoomsChanged);
    GameGrid::OnRoomAdded().Subscribe(this, &Floor::OnRoomsChanged);
    GameGrid::OnRoomRemoved().Subscribe(this, &Floor::OnRoomsChanged);
    // Rooms added before the subscription raised no event here, so the first drawing has to be
    // asked for.
    dirty = true;
}

void Floor::OnDestroyed() {
    if (GameGrid::Instance()) {
        GameGrid::OnRoomAdded().Unsubscribe(this, &Floor::OnRoomsChanged);
        GameGrid::OnRoomRemoved().Unsubscribe(this, &Floor::OnRoomsChanged);
    }
}

void Floor::OnRoomsChanged(IRoom*) {
    dirty = true;
}

FloorTileHandler& Floor::tileHandler() {
    if (!_tileHandler) {
        // Tile objects left under the root by an earlier handler are destroyed first, or they
        // would be drawn along with the new ones.
        while (SceneObject* old = Shared::MovieStudioUtils::FindTagged(*Object()->Root(), FLOOR_TAG)) {
            Shared::MovieStudioUtils::SafeDestroyImmediate(old);
        }
        SceneObject* tiles = SceneObject::Create("_floorTiles", Object());
        tiles->SetTag(FLOOR_TAG);
        Shared::MovieStudioUtils::DisableGameObject(tiles, false, true);
        container = tiles;
        // `tileOffsetY` is read only here, so a later change does not reach an existing handler.
        _tileHandler.emplace(tiles, tileOffsetY);
    }
    return *_tileHandler;
}

const FloorTileHandler::TileIds& Floor::tileMap() {
    // Equal counts are taken to mean that the map is current, so a change that keeps the count
    // must also be written to the map. If two codes name the same cell, the later one wins.
    if (tileIdCache.size() != _tileIds.size()) {
        tileIdCache.clear();
        for (const int code : _tileIds) {
            const auto [cell, tileId] = FloorTileHandler::DecodeTilePosition(code);
            tileIdCache[cell] = tileId;
        }
    }
    return tileIdCache;
}

void Floor::OnFrame() {
    if (!subscribed) {
        // The stage beside it makes the grid.
        SetUp();
    }
    if (!dirty || !subscribed) {
        return;
    }
    // tileHandler() also sets `container`, so it has to run before the next line uses it.
    tileHandler().RefreshTiles(tileMap(), {}, GameGrid::GetRooms());
    Shared::MovieStudioUtils::DisableGameObject(container, false, true);
    dirty = false;
}

void Floor::SetTile(GridPosition cell, int tileId) {
    if (IRoom* room = GameGrid::GetRoom(cell)) {
        IRoomExtension::UpdateTile(*room, cell, tileId);
        dirty = true;
        return;
    }
    UpdateTile(cell, tileId);
}

void Floor::UpdateTile(GridPosition cell, int tileId) {
    // Repainting one of three cells goes like this: the list drops to two codes, tileMap() sees
    // two against three and rebuilds, then the new code and map entry bring both back to three.
    std::erase_if(_tileIds, [cell](int code) { return CellOf(code) == cell; });
    // The map follows at once: a repainted cell keeps the count, and would otherwise still show its old tile.
    tileMap();
    // Still needed when the counts happen to agree. With codes for A, B and B the map holds two
    // cells; removing A leaves two codes, so no rebuild happens and A would stay.
    tileIdCache.erase(cell);
    if (tileId != 0) {
        _tileIds.push_back(FloorTileHandler::EncodeTilePosition(cell, tileId));
        tileIdCache[cell] = tileId;
    }
    dirty = true;
}

}  // namespace MovieStudio
