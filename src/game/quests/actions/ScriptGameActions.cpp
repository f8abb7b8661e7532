/*
 * Hands the id of a script group to ScriptManager when the action's turn comes and completes at
 * once, whatever the manager decides, so the queue does not wait for the script to end.
 */
#include "game/quests/actions/ScriptGameActions.h"

#include "game/quests/scripts/ScriptManager.h"

void StartScriptGroupGameAction::StartGameAction() {
    const int id = GetDescription<StartScriptGroupGameActionDescription>()->scriptGroupId;
    ScriptManager::Instance()->TryStartScriptGroup(id);
    OnGameActionCompleted();
}

void TryStartPersistedScriptGameAction::StartGameAction() {
    const int id = GetDescription<TryStartPersistedScriptGameActionDescription>()->scriptGroupId;
    ScriptManager::Instance()->TryStartPersistedScriptGroup(id);
    OnGameActionCompleted();
}
