#include "game/world/editing/ReplaceBuildingMode.h"

#include "engine/templates/Fields.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/ground/GameGround.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

constexpr std::string_view kInstruction = "UI/ArcadeMachine/ReplaceBuildingInstruction";

}  // namespace

void ReplaceBuildingMode::DeclareFields(Fields& fields) {
    fields.Operation("OnPress", &ReplaceBuildingMode::OnPress);
}

void ReplaceBuildingMode::OnCreated() {
    frame.HideHud(HUD_GROUP_NAME);
}

void ReplaceBuildingMode::OnStarted() {
    frame.Show(EditingFrame::kRedBorder);
    instruction = UIController::Instance()->CreateUI(kInstruction);
}

void ReplaceBuildingMode::StartEditBuilding(Building* building, Item::BuildingItem* replacedItem) {
    EditingFrame::PauseGameActions();
    itemToRestore = replacedItem;
    editBuilding = building->Object()->Add<EditBuilding>();
    editBuilding->isNewBuilding = true;
}

void ReplaceBuildingMode::OnPress(bool down) {
    if (down && IsCurrentTouchOrMouseOverEditBuilding()) {
        editBuilding->StartMoving();
        // Ground dragging is off while the building moves, so one gesture does not do both.
        GameGround::Instance()->SetDragDisabled(true);
    } else if (!down && editBuilding) {
        // A release ends the move wherever it happens, with no test of what lies under it.
        editBuilding->StopMoving();
        GameGround::Instance()->SetDragDisabled(false);
    }
}

bool ReplaceBuildingMode::TryPlaceEditBuilding() {
    const Building* building = editBuilding->GetBuilding();
    // Committed before the event, which reads position and facing from the building.
    editBuilding->CommitChanges();
    editBuilding->ShowPlacingEffects();
    // Cleared before the event fires, so that a listener that ends the mode does not bring the old
    // building back.
    itemToRestore = nullptr;
    ReplaceBuildingFinishedEvent.Fire(this, building->Position(), building->Facing());
    return true;
}

void ReplaceBuildingMode::OnExitMode() {
    if (editBuilding) {
        // The object is fetched while the component is still attached, since it is needed after
        // the removal.
        SceneObject* standIn = editBuilding->Object();
        editBuilding->Remove();
        DestroyNow(standIn);
    }
    if (itemToRestore) {
        itemToRestore->CreateBuildingOnMap(true, LayoutManager::Instance()->DisplayLayoutId());
    }
    frame.Remove();
    Destroy(instruction);
}
