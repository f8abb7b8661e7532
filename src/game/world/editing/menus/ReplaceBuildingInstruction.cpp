/*
 * Lets the player confirm or cancel while a building is being replaced. CanConfirm decides both
 * how the button looks and whether OnConfirm acts, so the two follow one rule.
 */
#include "game/world/editing/menus/ReplaceBuildingInstruction.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Button.h"
#include "game/world/editing/ReplaceBuildingMode.h"

void ReplaceBuildingInstruction::DeclareFields(Fields& fields) {
    fields.Add("confirmButton", confirmButton);
    fields.Operation("OnConfirm", &ReplaceBuildingInstruction::OnConfirm);
    fields.Operation("OnCancel", &ReplaceBuildingInstruction::OnCancel);
}

void ReplaceBuildingInstruction::OnFrame() {
    confirmButton->SetInteractable(CanConfirm());
}

bool ReplaceBuildingInstruction::CanConfirm() const {
    return GetGameMode() && GetGameMode()->IsEditBuildingPlaceable();
}

void ReplaceBuildingInstruction::OnConfirm() {
    // The button's state dates from the last OnFrame, so the question is asked again at the click.
    if (CanConfirm()) {
        GetGameMode()->TryPlaceEditBuilding();
    }
}

void ReplaceBuildingInstruction::OnCancel() {
    GameGround::Instance()->StartDefaultPlayingMode();
}
