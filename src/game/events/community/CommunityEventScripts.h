#pragma once

#include "game/quests/actions/GameAction.h"

/// Starts the event's start tutorial through the player's own board, when the event should still start by itself.
class StartCommunityEventGameActionDescription : public GameActionDescription {
public:
    StartCommunityEventGameActionDescription() : GameActionDescription(GameActionPriority::START_COMMUNITY_EVENT) {}

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class StartCommunityEventGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Opens the end menu of the player's expired event, which stops it when the player collects.
class StopCommunityEventGameActionDescription : public GameActionDescription {
protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class StopCommunityEventGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// The step "speechCommunityEvent" and the community event's menus and game actions.
void RegisterCommunityEventScripts();
