/*
 * Turns a developer's menu operations into small changes of the staged room, floor and building
 * preview. Each operation does nothing when the object it works on is not set. The drawing is left
 * to those objects.
 */
#include "game/debug/staging/StagingMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/staging/StagingRoom.h"
#include "game/debug/staging/StagingStage.h"
#include "game/foundation/shell/MainController.h"

namespace MovieStudio {

void StagingMenu::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("stage", stage);
    fields.Add("room", room);
    fields.Add("preview", preview);
    fields.Add("paintX", paintX);
    fields.Add("paintY", paintY);
    fields.Add("paintTiles", paintTiles);
    fields.Operation("OnWiden", &StagingMenu::OnWiden);
    fields.Operation("OnNarrow", &StagingMenu::OnNarrow);
    fields.Operation("OnRepaint", &StagingMenu::OnRepaint);
    fields.Operation("OnMovePreview", &StagingMenu::OnMovePreview);
    fields.Operation("OnBack", &StagingMenu::OnBack);
}

// The right-hand edge, dragged one cell out or in.
void StagingMenu::OnWiden() {
    if (room) {
        room->Scale({1, 0}, {1, 0, 0});
    }
}

void StagingMenu::OnNarrow() {
    if (room) {
        room->Scale({-1, 0}, {1, 0, 0});
    }
}

void StagingMenu::OnRepaint() {
    // The list must not be empty, because the next line takes a remainder by its size.
    if (stage && !paintTiles.empty()) {
        // The index moves before painting, so with three tiles the presses paint entries 1, 2, 0
        // and then 1 again. The remainder also brings it back into range if the list has become
        // shorter.
        painted = (painted + 1) % paintTiles.size();
        stage->SetTile({paintX, paintY}, paintTiles[painted]);
    }
}

void StagingMenu::OnMovePreview() {
    if (preview) {
        // One press moves the preview by one cell along x; y stays.
        preview->setPosition(preview->position() + GridPosition{1, 0});
    }
}

void StagingMenu::OnBack() {
    if (MainController* controller = MainController::Instance()) {
        controller->ReloadGame();
    }
}

}  // namespace MovieStudio

void OpenStagingDebugDescription::Start() {
    Scenes::Load(MovieStudio::StagingMenu::SCENE);
}
