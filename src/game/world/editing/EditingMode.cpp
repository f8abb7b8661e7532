/*
 * Runs the life of one floating building: it is picked up or created, dragged about, and then
 * placed, put back or removed. Press, drag and click come in as separate operations, and a short
 * hold or a tap turns a standing building into the edited one. The StartEditBuilding overloads all
 * end in the one that takes a Building, and an edit is running for as long as editBuilding is set.
 * PlaceEditBuilding and RemoveEditBuilding end it, and a continuous placement starts the next copy
 * straight away.
 */
#include "game/world/editing/EditingMode.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

constexpr float CAMERA_FOCUS_SPEED = 15;
constexpr float CAMERA_FOCUS_MAX_TIME = 1;
constexpr float CAMERA_FOCUS_DISTANCE_THRESHOLD = 15;
constexpr float CAMERA_CENTER_VIEWPORT_X = 0.75f;
constexpr float CAMERA_CENTER_VIEWPORT_Y = 0.5f;
constexpr float EDIT_BUILDING_START_PRESS_TIME = 0.3f;
// Each direction is a quarter turn from the one before it. Ring depends on that order when it
// fills the cells between two neighbouring directions.
constexpr std::array<GridPosition, 4> GRID_POSITION_SEARCH_OFFSETS = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr int kSearchRadius = 5;
constexpr std::string_view kPlacementIndicator = "UI/Tutorial/PlacementIndicator";

/// The description itself, and then those that a building of it can be upgraded to.
std::vector<BuildingItemDescription*> LevelsFrom(BuildingItemDescription* description) {
    std::vector<BuildingItemDescription*> levels{description};
    const auto* functional = description->GetItemComponentDescription<FunctionalBuildingDescription>();
    // Without a functional description there are no further levels, and the list holds just the
    // description itself.
    for (const FunctionalBuildingDescription* next = functional ? functional->GetNextLevelDescription() : nullptr; next;
         next = next->GetNextLevelDescription()) {
        if (auto* building = As<BuildingItemDescription>(next->itemDescription)) {
            levels.push_back(building);
        }
    }
    return levels;
}

/// The cells at so many straight steps from the origin: the four on the axes, and then those between them.
std::vector<GridPosition> Ring(int radius, int startIndex) {
    // Radius 0 yields the origin four times, and a larger radius yields 4 * radius different
    // cells. For radius 2 and start index 0 these are (2,0), (0,2), (-2,0), (0,-2), then (1,1),
    // (-1,1), (-1,-1), (1,-1).
    const int count = std::ssize(GRID_POSITION_SEARCH_OFFSETS);
    const auto along = [&](int turn, int steps) {
        return GridPosition::From(GRID_POSITION_SEARCH_OFFSETS[(startIndex + turn) % count].ToVector() * steps);
    };
    std::vector<GridPosition> ring;
    for (int turn = 0; turn < count; ++turn) {
        ring.push_back(along(turn, radius));
    }
    for (int turn = 0; turn < count; ++turn) {
        for (int step = 1; step < radius; ++step) {
            ring.push_back(along(turn, radius - step) + along(turn + 1, step));
        }
    }
    return ring;
}

/// A row of copies goes on in the direction that it has taken.
int SearchIndexAfter(std::optional<GridPosition> previous, GridPosition placed) {
    // From (4,7) to (4,8) the difference is (0,1), which gives index 1. With no previous position
    // the difference is (0,0), which is not in the table, so the search starts at index 0.
    const auto found = std::ranges::find(GRID_POSITION_SEARCH_OFFSETS, placed - previous.value_or(placed));
    return found == GRID_POSITION_SEARCH_OFFSETS.end() ? 0
                                                       : static_cast<int>(found - GRID_POSITION_SEARCH_OFFSETS.begin());
}

}  // namespace

void EditingMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &EditingMode::OnPress);
    fields.Operation("OnDrag", &EditingMode::OnDrag);
    fields.Operation("OnClick", &EditingMode::OnClick);
}

void EditingMode::OnCreated() {
    frame.HideHud(HUD_GROUP);
}

void EditingMode::OnStarted() {
    frame.Show(EditingFrame::kRedBorder);
}

void EditingMode::OnExitMode() {
    // Stopped first, or a hold still counting down could begin an edit after the mode has ended.
    holdTimer.Stop();
    RemoveTargetPlacement();
    prevPlacedBuildingPosition.reset();
    // Leaving can still change the layout: a moved building that fits where it floats is committed
    // and journalled here.
    CancelEditBuilding();
    frame.Remove();
}

void EditingMode::StartEditBuilding(BuildingItemDescription* description, GridPosition gridPosition,
                                    BuildingFacing facing) {
    // First, so that the search can find the building that is floating now.
    CancelEditBuilding();
    const LayoutManager* layouts = LayoutManager::Instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    const std::vector<BuildingItemDescription*> levels = LevelsFrom(description);
    // Two separate loops, so that an owned building of any level that the layout lacks comes
    // before a stashed one of even the first level.
    for (const BuildingItemDescription* level : levels) {
        if (Item::BuildingItem* owned = layouts->FindBuildingItemWithMissingLayout(level, layouts->DisplayLayoutId())) {
            StartEditBuilding(owned, gridPosition, facing, false);
            return;
        }
    }
    for (const BuildingItemDescription* level : levels) {
        // Peeking leaves the item in the stash. It is taken out when the building is placed, so a
        // cancelled edit has nothing to put back.
        if (Item::BuildingItem* stashed = description->stateful ? player->PeekStashStatefulItem(level) : nullptr) {
            StartEditBuilding(stashed, gridPosition, facing, true);
            return;
        }
    }
    // A stash item without state needs no particular object: a fresh one is created, and the flag
    // makes its placement use up one from the stash instead of charging for it.
    const bool fromStash = !description->stateful && player->IsItemInStash(description->id);
    StartEditBuilding(description->CreateBuildingItem(), gridPosition, facing, fromStash);
}

void EditingMode::StartEditBuilding(Item::BuildingItem* item, GridPosition gridPosition, BuildingFacing facing,
                                    bool fromStash) {
    // First, because cancelling an edit of this same item takes its placement away.
    CancelEditBuilding();
    const int layoutId = LayoutManager::Instance()->DisplayLayoutId();
    // The item gets its placement before the player has confirmed it, and is marked accordingly.
    // Cancelling takes the placement out again through RemoveLayout.
    item->SetLayout(layoutId, gridPosition, facing);
    item->GetLayout(layoutId)->isUnconfirmed = true;
    StartEditBuilding(item->CreateBuilding(layoutId), true, fromStash);
}

void EditingMode::StartEditBuilding(Building* building, bool isNewBuilding, bool fromStash) {
    EditingFrame::PauseGameActions();
    CancelEditBuilding();
    isEditBuildingFromStash = fromStash;
    // A standing building gives up its place on the map while it floats, and PlaceEditBuilding
    // adds it again. A new one has not been added yet.
    if (!isNewBuilding && building->IsOwnedByCurrentlyViewedPlayer()) {
        building->RemoveFromMap(true);
    }
    editBuilding = building->Object()->Add<EditBuilding>();
    // Hands over a target that was set before the edit began. If another edit was running, the
    // cancel above has already cleared the target.
    editBuilding->targetPlacementGridPosition = targetPlacementGridPosition;
    editBuilding->isNewBuilding = isNewBuilding;
    if (!isNewBuilding) {
        BuildingPickedUpEvent.Fire(building);
    }
}

void EditingMode::StartDraggingEditBuilding() {
    if (editBuilding) {
        editBuilding->StartMoving();
        GameGround::Instance()->SetDragDisabled(true);
    }
}

void EditingMode::StopDraggingEditBuilding() {
    if (editBuilding) {
        editBuilding->StopMoving();
        GameGround::Instance()->SetDragDisabled(false);
    }
}

void EditingMode::OnPress(bool down) {
    // Both a press and a release end the countdown, so letting go within 0.3 seconds picks nothing
    // up.
    holdTimer.Stop();
    if (!down) {
        StopDraggingEditBuilding();
        return;
    }
    dragged = false;
    // Not exclusive with the check below. If the edited building and another lie under the
    // pointer, the edited one starts to move at once, while holding still long enough switches to
    // the other.
    if (Building* other = FindOtherBuildingUnderPointer()) {
        holdTimer = StartTask(CountdownToEditBuilding(other));
    }
    if (IsCurrentTouchOrMouseOverEditBuilding()) {
        StartDraggingEditBuilding();
    }
}

void EditingMode::OnDrag() {
    dragged = true;
    holdTimer.Stop();
}

void EditingMode::OnClick() {
    // While an edit is running, a tap on another building just draws attention to the buttons of
    // the edited one. Switching buildings takes a hold.
    Building* tapped = dragged ? nullptr : FindOtherBuildingUnderPointer();
    if (tapped && editBuilding) {
        editBuilding->BounceConfirmOrCancelButton();
    } else if (tapped) {
        StartEditBuilding(tapped, false, false);
    }
}

Building* EditingMode::FindOtherBuildingUnderPointer() const {
    // A set target ties the player to the building in hand, so no tap or hold may find another.
    if (IsTargetPlacementActive()) {
        return nullptr;
    }
    for (const SceneObject* hit : Utils::InputUtils::GetAllTouchOrMouseRaycastHitSceneObjects(Camera::Main())) {
        // The hit object may be a child of the building, hence the search through its parents. The
        // edited building is skipped, so one behind it can still be found.
        auto* building = hit->GetInParents<Building>();
        if (building && !building->IsBeingEdited() && building->IsEditable()) {
            return building;
        }
    }
    return nullptr;
}

Task EditingMode::CountdownToEditBuilding(Ref<Building> building) {
    co_await Seconds(EDIT_BUILDING_START_PRESS_TIME);
    // The building may have been destroyed during the wait.
    if (building) {
        StartEditBuilding(building, false, false);
        StartDraggingEditBuilding();
        // The pointer is still down after the hold. Counting it as a drag keeps the click on
        // release from acting on a building underneath.
        dragged = true;
    }
}

void EditingMode::CancelEditBuilding() {
    if (!editBuilding) {
        return;
    }
    StopDraggingEditBuilding();
    if (editBuilding->isNewBuilding) {
        // A new building exists in the layout through this placement alone. Nothing has been paid
        // or taken from the stash yet, so there is nothing else to undo.
        editBuilding->GetBuilding()->GetBuildingItem()->RemoveLayout(LayoutManager::Instance()->DisplayLayoutId());
        RemoveEditBuilding();
    } else if (IsEditBuildingPlaceable()) {
        // Committed first, because PlaceMovedEditBuilding journals the placement that the item
        // holds.
        editBuilding->CommitChanges();
        PlaceMovedEditBuilding(false);
    } else {
        editBuilding->RevertChanges();
        // Back at its old position nothing has changed, so this path places the building without a
        // journal entry.
        PlaceEditBuilding(false);
    }
}

void EditingMode::OnBuildingEditCancelButtonClick() {
    CancelEditBuilding();
    EditBuildingFinishedEvent.Fire(true);
}

void EditingMode::PlaceEditBuilding(bool continuous) {
    Building* building = editBuilding->GetBuilding();
    building->AddToMap(true);
    editBuilding->ShowPlacingEffects();
    if (!continuous) {
        FinishEditBuilding();
        return;
    }
    // Cleared before the next edit starts. Otherwise StartEditBuilding would cancel this one and,
    // as it is new, remove the building just placed.
    editBuilding->Remove();
    editBuilding = nullptr;

    BuildingItemDescription* description = building->GetBuildingItemDescription();
    const GridPosition placed = building->Position();
    // Worked out before the previous position is overwritten. After copies at (4,7) and (4,8) the
    // search starts towards +y; (4,8) itself is now taken, so (4,9) is the first neighbour tried.
    const int searchIndex = SearchIndexAfter(prevPlacedBuildingPosition, placed);
    prevPlacedBuildingPosition = placed;
    StartEditBuilding(description, FindPlaceableGridPositionForBuilding(*description, placed, searchIndex),
                      building->Facing());
}

void EditingMode::OnPlacedEditBuilding(bool continuous, bool isNew) {
    if (!continuous) {
        EditBuildingFinishedEvent.Fire(isNew);
    }
}

GridPosition EditingMode::FindPlaceableGridPositionForBuilding(const BuildingItemDescription& description,
                                                               GridPosition start, int searchStartIndex) {
    // Radius 0 tests the start itself, so a free start is returned unchanged. With up to 20 cells
    // at radius 5, a search that finds nothing makes 64 checks.
    for (int radius = 0; radius <= kSearchRadius; ++radius) {
        for (const GridPosition offset : Ring(radius, searchStartIndex)) {
            if (GameGrid::IsBoundsValidForBuilding({start + offset, description.Size()})) {
                return start + offset;
            }
        }
    }
    return start;
}

void EditingMode::RemoveEditBuilding() {
    // Fetched now, because FinishEditBuilding clears editBuilding and the object is still needed
    // for its destruction.
    SceneObject* object = editBuilding->Object();
    editBuilding->ShowRemovingEffects();
    FinishEditBuilding();
    // At once, so that a change of layout in this frame does not take it for a building that stands.
    DestroyNow(object);
}

void EditingMode::FinishEditBuilding() {
    // Takes away the editing component but not the building, so the same ending serves a placed
    // building and one about to be destroyed.
    editBuilding->Remove();
    editBuilding = nullptr;
    RemoveTargetPlacement();
    GameGround::Instance()->SetDragDisabled(false);
}

void EditingMode::SetTargetPlacement(GridPosition gridPosition, int sizeX, int sizeY) {
    targetPlacementGridPosition = gridPosition;
    if (editBuilding) {
        editBuilding->targetPlacementGridPosition = gridPosition;
        editBuilding->RefreshPlaceBuildingButton();
    }
    // One indicator is reused, so a further call moves and resizes it. The footprint's second side
    // runs along the world's z axis.
    if (!targetPlacement) {
        targetPlacement = Instantiate(kPlacementIndicator);
    }
    targetPlacement->SetPosition(GameGrid::ToWorldPosition(gridPosition));
    targetPlacement->SetLocalScale(Vec3(sizeX, 1, sizeY));
}

void EditingMode::RemoveTargetPlacement() {
    targetPlacementGridPosition.reset();
    Destroy(targetPlacement);
    targetPlacement = nullptr;
}

void EditingMode::CenterCamera() {
    MoveCamera* camera = GameGround::Instance()->GetMoveCamera();
    const auto seen = camera->GetGroundPointFromViewportPoint({CAMERA_CENTER_VIEWPORT_X, CAMERA_CENTER_VIEWPORT_Y});
    const auto centre = camera->GetFocusedGroundPoint();
    if (!seen || !centre) {
        return;
    }
    const Bounds land = ExpansionManager::Instance()->GetUnlockedBounds();
    const Vec3 point(seen->x, 0, seen->z);
    // Clamping gives the point of the land's bounds nearest to the one seen, or that point itself
    // if it lies inside.
    const Vec3 closest = glm::clamp(point, land.min, land.max);
    if (glm::distance(closest, point) < CAMERA_FOCUS_DISTANCE_THRESHOLD) {
        return;
    }
    // Keeps the offset between the screen's centre and the viewport point, so that the land ends
    // up under the latter. With land up to x = 40, a point seen at x = 60 and a centre at x = 50,
    // the distance is 20 and the camera goes to x = 30.
    const Vec3 target = closest + *centre - point;
    camera->CenterAndZoomWithSpeed(target.x, target.z, camera->CurrentZoomDistance(), CAMERA_FOCUS_SPEED,
                                   CAMERA_FOCUS_MAX_TIME);
}
