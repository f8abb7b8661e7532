/*
 * Runs the simplest queued actions, each of which ends by calling OnGameActionCompleted, so that
 * the queue can go on. The menu action ends on its menu's disableEvent, the wait on a timer and
 * the link on its OpenEvent.
 */
#include "game/quests/actions/BasicGameActions.h"

#include "game/ui/menus/MenuBase.h"
#include "game/ui/tooltips/ToolTipLink.h"

ShowMenuGameActionDescription::ShowMenuGameActionDescription(MenuBase* menu, int priority)
    : GameActionKindDescription(priority), menuBase(menu) {}

void ShowMenuGameAction::StartGameAction() {
    menu = GetDescription<ShowMenuGameActionDescription>()->menuBase;
    if (!menu || !ShouldShow()) {
        OnGameActionCompleted();
        return;
    }
    // Subscribed before ActivateMenu, so that a menu that closes again at once still ends the
    // action.
    menu->disableEvent.Subscribe(this, &ShowMenuGameAction::OnGameActionCompleted);
    ActivateMenu();
}

void ShowMenuGameAction::OnDestroyed() {
    if (menu) {
        menu->disableEvent.UnsubscribeAll(this);
    }
}

void ShowMenuGameAction::ActivateMenu() {
    menu->Activate();
}

Task WaitGameAction::Wait() {
    co_await Seconds(GetDescription<WaitGameActionDescription>()->secs);
    OnGameActionCompleted();
}

void OpenToolTipLinkGameAction::StartGameAction() {
    const Ptr<ToolTipLink> link = GetDescription<OpenToolTipLinkGameActionDescription>()->toolTipLink;
    // Subscribed ahead of Open, so that an event fired within that call is heard too.
    link->OpenEvent.Subscribe(this, &OpenToolTipLinkGameAction::OnGameActionCompleted);
    link->Open();
}
