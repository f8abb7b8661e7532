/*
 * Takes one room at a time through an edit, from StartEdit or OnAddRoomButtonClick to FinishEdit.
 * A room that already stands is lifted off the grid with its buildings, and every change is
 * followed by RefreshAfterChange; confirming, cancelling or deleting then ends in FinishEdit,
 * which puts back what is left. An added room has no lifted buildings, and is applied, bought or
 * removed again. The steps share room, isAddingRoom and movingBuildings, and isAddingRoom is set
 * only together with room.
 */
#include "game/world/rooms/construction/RoomEditPanel.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomItem.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/RoomEditControls.h"

void RoomEditPanel::DeclareFields(Fields& fields) {
    fields.Add("moveButton", moveButton);
    fields.Add("resizeUpButton", resizeUpButton);
    fields.Add("resizeDownButton", resizeDownButton);
    fields.Add("resizeLeftButton", resizeLeftButton);
    fields.Add("resizeRightButton", resizeRightButton);
    fields.Add("addRoomButton", addRoomButton);
    fields.Add("buyRoomOptions", buyRoomOptions);
    fields.Add("unstashRoomOptions", unstashRoomOptions);
    fields.Add("moveRoomOptions", moveRoomOptions);
    fields.Operation("OnResizeConfirmButtonClick", &RoomEditPanel::OnResizeConfirmButtonClick);
    fields.Operation("OnResizeCancelButtonClick", &RoomEditPanel::OnResizeCancelButtonClick);
    fields.Operation("OnDeleteRoomButtonClick", &RoomEditPanel::OnDeleteRoomButtonClick);
}

void RoomEditPanel::OnDisabled() {
    // Cancelling reaches for both managers, so it is skipped once play has ended or either is
    // gone.
    if (MainController::IsPlaying() && RoomManager::Instance() && FloorTileManager::Instance()) {
        OnResizeCancelButtonClick();
    }
}

bool RoomEditPanel::IsBuyingRoom() const {
    // isAddingRoom is tested first, since room may be null when it is false.
    return isAddingRoom && !room->baseItem->Owner() && !RoomManager::Instance()->HasRoomInStash();
}

// Leaves out buildings destroyed during the edit, and returns a copy, so that callers may destroy
// buildings while they loop over it.
std::vector<Building*> RoomEditPanel::MovingBuildings() const {
    std::vector<Building*> living;
    for (const Ref<Building>& building : movingBuildings) {
        if (building) {
            living.push_back(building);
        }
    }
    return living;
}

// Beginning.

void RoomEditPanel::StartEdit(Room& edited, bool isAdding) {
    if (&edited == GetRoom()) {
        return;
    }
    // Adding a room cancels the open edit even where it could be confirmed. Both branches leave
    // movingBuildings empty for the next edit.
    if (IsEditing() && !isAdding && IsValidRoomPosition()) {
        OnResizeConfirmButtonClick();
    } else {
        OnResizeCancelButtonClick();
    }

    room = &edited;
    isAddingRoom = isAdding;
    roomTileGridPositionOffset = {};
    // Needs room and isAddingRoom to be set, and must come before RefreshAfterChange, which looks
    // at which options are active.
    SetButtonsActive(true);
    if (!isAdding) {
        for (Building* building : edited.GetBuildingsInRoom()) {
            movingBuildings.emplace_back(building);
            building->RemoveFromMap(false);
        }
        GameGrid::RemoveRoom(edited);
        // The view still has its old place here, so this covers the ground that the room leaves.
        // FinishEdit does the same for the place where it ends.
        RefreshPathFindingForRoom(edited);
    }
    RefreshAfterChange();
}

void RoomEditPanel::OnAddRoomButtonClick() {
    RoomManager* rooms = RoomManager::Instance();
    const std::optional<Vec3> centre = GameCamera::GetViewportPointOnGround(Vec2(0.5f));
    if (rooms->HasMaxRooms() || !centre) {
        return;
    }
    const int layoutId = LayoutManager::Instance()->DisplayLayoutId();
    // A room item without a place in this layout is used up before a new one is made.
    Ptr<Item::RoomItem> item = rooms->FindRoomItemWithoutLayout(layoutId);
    if (!item) {
        item = rooms->GetRoomItemDescription().CreateRoomItem();
    }
    item->CreateDefaultLayout(layoutId, GameGrid::FromWorldPosition(*centre)).isUnconfirmed = true;
    Room* added = item->CreateRoom(layoutId);
    rooms->AddRoom(*added);
    StartEdit(*added, true);
}

// Ending.

void RoomEditPanel::OnResizeConfirmButtonClick() {
    if (!IsEditing() || !IsValidRoomPosition()) {
        return;
    }
    if (!isAddingRoom) {
        ApplyMove();
    } else if (!IsBuyingRoom()) {
        room->ApplyNewRoom();
    } else if (!room->BuyNewRoom()) {
        TryCancelAddRoom();
        return;
    }
    FinishEdit();
}

void RoomEditPanel::ApplyMove() {
    std::vector<Item::BuildingItem*> moved;
    for (Building* building : MovingBuildings()) {
        // Dragging changes only where a building is shown, and Position() keeps the placed cell
        // until here. One placed at (4, 2) and shown at (6, 2) is stored and passed on, while one
        // that has not moved is left out.
        if (const GridPosition spot = building->GetGridPositionFromWorldPosition(); spot != building->Position()) {
            building->SetPosition(spot);
            moved.push_back(building->GetBuildingItem());
        }
    }
    room->ApplyViewChanges(moved);
}

void RoomEditPanel::OnResizeCancelButtonClick() {
    if (!IsEditing() || TryCancelAddRoom()) {
        return;
    }
    // Buildings and room go back to their stored places before FinishEdit, which puts the room on
    // the grid and refreshes the paths by its view bounds.
    for (Building* building : MovingBuildings()) {
        building->UpdateTransform();
    }
    IRoomExtension::UpdateFromLayout(*room);
    IRoomExtension::SetWallVisibility(*room, false);
    FloorTileManager::Instance()->RefreshTiles();
    FinishEdit();
}

// True means that an added room has been removed and the edit finished, so callers have nothing
// left to do.
bool RoomEditPanel::TryCancelAddRoom() {
    if (!isAddingRoom) {
        return false;
    }
    room->GetRoomItem()->RemoveLayout(room->GetLayout()->layoutId);
    RemoveRoom();
    return true;
}

void RoomEditPanel::OnDeleteRoomButtonClick() {
    if (!TryCancelAddRoom()) {
        auto* question = UIController::Instance()->CreateMenu<ConfirmMenu>("UI/Editing/DeleteRoomConfirmMenu");
        question->Show(Bind(this, &RoomEditPanel::OnDeleteRoomConfirm));
    }
}

void RoomEditPanel::OnDeleteRoomConfirm(bool confirm) {
    // The answer comes later, from the menu, and the edit may have ended by then.
    if (!confirm || !IsEditing()) {
        return;
    }
    std::vector<Item::BuildingItem*> removed;
    for (Building* building : MovingBuildings()) {
        if (building->GetBuildingItemDescription()->permanent) {
            // A permanent building returns to its stored spot and outlives the room. It stays in
            // movingBuildings, so FinishEdit puts it back on the map.
            building->UpdateTransform();
        } else {
            removed.push_back(building->GetBuildingItem());
            DestroyNow(building->Object());
        }
    }
    room->GetRoomItem()->RemoveRoom(room->GetLayout()->layoutId, removed);
    RemoveRoom();
}

void RoomEditPanel::RemoveRoom() {
    RoomManager::Instance()->RemoveRoom(*room);
    Destroy(room->Object());
    // Cleared so that FinishEdit does not put the removed room back on the grid.
    room = nullptr;
    FloorTileManager::Instance()->RefreshTiles();
    FinishEdit();
}

void RoomEditPanel::FinishEdit() {
    isAddingRoom = false;
    SetButtonsActive(false);
    // Each mends its own paths, since it may have been left outside the room.
    for (Building* building : MovingBuildings()) {
        building->AddToMap(true);
    }
    movingBuildings.clear();
    if (room) {
        GameGrid::AddRoom(*room);
        RefreshPathFindingForRoom(*room);
        IRoomExtension::RefreshAllWalls(*room);
        room = nullptr;
    }
    Destroy(invalidTileContainer);
    invalidTileContainer = nullptr;
}

// What is shown.

void RoomEditPanel::SetButtonsActive(bool isEditing) {
    // While editing, exactly one of the three option groups shows: buying, unstashing or moving.
    // isEditing is tested first, because room may be null when it is false.
    const bool isBuying = isEditing && IsBuyingRoom();
    addRoomButton->SetActive(!isEditing);
    buyRoomOptions->SetActive(isBuying);
    unstashRoomOptions->SetActive(isEditing && isAddingRoom && !isBuying);
    moveRoomOptions->SetActive(isEditing && !isAddingRoom);
    for (UIFollow* handle : {moveButton, resizeUpButton, resizeDownButton, resizeLeftButton, resizeRightButton}) {
        handle->SetActive(isEditing);
    }
}

void RoomEditPanel::RefreshAfterChange() {
    FloorTileManager::Instance()->RefreshTiles();
    RefreshFollowOffsets();
    RefreshInvalidTiles();
    RefreshConfirmMoveButton();
}

void RoomEditPanel::RefreshConfirmMoveButton() {
    const bool isValid = IsValidRoomPosition();
    for (const SceneObject* options : {buyRoomOptions, unstashRoomOptions, moveRoomOptions}) {
        if (options->IsActiveSelf()) {
            options->GetInChildren<ConfirmMoveRoomButton>()->SetTakesTaps(isValid);
        }
    }
}

void RoomEditPanel::RefreshFollowOffsets() {
    const Vec2 size = IRoomExtension::GetViewLocalRect(*room).Size();
    // The shares count from the room's low corner. For a size of 6 by 4, the move handle sits at
    // (3, 0, 2) and the right one at (6, 0, 2).
    const auto attach = [&](UIFollow* handle, float shareX, float shareY) {
        handle->SetOffset({size.x * shareX, 0, size.y * shareY});
        handle->SetTarget(room->Object());
    };
    attach(moveButton, 0.5f, 0.5f);
    attach(resizeUpButton, 0.5f, 1);
    attach(resizeDownButton, 0.5f, 0);
    attach(resizeLeftButton, 0, 0.5f);
    attach(resizeRightButton, 1, 0.5f);
}

void RoomEditPanel::RefreshInvalidTiles() {
    if (!invalidTileContainer) {
        invalidTileContainer = SceneObject::Create("InvalidTiles");
    }
    // Outlines are reused from the last change. With five of them and two bad cells now, children
    // 0 and 1 are moved, and the child at index 2 is destroyed three times over.
    int used = 0;
    for (const GridPosition cell : IRoomExtension::GetViewBounds(*room).GetGridPositions()) {
        if (IsValidRoomPositionAtTile(cell)) {
            continue;
        }
        if (used == invalidTileContainer->ChildCount()) {
            Instantiate("UI/Editing/OutlineRed", invalidTileContainer);
        }
        SceneObject* outline = invalidTileContainer->Child(used++);
        outline->SetPosition(GameGrid::ToWorldPosition(cell, outline->Position().y));
    }
    // The count must fall at once for this loop to end, hence DestroyNow and not Destroy.
    while (invalidTileContainer->ChildCount() > used) {
        DestroyNow(invalidTileContainer->Child(used));
    }
}

void RoomEditPanel::RefreshPathFindingForRoom(const Room& changed) {
    // The margin of one takes in the cells just beyond the walls, whose paths the room also
    // affects.
    GamePathFinding::Instance().InvalidateBounds(IRoomExtension::GetViewBounds(changed).Grown(1));
}
