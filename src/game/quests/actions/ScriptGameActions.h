#pragma once

#include "game/quests/actions/GameAction.h"

class StartScriptGroupGameAction;

/// Starts a script group when its turn comes, if it is still available.
class StartScriptGroupGameActionDescription : public GameActionKindDescription<StartScriptGroupGameAction> {
public:
    explicit StartScriptGroupGameActionDescription(int scriptGroupId) : scriptGroupId(scriptGroupId) {}

    int scriptGroupId;
};

class StartScriptGroupGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class TryStartPersistedScriptGameAction;

/// Starts a persistent group when its turn comes, unless the player has finished it by then.
class TryStartPersistedScriptGameActionDescription
    : public GameActionKindDescription<TryStartPersistedScriptGameAction> {
public:
    explicit TryStartPersistedScriptGameActionDescription(int scriptGroupId, int priority = GameActionPriority::DEFAULT)
        : GameActionKindDescription(priority), scriptGroupId(scriptGroupId) {}

    int scriptGroupId;
};

class TryStartPersistedScriptGameAction : public GameAction {
public:
    void StartGameAction() override;
};
