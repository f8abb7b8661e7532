/*
 * Locks and frees the player's input for scripted sequences through switches for the camera, the
 * interface and the keyboard shortcuts. Both steps end in one helper that writes every switch
 * whose owner exists, so the latest call wins.
 */
#include "game/quests/scripts/InputScriptDescriptions.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/UIController.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"

namespace {

void SetLocks(bool interface, bool camera, bool keyboard) {
    // While the town closes its camera may already be gone, and a menu that closes with it lets the input go.
    const GameGround* ground = GameGround::Instance();
    if (MoveCamera* moveCamera = ground ? ground->GetMoveCamera() : nullptr) {
        // This switch says enabled where the others say blocked, so a lock of true is stored as
        // false.
        moveCamera->userInputEnabled = !camera;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->SetInputBlock(interface);
    }
    KeyboardShortcutSettings::SetDisableKeyboardShortcuts(keyboard);
}

}  // namespace

void DisableInputsScriptDescription::Execute() {
    SetLocks(true, true, true);
}

void EnableInputsScriptDescription::Execute(bool disableCamera, bool disableKeyboard) {
    // The flags set a state and do not merely keep one: with disableCamera true, a camera that was
    // free becomes locked.
    SetLocks(false, disableCamera, disableKeyboard);
}

void EnableInputsScriptDescription::DeclareFields(XmlFields& fields) {
    ScriptDescription::DeclareFields(fields);
    fields.Attribute("disableCamera", disableCamera);
    fields.Attribute("disableKeyboard", disableKeyboard);
}
