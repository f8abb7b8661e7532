/*
 * Makes a menu from the description's template and stays the current action until that menu's
 * disableEvent fires; an empty template completes at once, so that the queue is not held up.
 */
#include "game/quests/actions/CreateMenuGameAction.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

void CreateMenuGameAction::StartGameAction() {
    const Template& prefab = GetDescription<CreateMenuGameActionDescription>()->prefab;
    if (!prefab) {
        OnGameActionCompleted();
        return;
    }
    menuBase = UIController::Instance()->CreateMenu(prefab);
    menuBase->disableEvent.Subscribe(this, &CreateMenuGameAction::OnGameActionCompleted);
}
