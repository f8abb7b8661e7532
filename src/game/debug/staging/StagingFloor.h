#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/editing/tiles/FloorTileHandler.h"

class IRoom;

namespace MovieStudio {

/// The floor tiles of a staged scene outside its rooms. The codes of `_tileIds` are what is saved; the rest is drawn
/// from them.
class Floor : public Component {
public:
    static constexpr std::string_view FLOOR_TAG = "MovieStudio::Floor";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// A cell that a room covers takes the tile into the room's own list; tile 0 gives the room's default tile.
    void SetTile(GridPosition cell, int tileId);
    /// Outside the rooms: tile 0 clears the cell.
    void UpdateTile(GridPosition cell, int tileId);

    const std::vector<int>& tileIds() const { return _tileIds; }
    const FloorTileHandler::TileIds& tileMap();
    FloorTileHandler& tileHandler();

    bool dirty = false;
    float tileOffsetY = -0.01f;

private:
    void SetUp();
    void OnRoomsChanged(IRoom* room);

    std::vector<int> _tileIds;
    FloorTileHandler::TileIds tileIdCache;
    std::optional<FloorTileHandler> _tileHandler;
    Ref<SceneObject> container;
    bool subscribed = false;
};

}  // namespace MovieStudio
