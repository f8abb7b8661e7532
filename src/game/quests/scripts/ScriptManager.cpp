/*
 * Drives one script group at a time from its first step to its payout, then looks for the next.
 * StartScriptGroupItemNow disables saving and opens a journal batch, and RemoveActiveScriptGroup
 * ends the batch, saves and enables saving again. StartNextScript runs steps until one has to
 * wait, and the end of that step leads back into it. With nothing playing, the next group comes
 * from the queue, then from the runs the player holds; failing both, the manager listens for added
 * items.
 */
#include "game/quests/scripts/ScriptManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/server/journal/ValidationManager.h"

namespace {

/// More groups than this in one frame can only be groups that start each other for ever.
constexpr int kMaxChainLength = 100;

ScriptGroupDescription* FindAvailableGroup(int id) {
    auto* group = DescriptionDatabase::FindDescription<ScriptGroupDescription>(id);
    return group && group->IsAvailable(NowUtc()) ? group : nullptr;
}

ScriptGroupItem* FindHeldRun(int id, bool finished) {
    for (Item::BaseItem* item : MainController::GetLocalPlayer()->FindAllItems(id)) {
        if (auto* run = As<ScriptGroupItem>(item); run && run->IsFinished() == finished) {
            return run;
        }
    }
    return nullptr;
}

/// A persistent group is started only by its own feature.
bool IsValidScriptGroupItemToStart(Item::BaseItem& item) {
    const auto* run = As<ScriptGroupItem>(&item);
    return run && !run->IsFinished() && !run->scriptGroupDescription->persist &&
           run->scriptGroupDescription->IsAvailable(NowUtc());
}

ScriptGroupItem* FindUnfinishedScriptGroupItem() {
    return As<ScriptGroupItem>(MainController::GetLocalPlayer()->FindItem(ItemTest(IsValidScriptGroupItemToStart)));
}

}  // namespace

void ScriptManager::OnStarted() {
    // Has to come first: until it is set, PlayOrQueue only queues, and the intro group below would
    // stay in the queue instead of playing.
    isStarted = true;
    if (!IsPlayingScript() && !TryToStartNextScriptGroup() && DescriptionDatabase::Contains(DEFAULT_INTRO_SCRIPT_ID)) {
        TryStartScriptGroup(DEFAULT_INTRO_SCRIPT_ID);
    }
}

void ScriptManager::OnDestroyed() {
    ListenForItems(false);
    // The controller outlives the scene, and this group will never end.
    if (MainController* controller = MainController::Instance(); controller && IsPlayingScript()) {
        controller->SetDisableSave(false);
    }
    RemoveInstance();
}

bool ScriptManager::TryStartScriptGroup(int id) {
    // Only a missing group is logged. One that exists but is not available now is refused
    // silently.
    if (!DescriptionDatabase::FindDescription<ScriptGroupDescription>(id)) {
        Log::Warning("There is no script group {}", id);
    }
    ScriptGroupDescription* group = FindAvailableGroup(id);
    if (group) {
        PlayOrQueue(group->CreateScriptGroupItem());
    }
    // True means played or queued. A queued group is not tested for availability again when its
    // turn comes.
    return group != nullptr;
}

bool ScriptManager::CanStartPersistedScriptGroup(int id) const {
    if (FindHeldRun(id, /*finished=*/true)) {
        return false;
    }
    const ScriptGroupDescription* group = FindAvailableGroup(id);
    return group && group->persist;
}

bool ScriptManager::TryStartPersistedScriptGroup(int id) {
    if (!CanStartPersistedScriptGroup(id)) {
        return false;
    }
    // An unfinished run the player already holds is played again in place of a new one, so he does
    // not end up with two runs of the group.
    if (ScriptGroupItem* held = FindHeldRun(id, /*finished=*/false)) {
        PlayOrQueue(held);
        return true;
    }
    return TryStartScriptGroup(id);
}

bool ScriptManager::IsScriptActive(int scriptId) const {
    return activeScriptGroupItem && activeScriptGroupItem->description->id == scriptId;
}

void ScriptManager::PlayOrQueue(ScriptGroupItem* run) {
    if (isStarted && !IsPlayingScript()) {
        StartScriptGroupItemNow(run);
    } else {
        scriptGroupItemQueue.emplace_back(run);
    }
}

bool ScriptManager::TryToStartNextScriptGroup() {
    ListenForItems(false);
    if (IsPlayingScript()) {
        return false;
    }
    Ptr<ScriptGroupItem> next;
    // Groups that were asked for go before runs the player merely holds, and the search among
    // those passes over persistent groups.
    if (scriptGroupItemQueue.empty()) {
        next = FindUnfinishedScriptGroupItem();
    } else {
        next = scriptGroupItemQueue.front();
        scriptGroupItemQueue.pop_front();
    }
    if (!next) {
        ListenForItems(true);
        return false;
    }
    StartScriptGroupItemNow(next);
    return true;
}

void ScriptManager::StartScriptGroupItemNow(ScriptGroupItem* run) {
    // Tested before saving is disabled and the batch opened, because a refused group never reaches
    // the code that undoes both.
    if (CutOffEndlessChain(*run)) {
        return;
    }
    ListenForItems(false);
    MainController::Instance()->SetDisableSave(true);
    ValidationManager::Instance()->StartAtomicBatch();
    // Set before the item is added and the first step runs, so a group that either of them asks
    // for is queued behind this one.
    activeScriptGroupItem = run;

    LocalPlayer& player = *MainController::GetLocalPlayer();
    // A persistent run needs an owner from the start, since TryClaimLoots pays nothing to a run
    // without one.
    if (run->scriptGroupDescription->persist && !player.OwnsItem(run)) {
        ValidationManager::Instance()->AddPersistedScript(run->description->id);
        player.AddItem(run);
    }
    StartNextScript();
    startScriptGroupEvent.Fire();
}

bool ScriptManager::CutOffEndlessChain(const ScriptGroupItem& run) {
    if (chainFrame != Frame::Number()) {
        chainFrame = Frame::Number();
        chainLength = 0;
    }
    // The count restarts in each new frame. Starts 1 to 100 of a frame pass, and the 101st is
    // refused.
    if (++chainLength <= kMaxChainLength) {
        return false;
    }
    Log::Failure("Script groups keep starting each other without waiting; stopped at {}", run.description->id);
    // The groups still waiting are dropped too, or they could carry the chain on. Listening again
    // lets an item added later start a group.
    scriptGroupItemQueue.clear();
    ListenForItems(true);
    return true;
}

void ScriptManager::StartNextScript() {
    // A step, or a listener to the group's end, may put another group in this one's place.
    const Ptr<ScriptGroupItem> run = activeScriptGroupItem;
    while (run && run == activeScriptGroupItem) {
        ScriptDescription* step = run->NextScript();
        if (!step) {
            RemoveActiveScriptGroup();
            break;
        }
        if (ScriptBehaviour* behaviour = step->Start(Object())) {
            // Both events share one handler, so a dismissed step moves the group on just as a
            // finished one does.
            behaviour->finishEvent.Subscribe(this, &ScriptManager::OnScriptBehaviourFinishEvent);
            behaviour->dismissEvent.Subscribe(this, &ScriptManager::OnScriptBehaviourFinishEvent);
            // The step may have ended or replaced its own group while starting. It is then not
            // recorded as the waiting step, and its end leads to the next group, not to the next
            // step.
            if (run == activeScriptGroupItem) {
                waitingStep = behaviour;
            }
            return;
        }
    }
    // Reached when the run has ended or lost its place. If another group is already playing, the
    // call starts nothing.
    TryToStartNextScriptGroup();
}

void ScriptManager::OnScriptBehaviourFinishEvent(ScriptBehaviour* behaviour) {
    if (behaviour == waitingStep) {
        // Cleared before going on, because StartNextScript may record a new waiting step that a
        // later reset would wipe out.
        waitingStep = nullptr;
        StartNextScript();
    } else {
        // Its group was ended while it waited.
        TryToStartNextScriptGroup();
    }
}

void ScriptManager::RemoveActiveScriptGroup() {
    if (!IsPlayingScript()) {
        return;
    }
    waitingStep = nullptr;
    // The payout comes before the end of the batch, so that what it journals still belongs to this
    // group.
    activeScriptGroupItem->Finish();
    ValidationManager::Instance()->EndBatch();
    MainController::Instance()->ForceSaveGame();
    MainController::Instance()->SetDisableSave(false);
    // Cleared before the event is raised, so a listener finds nothing playing and can start
    // another group at once.
    activeScriptGroupItem = nullptr;
    ScriptGroupFinishedEvent.Fire();
}

void ScriptManager::SkipActiveScriptGroup(bool skipAllQueued) {
    if (ScriptBehaviour* behaviour = std::exchange(waitingStep, nullptr)) {
        // Finish would otherwise call back into the manager in the middle of the skip.
        behaviour->finishEvent.UnsubscribeAll(this);
        behaviour->Finish();
    }
    while (const Ptr<ScriptGroupItem> run = activeScriptGroupItem) {
        run->SkipRemainingScripts(Object());
        RemoveActiveScriptGroup();
        // A listener to the group's end may have started another group, which is left to play even
        // when all are to be skipped.
        if (!skipAllQueued || IsPlayingScript()) {
            break;
        }
        ScriptGroupItem* held = FindUnfinishedScriptGroupItem();
        // The held run is made active directly, so the next pass runs its marked steps alone.
        // Queued groups are not skipped; the first of them starts after the loop.
        activeScriptGroupItem = held && !CutOffEndlessChain(*held) ? held : nullptr;
    }
    TryToStartNextScriptGroup();
}

void ScriptManager::ListenForItems(bool listen) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    // Removed first in either case, so repeated calls with true leave a single subscription.
    player->ItemAddedEvent.Unsubscribe(this, &ScriptManager::OnItemAddedEvent);
    if (listen) {
        player->ItemAddedEvent.Subscribe(this, &ScriptManager::OnItemAddedEvent);
    }
}

void ScriptManager::OnItemAddedEvent(Item::BaseItem* item, int /*count*/) {
    if (!IsPlayingScript() && IsValidScriptGroupItemToStart(*item)) {
        StartScriptGroupItemNow(As<ScriptGroupItem>(item));
    }
}
