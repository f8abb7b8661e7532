/*
 * Drives the buttons and drag handles of the room edit panel. A handle turns pointer movement into
 * a grid corner each frame, and the move and resize handles pass that on to the panel, which
 * decides whether the room may change. The add buttons choose between unstashing, buying and an
 * inactive state, and both clicks that add a room end in the same panel call. The confirm buttons
 * show whether they take taps and, for a purchase, the price.
 */
#include "game/world/rooms/construction/RoomEditControls.h"

#include <fmt/format.h>

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/rooms/IRoomExtension.h"
#include "game/world/rooms/RoomItemDescription.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/RoomEditPanel.h"

namespace {

// In cells, and applied to width and height alike.
constexpr int kSmallestSide = 2;

const RoomItemDescription& RoomKind() {
    return RoomManager::Instance()->GetRoomItemDescription();
}

}  // namespace

void ConstructionModeMenuElement::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &ConstructionModeMenuElement::OnPress);
}

RoomEditPanel& ConstructionModeMenuElement::GetRoomEditPanel() const {
    return *Object()->GetInParents<RoomEditPanel>();
}

void ConstructionModeMenuElement::OnPress(bool down) {
    const Room* room = GetRoomEditPanel().GetRoom();
    const std::optional<Vec3> pointer = GameCamera::GetMousePositionOnGround();
    if (down && room && pointer) {
        const GridPosition corner = OnGrabbed(IRoomExtension::GetViewBounds(*room));
        // Keeps the distance from the pointer to the middle of the corner's cell, so the room does
        // not jump when grabbed. If the pointer is 0.3 short of that middle along x, the offset is
        // 0.3, and adding it each frame leads back to the cell.
        moveOffset = GameGrid::ToWorldPosition(corner, 0.0f) + Vec3(0.5f, 0, 0.5f) - *pointer;
        moving = true;
    } else if (std::exchange(moving, false) && room) {
        OnReleased();
    }
}

void ConstructionModeMenuElement::OnFrame() {
    // A frame in which the pointer misses the ground is skipped, and the drag goes on with the
    // next one that hits.
    if (const std::optional<Vec3> pointer = moving ? GameCamera::GetMousePositionOnGround() : std::nullopt) {
        OnCarried(GameGrid::FromWorldPosition(*pointer + moveOffset));
    }
}

void RoomMoveButton::OnCarried(GridPosition corner) {
    GetRoomEditPanel().TryMoveRoom(corner);
}

void RoomResizeButton::DeclareFields(Fields& fields) {
    ConstructionModeMenuElement::DeclareFields(fields);
    fields.Add("facing", facing);
}

GridPosition RoomResizeButton::OnGrabbed(const GridRect& roomBounds) {
    // Kept so that OnReleased can undo the whole drag, not just its last step.
    prevRoomBounds = roomBounds;
    return {facing == BuildingFacing::RIGHT ? roomBounds.XMax() : roomBounds.x,
            facing == BuildingFacing::UP ? roomBounds.YMax() : roomBounds.y};
}

void RoomResizeButton::OnCarried(GridPosition corner) {
    using enum BuildingFacing;
    const GridRect now = IRoomExtension::GetViewBounds(*GetRoomEditPanel().GetRoom());
    // Only the edge this handle faces follows the pointer, and the other three stay where the room
    // has them now. With x 2 and XMax 6, a RIGHT handle carried to 8 gives low 2 and high 8, a
    // width of 6.
    const GridPosition low{facing == LEFT ? corner.x : now.x, facing == DOWN ? corner.y : now.y};
    const GridPosition high{facing == RIGHT ? corner.x : now.XMax(), facing == UP ? corner.y : now.YMax()};
    const GridRect wanted(low, (high - low).ToVector());
    // Also stops an edge from being pulled past the opposite one. With XMax 6, a LEFT handle at 5
    // leaves a width of 1 and at 7 a width of -1, and the room keeps its last size for both.
    if (wanted.width >= kSmallestSide && wanted.height >= kSmallestSide) {
        GetRoomEditPanel().TryResizeRoom(wanted);
    }
}

void RoomResizeButton::OnReleased() {
    // Checked on release only, so a resize may pass through sizes that leave buildings outside. If
    // it ends on one, the room returns to its bounds from the grab and the player sees why.
    if (GetRoomEditPanel().HasInvalidMovingBuildingOutsideRoom()) {
        GetRoomEditPanel().TryResizeRoom(prevRoomBounds);
        UIController::Instance()->CreateMenu("UI/Editing/ResizeRoomErrorMenu");
    }
}

void AddRoomButtons::DeclareFields(Fields& fields) {
    fields.Add("inactiveRoomButton", inactiveRoomButton);
    fields.Add("unstashRoomButton", unstashRoomButton);
    fields.Add("buyRoomButton", buyRoomButton);
}

void AddRoomButtons::OnEnabled() {
    const RoomManager* rooms = RoomManager::Instance();
    const bool hasSpare =
        rooms->HasRoomInStash() || rooms->FindRoomItemWithoutLayout(LayoutManager::Instance()->DisplayLayoutId());
    const bool mayBuy = !hasSpare && RoomKind().AreRequirementsSatisfied();
    unstashRoomButton->SetActive(hasSpare);
    buyRoomButton->SetActive(mayBuy);
    // Exactly one of the three buttons is active: with no spare and unmet requirements, it is this
    // one.
    inactiveRoomButton->SetActive(!hasSpare && !mayBuy);
}

void AddRoomButton::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
}

void AddRoomButton::RefreshCount() {
    const RoomManager* rooms = RoomManager::Instance();
    // Rooms now listed against the limit at the local player's level, such as 2/5.
    countLabel->SetText(fmt::format("{}/{}", rooms->Rooms().size(), rooms->GetMaxRoomCount()));
}

void UnstashRoomButton::DeclareFields(Fields& fields) {
    AddRoomButton::DeclareFields(fields);
    fields.Operation("OnClick", &UnstashRoomButton::OnClick);
}

void UnstashRoomButton::OnClick() {
    Object()->GetInParents<RoomEditPanel>()->OnAddRoomButtonClick();
}

void BuyRoomButton::DeclareFields(Fields& fields) {
    AddRoomButton::DeclareFields(fields);
    fields.Add("costLabel", costLabel);
    fields.Add("costIconContainer", costIconContainer);
    fields.Operation("OnClick", &BuyRoomButton::OnClick);
}

void BuyRoomButton::OnEnabled() {
    AddRoomButton::OnEnabled();
    MenuUtils::SetPrice(&RoomKind(), costIconContainer, costLabel);
}

void BuyRoomButton::OnClick() {
    const CostGroupDescription* cost = RoomKind().Cost();
    // No price is taken here. The click only starts adding a room, as the unstash button does, and
    // a player who is short is sent to a menu for what is missing. Without a cost the click does
    // nothing.
    if (cost && cost->CanAfford(*MainController::GetLocalPlayer())) {
        Object()->GetInParents<RoomEditPanel>()->OnAddRoomButtonClick();
    } else if (cost) {
        cost->GotoFirstNotEnoughMenu(nullptr);
    }
}

void ConfirmMoveRoomButton::DeclareFields(Fields& fields) {
    fields.Add("activeBg", activeBg);
    fields.Add("inactiveBg", inactiveBg);
}

void ConfirmMoveRoomButton::SetTakesTaps(bool value) {
    activeBg->SetActive(value);
    inactiveBg->SetActive(!value);
    // The backgrounds only show the state, and switching the collider is what stops or admits
    // taps.
    Object()->GetInChildren<BoxCollider>()->SetEnabled(value);
}

void ConfirmBuyRoomButton::DeclareFields(Fields& fields) {
    ConfirmMoveRoomButton::DeclareFields(fields);
    fields.Add("costLabel", costLabel);
    fields.Add("costIconContainer", costIconContainer);
}

void ConfirmBuyRoomButton::OnEnabled() {
    // Set each time the button is enabled, so the label follows the description's current price.
    MenuUtils::SetPrice(&RoomKind(), costIconContainer, costLabel);
}
