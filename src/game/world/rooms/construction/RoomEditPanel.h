#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/world/buildings/BuildingFacing.h"
#include "game/world/ground/GridRect.h"

class Building;
class Room;
class UIFollow;

/// Runs the edit of one room. The room and its buildings are off the grid meanwhile, and return on every way out.
/// Nothing is journalled until the edit is confirmed or the room is stashed.
class RoomEditPanel : public Component {
public:
    /// Null while none is being edited.
    Room* GetRoom() const { return room; }
    bool IsEditing() const { return GetRoom() != nullptr; }
    /// A room that the player owns, or has in his stash, is added without payment.
    bool IsBuyingRoom() const;

    /// An open edit is confirmed first if it can be, and else cancelled.
    void StartEdit(Room& edited, bool isAdding);
    /// Puts a room in the middle of the screen.
    void OnAddRoomButtonClick();

    /// Both are false when nothing would change. The room need not fit there.
    bool TryMoveRoom(GridPosition gridPosition);
    bool TryResizeRoom(const GridRect& bounds);

    bool IsValidRoomPosition() const;
    bool IsValidRoomPositionAtTile(GridPosition cell) const;
    /// Whether shrinking has left a building outside that cannot stand there.
    bool HasInvalidMovingBuildingOutsideRoom() const;

    void OnResizeConfirmButtonClick();
    void OnResizeCancelButtonClick();
    void OnDeleteRoomButtonClick();
    void OnDeleteRoomConfirm(bool confirm);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { SetButtonsActive(false); }
    void OnDisabled() override;

private:
    std::vector<Building*> MovingBuildings() const;
    bool IsBuildingInMovingRoom(const Building& building) const;
    bool IsWallBuildingOnRoomSide(const Building& building, BuildingFacing side) const;
    bool HasWallBuildingClash(GridPosition cell) const;
    void CarryWallBuildings(const GridRect& from, const GridRect& to);
    void MoveWallBuildings(BuildingFacing wallFacing, GridPosition delta);
    void AdjustWallBuildingPositions(BuildingFacing side, const GridRect& newBounds, bool reversed);

    void ApplyMove();
    bool TryCancelAddRoom();
    void RemoveRoom();
    void FinishEdit();

    void SetButtonsActive(bool isEditing);
    void RefreshAfterChange();
    void RefreshConfirmMoveButton();
    void RefreshFollowOffsets();
    void RefreshInvalidTiles();
    static void RefreshPathFindingForRoom(const Room& changed);

    Ref<UIFollow> moveButton;
    Ref<UIFollow> resizeUpButton;
    Ref<UIFollow> resizeDownButton;
    Ref<UIFollow> resizeLeftButton;
    Ref<UIFollow> resizeRightButton;
    Ref<SceneObject> addRoomButton;
    Ref<SceneObject> buyRoomOptions;
    Ref<SceneObject> unstashRoomOptions;
    Ref<SceneObject> moveRoomOptions;

    Ref<Room> room;
    bool isAddingRoom = false;
    std::vector<Ref<Building>> movingBuildings;
    /// How far resizing has moved the lowest cell back. Moves do not count.
    GridPosition roomTileGridPositionOffset;
    Ref<SceneObject> invalidTileContainer;
};
