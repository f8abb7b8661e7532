/*
 * Queues the start of script groups that wait for experience. OnStarted sorts the marked groups
 * once: those over are dropped, those that can start are queued, and the rest go on a waiting
 * list. OnExpUpdated tries that list again at each change of experience, and the subscription
 * lasts until the list is empty or the manager is destroyed.
 */
#include "game/quests/guidance/PartnershipManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptManager.h"

namespace {

bool CanStart(int scriptId) {
    // Without a script manager the answer is no, so the group waits instead of being lost.
    const ScriptManager* scripts = ScriptManager::Instance();
    return scripts && scripts->CanStartPersistedScriptGroup(scriptId);
}

/// A group whose times have all gone by can never start.
bool IsOver(const ScriptGroupDescription& group, DateTime now) {
    // A group without times is never over, and one whose next time frame is still to come is kept
    // as well.
    return group.times && !group.times->GetActiveTimeFrame(now) && !group.times->GetUpcomingStartDateTime(now);
}

}  // namespace

void PartnershipManager::OnStarted() {
    const DateTime now = NowUtc();
    for (const ScriptGroupDescription* group : DescriptionDatabase::FindDescriptions<ScriptGroupDescription>()) {
        if (!group->triggerWithExp || IsOver(*group, now)) {
            continue;
        }
        if (CanStart(group->id)) {
            QueueStart(group->id);
        } else {
            expTriggeredScriptIdsToStart.push_back(group->id);
        }
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer(); player && !expTriggeredScriptIdsToStart.empty()) {
        player->ExpUpdated.Subscribe(this, &PartnershipManager::OnExpUpdated);
    }
}

void PartnershipManager::OnExpUpdated() {
    // Walks from the back, so groups that become ready in the same update are queued last first,
    // unlike in OnStarted.
    for (auto id = expTriggeredScriptIdsToStart.rbegin(); id != expTriggeredScriptIdsToStart.rend();) {
        if (CanStart(*id)) {
            QueueStart(*id);
            // A reverse iterator's base lies one element further on, hence the std::next. With 10,
            // 20, 30 and id at 20, erase removes 20 and returns the place of 30, and the new
            // reverse iterator reads 10. Erasing also keeps a group from being queued twice.
            id = std::make_reverse_iterator(expTriggeredScriptIdsToStart.erase(std::next(id).base()));
        } else {
            ++id;
        }
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (player && expTriggeredScriptIdsToStart.empty()) {
        player->ExpUpdated.UnsubscribeAll(this);
    }
}

void PartnershipManager::OnDestroyed() {
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->ExpUpdated.UnsubscribeAll(this);
    }
    RemoveInstance();
}

void PartnershipManager::QueueStart(int scriptId) {
    GameActionQueue::Instance()->QueueAction(Make<TryStartPersistedScriptGameActionDescription>(scriptId));
}
