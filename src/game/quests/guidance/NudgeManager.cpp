/*
 * Runs the cycle of offers: wait, choose, offer, watch, withdraw. TryStartNudge starts
 * SelectNudge, which sets activeNudge, fires NudgeActiveEvent and hands over to CheckActiveNudge;
 * a search that finds nothing schedules the next one. TryShowNudge leaves the offer standing while
 * its script waits and plays, and RemoveActiveNudge withdraws it, counts it and tells the
 * listeners.
 */
#include "game/quests/guidance/NudgeManager.h"

#include <algorithm>

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/guidance/NudgeGameActions.h"
#include "game/quests/guidance/Nudges.h"
#include "game/ui/menus/UIController.h"

void NudgeManager::OnCreated() {
    RegisterInstance();
    if (const NudgesDescription* nudges = GetNudgesDescription()) {
        for (NudgeDescription* nudge : nudges->nudges) {
            allNudges.push_back(nudge->CreateNudge());
        }
    }
    // Written only when the key is missing, so a player's earlier choice of off survives.
    if (!Prefs::HasKey(PrefName::Nudges)) {
        Prefs::SetValue(PrefName::Nudges, true);
    }
}

const NudgesDescription* NudgeManager::GetNudgesDescription() {
    if (!nudgesDescription) {
        nudgesDescription = DescriptionDatabase::FindDescription<NudgesDescription>();
    }
    return nudgesDescription;
}

void NudgeManager::TryStartNudge() {
    const NudgesDescription* nudges = GetNudgesDescription();
    TryStartNudge(nudges ? nudges->firstDelay : 0);
}

void NudgeManager::TryStartNudge(float delay) {
    // Comes before the test of the setting, so that a search already waiting is dropped even when
    // nudges have been switched off.
    StopAllTasks();
    if (Prefs::GetBool(PrefName::Nudges, false)) {
        StartTask(SelectNudge(delay));
    }
}

Task NudgeManager::SelectNudge(float delay) {
    co_await Seconds(delay);
    const DateTime now = NowUtc();
    Nudge* chosen = nullptr;
    for (Nudge* nudge : allNudges) {
        // Strictly less, so the earlier nudge in the game data wins a tie: priorities 5, 2, 2
        // choose the second.
        if (nudge->CanShow(now) && (!chosen || nudge->description->priority < chosen->description->priority)) {
            chosen = nudge;
        }
    }
    if (!chosen) {
        const NudgesDescription* nudges = GetNudgesDescription();
        TryStartNudge(nudges ? nudges->cooldown : 0);
        co_return;
    }
    activeNudge = chosen;
    NudgeActiveEvent.Fire();
    StartTask(CheckActiveNudge());
}

Task NudgeManager::CheckActiveNudge() {
    while (activeNudge) {
        co_await Seconds(REQUIREMENT_CHECK_FREQUENCY);
        const UIController* controller = UIController::Instance();
        // Tested again because the offer may have ended during the wait. Under an open menu the
        // offer is neither updated nor withdrawn, and the check comes round a second later.
        if (!activeNudge || (controller && controller->GetActiveMenu())) {
            continue;
        }
        if (activeNudge->description->AreAppearRequirementsSatisfied()) {
            NudgeUpdateEvent.Fire();
        } else {
            RemoveActiveNudge();
        }
    }
}

bool NudgeManager::TryShowNudge() {
    GameActionQueue* queue = GameActionQueue::Instance();
    if (!activeNudge || !activeNudge->description->AreAppearRequirementsSatisfied() || !queue ||
        queue->HasActionTypeInQueue<StartNudgeGameActionDescription>()) {
        RemoveActiveNudge();
        return false;
    }
    queue->QueueAction(Make<StartNudgeGameActionDescription>(activeNudge->description));
    return true;
}

void NudgeManager::RemoveActiveNudge() {
    StopAllTasks();
    // Emptied before the event fires, so listeners already find no active nudge. A call with
    // nothing on offer counts and fires nothing. The time taken is that of the offer's end, from
    // which the nudge's own cool-down runs.
    if (const Ptr<Nudge> nudge = std::exchange(activeNudge, nullptr)) {
        nudge->lastShown = NowUtc();
        ++nudge->occurrenceCount;
        NudgeInactiveEvent.Fire(false);
    }
}

void NudgeManager::ResetNudges() {
    RemoveActiveNudge();
    const NudgesDescription* nudges = GetNudgesDescription();
    TryStartNudge(nudges ? nudges->cooldown : 0);
}
