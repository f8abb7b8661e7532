#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "game/world/editing/EditingFrame.h"
#include "game/world/ground/GameMode.h"
#include "game/world/rooms/RoomWallState.h"

class BoxCollider;
class Room;
class RoomEditPanel;

/// The mode in which rooms are added, moved, resized and stashed, seen from above and with their walls down.
class ConstructionMode : public GameMode, public IEditingMode {
public:
    static constexpr std::string_view HUD_GROUP = "EditMode";

    RoomEditPanel* GetRoomEditPanel() const { return roomEditPanel; }
    void StartEditRoom(Room& room);
    /// An unconfirmed edit is cancelled.
    void RemoveEditPanel();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnExitMode() override;

private:
    void OnPress(bool down);
    void OnDrag() { dragged = true; }
    void OnClick();

    EditingFrame frame;
    Ref<RoomEditPanel> roomEditPanel;
    Ref<BoxCollider> cameraBoundary;
    Ref<BoxCollider> prevCameraBoundary;
    /// None until the mode has started.
    std::optional<RoomWallState> prevWallState;
    bool dragged = false;
};
