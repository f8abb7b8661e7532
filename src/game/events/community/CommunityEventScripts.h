#pragma once

#include "game/quests/actions/GameAction.h"

class StartCommunityEventGameAction;

/// Starts the event's start tutorial through the player's own board, when the event should still start by itself.
class StartCommunityEventGameActionDescription : public GameActionKindDescription<StartCommunityEventGameAction> {
public:
    StartCommunityEventGameActionDescription() : GameActionKindDescription(GameActionPriority::START_COMMUNITY_EVENT) {}
};

class StartCommunityEventGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class StopCommunityEventGameAction;

/// Opens the end menu of the player's expired event, which stops it when the player collects.
class StopCommunityEventGameActionDescription : public GameActionKindDescription<StopCommunityEventGameAction> {};

class StopCommunityEventGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// The step "speechCommunityEvent" and the community event's menus and game actions.
void RegisterCommunityEventScripts();
