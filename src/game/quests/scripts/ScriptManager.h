#pragma once

#include <cstdint>
#include <deque>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class ScriptBehaviour;
class ScriptGroupItem;

namespace Item {
class BaseItem;
}

/// Plays script groups, one at a time; those asked for meanwhile, or before its first frame, wait their turn. All that
/// is journalled during a group goes out as one batch at its end, so an interrupted group leaves no trace.
class ScriptManager : public Utils::SingletonBehaviour<ScriptManager> {
public:
    /// Tried at every start of the game at which nothing else is waiting.
    static constexpr int DEFAULT_INTRO_SCRIPT_ID = 300001;

    /// Plays or queues a new run, if the group is available now.
    bool TryStartScriptGroup(int id);
    /// The group persists, is available now, and the player has not finished it.
    bool CanStartPersistedScriptGroup(int id) const;
    bool TryStartPersistedScriptGroup(int id);

    bool IsPlayingScript() const { return activeScriptGroupItem != nullptr; }
    bool IsScriptActive(int scriptId) const;
    ScriptGroupItem* ActiveScriptGroupItem() const { return activeScriptGroupItem; }

    /// Ends the playing group after its `executeInSkip` steps; with `skipAllQueued`, also the runs the player holds.
    void SkipActiveScriptGroup(bool skipAllQueued);
    /// Ends the playing group where it stands. A step that is waiting goes on, and the next group follows it.
    void RemoveActiveScriptGroup();

    void OnStarted() override;
    void OnDestroyed() override;

    /// Raised once a group's first steps have run, so after ScriptGroupFinishedEvent for a group that never waits.
    Event<> startScriptGroupEvent;
    Event<> ScriptGroupFinishedEvent;

private:
    void PlayOrQueue(ScriptGroupItem* run);
    bool TryToStartNextScriptGroup();
    void StartScriptGroupItemNow(ScriptGroupItem* run);
    void StartNextScript();
    bool CutOffEndlessChain(const ScriptGroupItem& run);
    void ListenForItems(bool listen);
    void OnItemAddedEvent(Item::BaseItem* item, int count);
    void OnScriptBehaviourFinishEvent(ScriptBehaviour* behaviour);

    Ptr<ScriptGroupItem> activeScriptGroupItem;
    std::deque<Ptr<ScriptGroupItem>> scriptGroupItemQueue;
    Ref<ScriptBehaviour> waitingStep;
    bool isStarted = false;
    /// How many groups have started in that frame.
    int chainLength = 0;
    std::int64_t chainFrame = -1;
};
