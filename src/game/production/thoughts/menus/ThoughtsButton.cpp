/*
 * Shows how many of the first avatar's thoughts are ready and opens the thoughts menu on a click.
 * TryBind finds the slots and subscribes Refresh to their updates, and OnDisabled undoes this.
 * Refresh also sets a wait for the next finish time, so the count changes as time passes too.
 */
#include "game/production/thoughts/menus/ThoughtsButton.h"

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActor.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"

void ThoughtsButton::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("notification", notification);
    fields.Add("activeThoughts", activeThoughts);
    fields.Add("inactiveThoughts", inactiveThoughts);
    fields.Operation("OnClick", &ThoughtsButton::OnClick);
}

void ThoughtsButton::OnCreated() {
    RegisterInstance();
    if (MainController::IsVisitingFriend()) {
        SetActive(false);
    }
}

void ThoughtsButton::OnStarted() {
    started = true;
    TryBind();
}

// The first enabling is left to OnStarted; later ones bind again after OnDisabled.
void ThoughtsButton::OnEnabled() {
    if (started) {
        TryBind();
    }
}

void ThoughtsButton::OnDisabled() {
    Unbind();
}

void ThoughtsButton::OnClick() {
    if (TryBind()) {
        Menus::thoughtsMenu->Show(gameActor);
    }
}

// Unbinding first keeps repeated calls, such as one per click, down to a single subscription.
bool ThoughtsButton::TryBind() {
    Unbind();
    if (!gameActor) {
        gameActor = AvatarThoughts::FirstAvatar();
    }
    thoughtSlotsItem = AvatarThoughts::SlotsOf(gameActor);
    if (!thoughtSlotsItem) {
        return false;
    }
    thoughtSlotsItem->UpdatedEvent.Subscribe(this, &ThoughtsButton::Refresh);
    Refresh();
    return true;
}

void ThoughtsButton::Unbind() {
    refreshWait.Stop();
    if (thoughtSlotsItem) {
        thoughtSlotsItem->UpdatedEvent.UnsubscribeAll(this);
    }
}

// Stops the earlier wait, so that one at most is pending, for the closest finish.
void ThoughtsButton::Refresh() {
    refreshWait.Stop();
    const DateTime now = NowUtc();
    const auto readyCount = std::ranges::count_if(
        thoughtSlotsItem->ThoughtSlots(), [now](const ThoughtSlot* slot) { return slot->IsReadyToBeCollected(now); });
    notification->SetActive(readyCount > 0);
    countLabel->SetText(std::to_string(readyCount));

    const std::optional<DateTime> nextFinish = thoughtSlotsItem->GetClosestThoughtFinishTime(now);
    activeThoughts->SetActive(nextFinish.has_value());
    inactiveThoughts->SetActive(!nextFinish);
    if (nextFinish) {
        refreshWait = StartTask(RefreshAt(*nextFinish));
    }
}

// Waiting a frame keeps Refresh from being entered again from within itself when the time has
// already come.
Task ThoughtsButton::RefreshAt(DateTime time) {
    co_await NextFrame();
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    Refresh();
}
