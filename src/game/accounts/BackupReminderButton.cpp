/*
 * Shows a HUD reminder to back up the account while the game data's requirements are met and the
 * account is not backed up. Refresh decides visibility when the button is enabled and again when a
 * level-up meets the requirements. A discarded popup or a successful link leads to Discard, which
 * sets a per-run flag that the later visibility tests read.
 */
#include "game/accounts/BackupReminderButton.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/GameLoginDescription.h"
#include "game/accounts/GameLoginPopups.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"

namespace {

/// Once sent away, the button stays away for the rest of the run.
struct BackupReminderDiscarded {
    bool discarded = false;
};

}  // namespace

void BackupReminderButton::DeclareFields(Fields& fields) {
    HudOfferButton::DeclareFields(fields);
    fields.Operation("OnClick", &BackupReminderButton::OnClick);
}

bool BackupReminderButton::AreRequirementsSatisfied() const {
    // Looked up on first use and then kept; a failed lookup is tried again on the next call. Until
    // a description is found, the requirements count as unmet.
    if (!gameLoginDescription) {
        gameLoginDescription = DescriptionDatabase::FindDescription<GameLoginDescription>();
    }
    return gameLoginDescription &&
           Requirements::IsSatisfiedNullChecked(gameLoginDescription->appearHudButtonRequirements.Get());
}

bool BackupReminderButton::IsDiscardedOrBackedUp() const {
    const AccountManager* accounts = AccountManager::instance();
    // Without an account manager the account counts as not backed up, so only the flag can hide
    // the button here.
    return PerRun<BackupReminderDiscarded>().discarded || (accounts && accounts->IsAccountBackedUp());
}

bool BackupReminderButton::IsDefaultActive() const {
    return !IsDiscardedOrBackedUp() && AreRequirementsSatisfied();
}

void BackupReminderButton::OnEnabled() {
    if (!IsStarted()) {
        return;
    }
    Refresh();
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Level changes matter only while the requirements are unmet; once they hold there is nothing
    // left to wait for.
    if (player && !AreRequirementsSatisfied()) {
        player->LevelUpdated.Subscribe(this, &BackupReminderButton::OnLevelChanged);
    }
    if (GameLoginPopupManager* popups = GameLoginPopupManager::instance()) {
        popups->popupDiscardedEvent.Subscribe(this, &BackupReminderButton::Discard);
    }
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Subscribe(this, &BackupReminderButton::Discard);
    }
}

void BackupReminderButton::OnDisabled() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        // Removed without checking whether it was added: OnEnabled may have skipped it, or
        // OnLevelChanged may have dropped it already. Unsubscribe must therefore accept an absent
        // handler.
        player->LevelUpdated.Unsubscribe(this, &BackupReminderButton::OnLevelChanged);
    }
    if (GameLoginPopupManager* popups = GameLoginPopupManager::instance()) {
        popups->popupDiscardedEvent.Unsubscribe(this, &BackupReminderButton::Discard);
    }
    if (AccountManager* accounts = AccountManager::instance()) {
        accounts->linkedUserSuccessfullyEvent.Unsubscribe(this, &BackupReminderButton::Discard);
    }
}

void BackupReminderButton::Refresh() {
    // Finding the account backed up also sets the flag, so the button stays hidden for this run
    // even if that test later turns false.
    if (IsDiscardedOrBackedUp()) {
        Discard();
        return;
    }
    SetActive(AreRequirementsSatisfied());
    FireRefreshEvent();
}

void BackupReminderButton::OnLevelChanged() {
    // If the requirements ask for level 10, levels 8 and 9 stop here and keep the subscription;
    // level 10 ends it and shows the button, unless it was discarded meanwhile.
    if (!AreRequirementsSatisfied()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Unsubscribe(this, &BackupReminderButton::OnLevelChanged);
    }
    Refresh();
}

void BackupReminderButton::Discard() {
    // Set before the refresh event, so that a listener asking IsDefaultActive already gets false.
    PerRun<BackupReminderDiscarded>().discarded = true;
    SetActive(false);
    FireRefreshEvent();
}

void BackupReminderButton::OnClick() {
    BackupReminderMenu::Create();
}
