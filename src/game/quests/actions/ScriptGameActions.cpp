#include "game/quests/actions/ScriptGameActions.h"

#include "game/quests/scripts/ScriptManager.h"

GameAction* StartScriptGroupGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<StartScriptGroupGameAction>();
}

void StartScriptGroupGameAction::StartGameAction() {
    const int id = GetDescription<StartScriptGroupGameActionDescription>()->scriptGroupId;
    ScriptManager::Instance()->TryStartScriptGroup(id);
    OnGameActionCompleted();
}

GameAction* TryStartPersistedScriptGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<TryStartPersistedScriptGameAction>();
}

void TryStartPersistedScriptGameAction::StartGameAction() {
    const int id = GetDescription<TryStartPersistedScriptGameActionDescription>()->scriptGroupId;
    ScriptManager::Instance()->TryStartPersistedScriptGroup(id);
    OnGameActionCompleted();
}
