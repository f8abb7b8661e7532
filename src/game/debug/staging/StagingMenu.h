#pragma once

#include "engine/scene/Component.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/world/ground/GridPosition.h"

namespace MovieStudio {

class Room;
class Stage;

namespace Shared {
class BuildingPreview;
}

/// The developer's handles on a staged scene: drag the room's edges, repaint a cell of the floor, walk the building
/// preview along, and go back to the game.
class StagingMenu : public Component {
public:
    static constexpr std::string_view SCENE = "staging";

    void DeclareFields(Fields& fields) override;

    void OnWiden();
    void OnNarrow();
    void OnRepaint();
    void OnMovePreview();
    void OnBack();

    Ref<Stage> stage;
    Ref<Room> room;
    Ref<Shared::BuildingPreview> preview;
    /// The cell that a repaint changes, and the tiles it goes through.
    int paintX = 0;
    int paintY = 0;
    std::vector<int> paintTiles;

private:
    std::size_t painted = 0;
};

}  // namespace MovieStudio

/// Leaves the game for the staged scene.
class OpenStagingDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};
