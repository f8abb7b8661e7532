/*
 * Switches the ground between its default playing mode and EditingMode, with a label that follows
 * the current mode. The label is refreshed by an event, while the separate exit button is checked
 * again in OnLateFrame.
 */
#include "game/world/editing/menus/EditModeButton.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/UIController.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/editing/ReplaceBuildingMode.h"
#include "game/world/ground/GameGround.h"

void EditModeButton::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Add("exitOnlyButton", exitOnlyButton);
    fields.Operation("OnClick", &EditModeButton::OnClick);
}

void EditModeButton::OnStarted() {
    if (GameGround* ground = GameGround::Instance()) {
        ground->GameModeStartedEvent.Subscribe(this, &EditModeButton::RefreshLabel);
    }
    RefreshLabel();
}

// Without a ground the label reads "Edit", the same as while playing.
void EditModeButton::RefreshLabel() {
    const GameGround* ground = GameGround::Instance();
    textLabel->SetTextId(ground && ground->IsEditing() ? "Exit" : "Edit");
}

void EditModeButton::OnLateFrame() {
    if (exitOnlyButton) {
        const GameGround* ground = GameGround::Instance();
        // An open menu changes this result without a GameModeStartedEvent, so a refresh on that
        // event alone would leave the button stale.
        exitOnlyButton->SetActive(ground && ground->IsEditing() && !ground->GetGameMode<ReplaceBuildingMode>() &&
                                  !UIController::Instance()->GetActiveMenu());
    }
}

void EditModeButton::OnClick() {
    GameGround* ground = GameGround::Instance();
    if (ground->IsEditing()) {
        ground->StartDefaultPlayingMode();
    } else {
        ground->StartGameMode<EditingMode>();
    }
}
