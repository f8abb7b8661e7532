/*
 * Runs the edit of one floating building: it follows the pointer, turns, and shows which cells are
 * allowed. The cell and facing being tried live here, and UpdateTransform() only displays them.
 * CommitChanges() stores them in the building, while RevertChanges() reloads the stored ones. Each
 * change of cell or facing must be followed by a refresh of the outline and the ghosts, which are
 * both derived from the edited footprint. Remove() takes down all helpers and finally the
 * component itself.
 */
#include "game/world/editing/EditBuilding.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/templates/Template.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/components/Followers.h"
#include "game/foundation/geometry/Box3DInt.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/kinds/WallBuilding.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/editing/GhostManager.h"
#include "game/world/editing/menus/BuildingEditButtons.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr std::string_view kButtons = "UI/Editing/BuildingEditButtons";
constexpr std::string_view kButtonsAnchor = "EditAnchor";
constexpr std::string_view kRemoveEffect = "Effects/RemoveBuildingEffect";
constexpr std::string_view kHoverAnimation = "building_hover";
// Serves both as the cycle for turning and as the order in which the walls of a cell are tried.
// RotateBuilding() indexes it by enum value, so its order is tied to that of the enum.
constexpr BuildingFacing kFacings[] = {BuildingFacing::LEFT, BuildingFacing::UP, BuildingFacing::RIGHT,
                                       BuildingFacing::DOWN};

std::string_view OutlineTemplate(bool isValid, bool isOnWall) {
    if (isOnWall) {
        return isValid ? "UI/Editing/OutlineGreenWallBuilding" : "UI/Editing/OutlineRedWallBuilding";
    }
    return isValid ? "UI/Editing/OutlineGreen" : "UI/Editing/OutlineRed";
}

void PlaySound(Ptr<Sound> GameSounds::*sound, SceneObject* source) {
    // Silent when the sounds are not loaded or there is no object to play from, so callers may
    // pass a null source.
    if (const GameSounds* sounds = GameSounds::Instance(); sounds && source) {
        Utils::AudioUtils::PlayOneShot(source, sounds->*sound, AudioChannelType::Building);
    }
}

/// A wall's side as the neighbouring cell has it.
struct FarSide {
    // Both parameters are copied into the members first and flipped there in place, so the
    // caller's cell and facing stay as they were.
    FarSide(GridPosition nearCell, BuildingFacing nearFacing) : cell(nearCell), facing(nearFacing) {
        BuildingFacingUtils::FlipGridPositionAndFacing(cell, facing);
    }

    GridPosition cell;
    BuildingFacing facing;
};

/// The buttons hang from a point above the look, which does not hover with it.
void PlaceButtonsAnchor(const Building& building) {
    SceneObject* anchor = building.Object()->FindChild(kButtonsAnchor);
    if (!anchor) {
        anchor = SceneObject::Create(kButtonsAnchor, building.Object());
    }
    // Without content or a collider the height counts as 0, and the anchor rises by the footprint
    // alone. A footprint of 2 by 3 cells adds 0.25 * 5 = 1.25.
    const BoxCollider* box = building.Content() ? building.Content()->GetInChildren<BoxCollider>() : nullptr;
    const GridRect footprint = building.GetBoundsOnGrid();
    // Seen from above, the far corner of a wide building lies higher on the screen than its middle.
    constexpr float kRisePerCell = 0.25f;
    const float rise = kRisePerCell * static_cast<float>(footprint.width + footprint.height);
    anchor->SetLocalPosition({0, (box ? box->Size().y : 0) + rise, 0});
}

}  // namespace

void EditBuilding::OnCreated() {
    const Building* building = GetBuilding();
    wallBuilding = building->GetWallBuilding();
    // The edit starts from the stored placement, so committing without a change stores the same
    // values again.
    editingFacing = building->Facing();
    editingGridPosition = building->Position();
    if (building->Shadow() && GetBuildingItemDescription()->rotation) {
        auto* follower = building->Shadow()->Add<FollowRotation>();
        follower->targetTransform = building->Content();
        shadowFollowRotation = follower;
    }
}

void EditBuilding::OnStarted() {
    // StartMoving() may have been called before this runs, in which case the buttons must stay
    // hidden.
    if (state == EditBuildingState::Idle) {
        SetEditButtonsActive(true);
    }
    RefreshBaseOutline();
    // A new building was never standing, so it goes straight to hovering.
    if (!isNewBuilding) {
        GetBuilding()->PlayAnimation("building_lift");
    }
    GetBuilding()->QueueAnimation(kHoverAnimation);
    UpdateGhostManager();
    PlaySound(&GameSounds::buildingLift, Object());
}

void EditBuilding::OnFrame() {
    if (state == EditBuildingState::Moving) {
        TryPlaceBuildingAtMousePosition();
    }
    // The turn happens on release, once per press however long the key is held. The flag remembers
    // a press seen by this component, so letting go of a key that was already down before the edit
    // does nothing. A press and release within one frame still turns the building.
    isRotateKeyDown = isRotateKeyDown || Input::KeyWentDown(Key::Space);
    if (isRotateKeyDown && !Input::IsKeyHeld(Key::Space)) {
        isRotateKeyDown = false;
        RotateBuilding();
    }
}

BuildingItemDescription* EditBuilding::GetBuildingItemDescription() const {
    return GetBuilding()->GetBuildingItemDescription();
}

GridRect EditBuilding::GetEditingBoundsOnGrid() const {
    return GetBuilding()->GetBoundsOnGrid(editingFacing, editingGridPosition);
}

void EditBuilding::StartMoving() {
    state = EditBuildingState::Moving;
    SetEditButtonsActive(false);
}

void EditBuilding::StopMoving() {
    state = EditBuildingState::Idle;
    SetEditButtonsActive(true);
    // With a fixed target the building jumps there wherever it was dropped. If it is there
    // already, the call changes nothing.
    if (targetPlacementGridPosition) {
        PlaceBuildingAtGridPosition(*targetPlacementGridPosition);
    }
}

void EditBuilding::SetEditButtonsActive(bool active) {
    if (editButtons) {
        // The buttons are made the first time they are needed. Hiding them before that does
        // nothing.
        editButtons->SetActive(active);
    } else if (active) {
        // The anchor has to exist first, since the buttons are attached to it by name.
        PlaceButtonsAnchor(*GetBuilding());
        const SceneObject* made = Menus::CreateIngameUI(kButtons, Object(), kButtonsAnchor);
        editButtons = made ? made->Get<BuildingEditButtons>() : nullptr;
    }
}

void EditBuilding::TryPlaceBuildingAtMousePosition() {
    // When the pointer hits no ground, the building stays on its last cell.
    if (const std::optional<Vec3> point = GameCamera::GetEditingPointerOnGround()) {
        PlaceBuildingAtPosition(*point);
    }
}

bool EditBuilding::PlaceBuildingAtPosition(Vec3 worldPosition) {
    return PlaceBuildingAtGridPosition(GameGrid::FromWorldPosition(worldPosition));
}

bool EditBuilding::PlaceBuildingAtGridPosition(GridPosition cell) {
    // While moving, this is called every frame. Stopping here limits the rebuilding of outline and
    // ghosts to actual changes of cell.
    if (cell == editingGridPosition) {
        return false;
    }
    // The facing is settled before the transform and the outline are updated, since both use it.
    editingFacing = GetAdjustedFacing(cell, editingFacing);
    editingGridPosition = cell;
    GetBuilding()->UpdateTransform(cell, editingFacing);
    RefreshBaseOutline();
    UpdateGhostManager();
    return true;
}

BuildingFacing EditBuilding::GetAdjustedFacing(GridPosition cell, BuildingFacing facing) const {
    // The current facing is kept if the cell has a wall there. Otherwise the first side with a
    // wall is taken, in the order LEFT, UP, RIGHT, DOWN. A cell without walls changes nothing, and
    // the outline then shows the spot as invalid unless it is the target.
    if (!wallBuilding || GameGrid::HasWall(cell, facing)) {
        return facing;
    }
    const auto* side = std::ranges::find_if(kFacings, [&](BuildingFacing it) { return GameGrid::HasWall(cell, it); });
    return side == std::end(kFacings) ? facing : *side;
}

// The next index wraps around: value 3 gives (3 + 1) % 4 = 0, which is LEFT. A stored -2 becomes
// 4294967295 after the step and gives index 3, where signed arithmetic would give -1 and read
// outside the array. A wall building may be turned to a side without a wall; the facing is not
// adjusted here.
void EditBuilding::RotateBuilding(std::optional<BuildingFacing> facing) {
    // Unsigned, since the record may have given any number.
    editingFacing = facing.value_or(kFacings[(static_cast<unsigned>(editingFacing) + 1) % std::size(kFacings)]);
    Building* building = GetBuilding();
    building->UpdateTransform(editingGridPosition, editingFacing);
    UpdateGhostManager();
    building->PlayAnimation("building_rotate");
    building->QueueAnimation(kHoverAnimation);
    RefreshBaseOutline();
    // The facing takes part in IsPlaceable() for wall buildings, so the confirm button may have to
    // change.
    RefreshPlaceBuildingButton();
    PlaySound(&GameSounds::buildingRotate, Object());
}

bool EditBuilding::IsPlaceable() const {
    // With a target only the cell counts; neither the facing nor the ground is checked.
    if (targetPlacementGridPosition) {
        return editingGridPosition == targetPlacementGridPosition;
    }
    // The room of the building's own cell is the reference for the whole footprint, so a building
    // cannot stretch over two rooms.
    const IRoom* room = GameGrid::GetRoom(editingGridPosition);
    const auto isValid = [&](GridPosition cell) { return IsValidNearSide(cell, room); };
    return std::ranges::all_of(GetEditingBoundsOnGrid().GetGridPositions(), isValid) && IsFarSideFree();
}

bool EditBuilding::IsValidNearSide(GridPosition cell, const IRoom* room) const {
    if (wallBuilding) {
        return IsValidWallBuildingPosition(cell, editingFacing, room);
    }
    return GameGrid::IsGridPositionValidForBuilding(cell, nullptr, GetBuildingItemDescription()->groundLayer) &&
           GameGrid::GetRoom(cell) == room;
}

bool EditBuilding::IsValidWallBuildingPosition(GridPosition cell, BuildingFacing facing, const IRoom* room) const {
    return GameGrid::IsGridPositionValidForWallBuilding(*wallBuilding, cell, facing) &&
           GameGrid::HasWall(cell, facing) && GameGrid::GetRoom(cell) == room;
}

bool EditBuilding::IsFarSideFree() const {
    if (!wallBuilding || !wallBuilding->IsDoubleSided()) {
        return true;
    }
    // The far side normally lies in another room, so its cells are compared with the cell behind
    // the building's own one and not with the near room.
    const IRoom* room = GameGrid::GetRoom(FarSide(editingGridPosition, editingFacing).cell);
    return std::ranges::all_of(GetEditingBoundsOnGrid().GetGridPositions(), [&](GridPosition cell) {
        const FarSide far(cell, editingFacing);
        return GameGrid::IsGridPositionValidForWallBuilding(*wallBuilding, far.cell, far.facing) &&
               GameGrid::GetRoom(far.cell) == room;
    });
}

std::vector<EditBuilding::OutlineCell> EditBuilding::GetOutlineCells() const {
    // An unset target equals no cell, so this is false without one. On the target all cells are
    // shown as valid, as in IsPlaceable().
    const bool onTarget = editingGridPosition == targetPlacementGridPosition;
    const IRoom* room = GameGrid::GetRoom(editingGridPosition);
    std::vector<OutlineCell> cells;
    for (const GridPosition cell : GetEditingBoundsOnGrid().GetGridPositions()) {
        // Each cell is judged by itself, so that only the offending ones turn red, although one of
        // them is enough to prevent placing.
        cells.push_back({cell, editingFacing, onTarget || IsValidNearSide(cell, room)});
        if (wallBuilding && wallBuilding->IsDoubleSided()) {
            const IRoom* farRoom = GameGrid::GetRoom(FarSide(editingGridPosition, editingFacing).cell);
            const FarSide far(cell, editingFacing);
            cells.push_back(
                {far.cell, far.facing, onTarget || IsValidWallBuildingPosition(far.cell, far.facing, farRoom)});
        }
    }
    return cells;
}

void EditBuilding::RefreshBaseOutline() {
    if (!outlineParent) {
        outlineParent = SceneObject::Create("outlines", Object());
        outlineParent->Add<RetainRotation>();
    }
    // The parent hangs under the building, so its rotation is cleared before the outlines are set
    // to world positions.
    outlineParent->SetEuler({});
    // Existing outlines are reused by name. If four cells were green and one turns red, three
    // green outlines are kept, a red one is made, and the fourth green one is left in the pool and
    // destroyed.
    std::vector<SceneObject*> pool = outlineParent->Children();
    for (const OutlineCell& cell : GetOutlineCells()) {
        const std::string_view name = OutlineTemplate(cell.isValid, wallBuilding != nullptr);
        const auto spare = std::ranges::find(pool, name, &SceneObject::Name);
        SceneObject* outline = spare == pool.end() ? Instantiate(name, outlineParent) : *spare;
        // Taken out of the pool, so that no two cells get the same outline and the cleanup below
        // spares it.
        std::erase(pool, outline);
        // The search above compares names with template names, so a fresh instance must carry the
        // name of its template.
        outline->SetName(name);
        outline->SetPosition(GameGrid::ToWorldPosition(cell.position, outline->Position().y));
        // A facing from the record may be a number without a name, and no angle is requested for
        // that.
        if (wallBuilding && HasEnumName(cell.facing)) {
            outline->Child(0)->SetEuler({0, BuildingFacingUtils::GetAngle(cell.facing), 0});
        }
    }
    // Destroyed at once, so that IsRayOverOutlines() and the next refresh do not find them among
    // the children.
    for (SceneObject* unused : pool) {
        DestroyNow(unused);
    }
}

void EditBuilding::HideBaseOutline() {
    DestroyNow(outlineParent.Get());
}

bool EditBuilding::IsRayOverOutlines(const Ray& ray) const {
    return outlineParent && std::ranges::any_of(outlineParent->Children(), [&](const SceneObject* outline) {
               auto* collider = outline->GetInChildren<BoxCollider>();
               return collider && collider->Cast(ray, Camera::Main()->FarClip());
           });
}

void EditBuilding::UpdateGhostManager() {
    Box3DInt footprint = GetEditingBoundsOnGrid().ToBox3DInt();
    footprint.height = 0;
    // The filter excludes the building itself, which stands on the very footprint in focus.
    GhostManager::Instance().FocusOn(Object(), footprint, [&](const SceneObject& other) { return &other != Object(); });
}

void EditBuilding::CommitChanges() {
    Building* building = GetBuilding();
    // The transform needs no update, because it already shows these values.
    building->SetFacing(editingFacing);
    building->SetPosition(editingGridPosition);
    building->GetBuildingItemLayout()->isUnconfirmed = false;
}

void EditBuilding::RevertChanges() {
    Building* building = GetBuilding();
    // The fields are reset together with the transform. Otherwise the next turn or move would
    // continue from the abandoned placement.
    editingGridPosition = building->Position();
    editingFacing = building->Facing();
    building->UpdateTransform();
}

void EditBuilding::ShowPlacingEffects() {
    // It plays the sound too.
    GetBuilding()->ShowPlacingEffects();
}

void EditBuilding::ShowRemovingEffects() {
    // The sound comes from the effect's object. If no effect was made, PlaySound() does nothing.
    PlaySound(&GameSounds::buildingCancel, GetBuilding()->CreateEffect(kRemoveEffect));
}

void EditBuilding::Remove() {
    // Hidden first, because Destroy() below need not take effect immediately, unlike DestroyNow().
    SetEditButtonsActive(false);
    HideBaseOutline();
    GhostManager::Instance().Restore();
    Destroy(shadowFollowRotation);
    // Must stay ahead of the last statement: once the component is destroyed, its members may not
    // be touched.
    Destroy(editButtons ? editButtons->Object() : nullptr);
    // At once, so that the building no longer counts as being edited.
    DestroyNow(this);
}

void EditBuilding::RefreshPlaceBuildingButton() {
    if (editButtons) {
        editButtons->RefreshButton();
    }
}

SceneObject* EditBuilding::FindBuildingEditOKButton() const {
    return editButtons ? editButtons->ConfirmButton()->Object() : nullptr;
}

void EditBuilding::BounceConfirmOrCancelButton() {
    if (editButtons) {
        editButtons->BounceConfirmOrCancelButton(Object()->Position());
    }
}
