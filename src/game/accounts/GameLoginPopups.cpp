/*
 * Chooses a backup reminder after the account flow has finished and opens its menu, directly or by
 * way of the game-action queue. The manager's start leads to TryShowPopup, at once or through
 * finishedEvent. A queueable reminder waits in the queue as an action description, and both ways
 * end in GameLoginPopupMenuBase::Create. The menus are destroyed when they are disabled, and a
 * refusal goes out through popupDiscardedEvent.
 */
#include "game/accounts/GameLoginPopups.h"

#include "engine/templates/Fields.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/GameLoginDescription.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/UIController.h"

void GameLoginPopupManager::OnStarted() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!viewed || !viewed->IsLocal()) {
        return;
    }
    AccountManager* accounts = AccountManager::instance();
    if (!accounts) {
        return;
    }
    // The event may have fired before this manager started, so a finished flow is acted on here
    // instead of being waited for.
    if (accounts->isFinished()) {
        TryShowPopup();
        return;
    }
    accounts->finishedEvent.Subscribe(this, &GameLoginPopupManager::OnAccountFlowFinished);
}

void GameLoginPopupManager::OnDestroyed() {
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->finishedEvent.Unsubscribe(this, &GameLoginPopupManager::OnAccountFlowFinished);
    }
    RemoveInstance();
}

void GameLoginPopupManager::OnAccountFlowFinished() {
    if (AccountManager* accounts = AccountManager::instance()) {
        // Unsubscribed first, so that a second firing of the event cannot choose another reminder.
        accounts->finishedEvent.Unsubscribe(this, &GameLoginPopupManager::OnAccountFlowFinished);
    }
    TryShowPopup();
}

const std::vector<Ptr<GameLoginPopupDescription>>& GameLoginPopupManager::GameLoginPopupDescriptions() {
    if (!hasLoadedDescriptions) {
        if (const auto* description = DescriptionDatabase::FindDescription<GameLoginDescription>()) {
            gameLoginPopupDescriptions = description->popups;
        }
        // Set even when no record was found: the lookup runs once, and without a record the list
        // stays empty.
        hasLoadedDescriptions = true;
    }
    return gameLoginPopupDescriptions;
}

// The first reminder whose requirements hold decides. With A unsatisfied, B queueable and C
// satisfied, B is queued and C is not looked at. True means chosen, not shown: it is also returned
// when the queue is missing or already holds a reminder.
bool GameLoginPopupManager::TryShowPopup() {
    for (GameLoginPopupDescription* popup : GameLoginPopupDescriptions()) {
        if (!Requirements::IsSatisfiedNullChecked(popup->requirements.Get())) {
            continue;
        }
        if (!popup->queueable) {
            GameLoginPopupMenuBase::Create(*popup);
            return true;
        }
        GameActionQueue* queue = GameActionQueue::Instance();
        if (queue && !queue->HasActionTypeInQueue<GameLoginPopupGameActionDescription>()) {
            queue->QueueAction(Make<GameLoginPopupGameActionDescription>(popup));
        }
        return true;
    }
    return false;
}

void GameLoginPopupGameAction::StartGameAction() {
    const auto* description = GetDescription<GameLoginPopupGameActionDescription>();
    if (description && description->gameLoginPopupDescription) {
        GameLoginPopupMenuBase::Create(*description->gameLoginPopupDescription);
    }
    // Reported even when there was nothing to open, since the queue would otherwise keep waiting
    // for this action.
    OnGameActionCompleted();
}

void GameLoginPopupMenuBase::Create(const GameLoginPopupDescription& popup) {
    UIController* controller = UIController::Instance();
    // A reminder without a prefab returns before the time is stored, so it does not start the
    // cooldown.
    if (!controller || popup.menuPrefab.empty()) {
        return;
    }
    controller->CreateMenu(popup.menuPrefab);
    Prefs::SetValue(PrefName::GameLoginLastReminderTime, NowUtc());
}

// Disabling destroys the menu, which is why Close only has to deactivate it.
void GameLoginPopupMenuBase::OnDisabled() {
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void GameLoginPopupMenuBase::Close() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

void BackupReminderMenu::Create() {
    if (UIController* controller = UIController::Instance()) {
        controller->CreateMenu(MENU_TEMPLATE);
    }
}

void BackupReminderMenu::DeclareFields(Fields& fields) {
    GameLoginPopupMenuBase::DeclareFields(fields);
    fields.Operation("OnYes", &BackupReminderMenu::OnYes);
    fields.Operation("OnNo", &BackupReminderMenu::OnNo);
}

void BackupReminderMenu::OnYes() {
    Close();
    GameLoginMenu::Create();
}

void BackupReminderMenu::OnNo() {
    if (GameLoginPopupManager* manager = GameLoginPopupManager::instance()) {
        manager->popupDiscardedEvent.Fire();
    }
    Close();
}
