#pragma once

#include "engine/base/Handles.h"
#include "game/quests/actions/GameAction.h"

class GuildEventPendingPrizeItem;
class GuildGroupSnapshotResponseNode;

/// Starts the club event's start script when its turn comes, if the next event can still start.
class StartGuildEventGameActionDescription : public GameActionDescription {
public:
    StartGuildEventGameActionDescription() : GameActionDescription(GameActionPriority::START_GUILD_EVENT) {}

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class StartGuildEventGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Starts script group 300024, which leads to the end menu, if the event can still be stopped.
class ShowGuildEventEndGameActionDescription : public GameActionDescription {
protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class ShowGuildEventEndGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Opens the prize menu of one finished club event.
class ShowGuildEventPrizeGameActionDescription : public GameActionDescription {
public:
    ShowGuildEventPrizeGameActionDescription(GuildEventPendingPrizeItem* pendingPrizeItem,
                                             GuildGroupSnapshotResponseNode* snapshot);

    Ptr<GuildEventPendingPrizeItem> pendingPrizeItem;
    Ptr<GuildGroupSnapshotResponseNode> snapshot;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class ShowGuildEventPrizeGameAction : public GameAction {
public:
    void StartGameAction() override;

private:
    void OnMenuClosed();
};

/// The script steps and game actions of the club events.
void RegisterGuildEventScripts();
