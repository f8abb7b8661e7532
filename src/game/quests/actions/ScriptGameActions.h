#pragma once

#include "game/quests/actions/GameAction.h"

/// Starts a script group when its turn comes, if it is still available.
class StartScriptGroupGameActionDescription : public GameActionDescription {
public:
    explicit StartScriptGroupGameActionDescription(int scriptGroupId) : scriptGroupId(scriptGroupId) {}

    int scriptGroupId;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class StartScriptGroupGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Starts a persistent group when its turn comes, unless the player has finished it by then.
class TryStartPersistedScriptGameActionDescription : public GameActionDescription {
public:
    explicit TryStartPersistedScriptGameActionDescription(int scriptGroupId, int priority = GameActionPriority::DEFAULT)
        : GameActionDescription(priority), scriptGroupId(scriptGroupId) {}

    int scriptGroupId;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class TryStartPersistedScriptGameAction : public GameAction {
public:
    void StartGameAction() override;
};
