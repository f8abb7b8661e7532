/*
 * Opens the level-up menu and completes when its disableEvent fires, or at once if the player
 * cannot level up or there is no menu. Whether the player can is asked at the start, not on
 * queueing.
 */
#include "game/quests/actions/LevelUpGameAction.h"

#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/levelup/LevelUpMenu.h"
#include "game/ui/menus/MenuBase.h"

void LevelUpGameAction::StartGameAction() {
    LevelUpMenu* menu = MainController::GetLocalPlayer()->CanLevelUp() ? Menus::levelUpMenu.Get() : nullptr;
    if (!menu) {
        OnGameActionCompleted();
        return;
    }
    menu->GetMenuBase()->disableEvent.Subscribe(this, &LevelUpGameAction::OnGameActionCompleted);
    menu->Show();
}
