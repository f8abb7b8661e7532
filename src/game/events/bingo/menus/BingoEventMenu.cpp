/*
 * Chooses between the bingo board and a countdown to the next event, and presents an event's
 * start, end and expiry. The countdown panel polls each frame and closes its menu once an event is
 * active or open to the player. The start and end menus list rewards rolled from the event's loot,
 * and disabling the end menu stops the event. State comes from the shared BingoEventManager, which
 * may be absent, so reads of it check for null first.
 */
#include "game/events/bingo/menus/BingoEventMenu.h"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/menus/BingoEventActivePanel.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/showcase/CarouselInfoMenu.h"
#include "game/ui/widgets/ComingEventPanel.h"

namespace {

BingoEventManager* Manager() {
    return BingoEventManager::Instance();
}

BingoEventItem* ActiveItem() {
    BingoEventManager* manager = Manager();
    return manager ? manager->activeBingoEventItem.Get() : nullptr;
}

/// Whether the fair's window is open to the player. Until its start has run, from the queue of game actions that no
/// open menu lets go on, there is nothing to count down to but next week's fair.
bool HasFairOpened() {
    const BingoEventManager* manager = Manager();
    const BingoEventItemDescription* opened = manager ? manager->GetActiveBingoEventDescription() : nullptr;
    return opened && opened->AreRequirementsSatisfied();
}

// The event's name must be set as the replacement before the text is looked up. A null event still
// sets the label, but without supplying a name.
void SetEventTitle(Label* label, const BingoEventItemDescription* event, const char* textId) {
    if (event) {
        Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
    }
    MenuUtils::SetText(label, Utils::LocalizationUtils::Get(textId));
}

// Rolls loot just to have entries to list; nothing is applied to the player here. A null loot, or
// one that creates nothing, gives an empty list.
std::vector<Ptr<LootReward>> RollForDisplay(const Lootable* loot) {
    const Ptr<Loots> loots = loot ? loot->CreateLoots() : nullptr;
    return loots ? loots->rewards : std::vector<Ptr<LootReward>>{};
}

}  // namespace

BingoEventMenu* BingoEventMenu::Create() {
    return UIController::Instance()->CreateMenu<BingoEventMenu>(TEMPLATE);
}

void BingoEventMenu::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("inactivePanel", inactivePanel);
}

// The panels are chosen only on enable. If an event starts while the menu is open, the inactive
// panel closes the menu instead of switching to the board.
void BingoEventMenu::OnEnabled() {
    const bool isRunning = ActiveItem() != nullptr;
    inactivePanel->SetActive(!isRunning);
    activePanel->SetActive(isRunning);
}

void BingoEventMenu::OnDisabled() {
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

BingoEventActivePanel* BingoEventMenu::ActivePanel() const {
    return activePanel && activePanel->IsActiveSelf() ? activePanel->GetInChildren<BingoEventActivePanel>() : nullptr;
}

void BingoEventInactivePanel::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

void BingoEventInactivePanel::OnEnabled() {
    // -1 means nothing has been shown yet. It differs from the 0 that marks the no-event text, so
    // that text is written on the first Refresh after each enable.
    prevTimeLeft = -1;
    if (!ActiveItem() && !HasFairOpened()) {
        Refresh();
    }
}

void BingoEventInactivePanel::OnFrame() {
    // An open event is enough, even without an active item: its start waits in the game-action
    // queue, and closing this menu is what lets the queue move on.
    if (ActiveItem() || HasFairOpened()) {
        if (MenuBase* menu = GetMenuBase()) {
            menu->Deactivate();
        }
        return;
    }
    Refresh();
}

void BingoEventInactivePanel::Refresh() {
    BingoEventManager* manager = Manager();
    DateTime start;
    const BingoEventItemDescription* next = manager ? manager->GetNextBingoEventDescription(start) : nullptr;
    ComingEventPanel* coming = Object()->Get<ComingEventPanel>();
    if (!next) {
        // With nothing to count down to, the panel says so instead of showing the largest span there is.
        if (prevTimeLeft != 0) {
            // Later frames that still find no next event see this 0 and leave the labels alone.
            prevTimeLeft = 0;
            MenuUtils::SetText(textLabel, Utils::LocalizationUtils::Get("GuildEventBoardNoEventText"));
            if (coming) {
                coming->Show("", std::nullopt);
            }
        }
        return;
    }
    const int secondsLeft = TimeFormatUtils::CountdownSeconds((start - NowUtc()).TotalSeconds());
    // Refresh runs every frame, but the texts are rebuilt only when the whole-second value
    // changes. Going from 90 to 89 seconds costs one rewrite, however many frames pass in between.
    if (secondsLeft == prevTimeLeft) {
        return;
    }
    prevTimeLeft = secondsLeft;
    if (coming) {
        coming->Show(Utils::LocalizationUtils::Get(next->Name()), start);
    }
    MenuUtils::SetText(textLabel, Utils::LocalizationUtils::Get("GuildEventBoardNextEventStartSoonText") + "\n" +
                                      BingoMenuUtils::FormatCountdown(static_cast<float>(secondsLeft)));
}

void BingoEventStartMenu::DeclareFields(Fields& fields) {
    GuildEventRewardsMenu::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("iconContainer", iconContainer);
}

void BingoEventStartMenu::OnEnabled() {
    BingoEventManager* manager = Manager();
    BingoEventItemDescription* event = manager ? manager->GetActiveBingoEventDescription() : nullptr;
    // The active item's own description wins over the manager's active description, which serves
    // while there is no item yet.
    if (manager && manager->activeBingoEventItemDescription()) {
        event = manager->activeBingoEventItemDescription();
    }
    SetEventTitle(titleLabel, event, "BingoEventStartMenuTitle");
    MenuUtils::Clear(iconContainer);
    if (BingoEventItem* item = ActiveItem()) {
        item->CreateIcon(iconContainer);
    } else if (event) {
        event->CreateIcon(iconContainer);
    }
    if (event && event->startLoot) {
        CreateRewardEntries(RollForDisplay(event->startLoot));
    }
}

void BingoEventEndMenu::DeclareFields(Fields& fields) {
    GuildEventRewardsMenu::DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
}

void BingoEventEndMenu::OnEnabled() {
    BingoEventManager* manager = Manager();
    // Unlike the start menu, this one has no fallback description: without an active item the
    // title is still set, but no rewards are listed.
    const BingoEventItemDescription* event = manager ? manager->activeBingoEventItemDescription() : nullptr;
    SetEventTitle(titleLabel, event, "BingoEventEndMenuTitle");
    if (event && event->endLoot) {
        CreateRewardEntries(RollForDisplay(event->endLoot));
    }
}

// The event has to stay active while the menu is shown, because OnEnabled reads its description
// from the manager. It is stopped on disable, so this does not depend on which button closed the
// menu.
void BingoEventEndMenu::OnDisableMenu() {
    if (BingoEventManager* manager = Manager()) {
        manager->StopEvent();
    }
}

namespace BingoEventInfoMenu {

void Create(int page) {
    CarouselInfoMenu::Create(TEMPLATE, page);
}

}  // namespace BingoEventInfoMenu

// The subscription lasts while the component is enabled, and OnDisabled drops it so that a
// disabled component is not called. If there is no manager at this moment, expiry will not close
// the menu.
void DeactivateExpiredBingoEventMenu::OnEnabled() {
    if (BingoEventManager* manager = Manager()) {
        manager->EventExpiredEvent.Subscribe(this, &DeactivateExpiredBingoEventMenu::OnEventExpired);
    }
}

void DeactivateExpiredBingoEventMenu::OnDisabled() {
    if (BingoEventManager* manager = Manager()) {
        manager->EventExpiredEvent.UnsubscribeAll(this);
    }
}

void DeactivateExpiredBingoEventMenu::OnEventExpired() {
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}
