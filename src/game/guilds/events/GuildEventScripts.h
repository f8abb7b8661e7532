#pragma once

#include "engine/base/Handles.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/guidance/GameGuide.h"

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

/// <neighbourhoodEventSuggestion>: a club event runs; the tap opens its board.
class NeighbourhoodEventSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override;
};

/// <neighbourhoodOrderCompletableSuggestion>: the player has all that one of the running club event's orders asks.
class NeighbourhoodOrderCompletableSuggestionDescription : public NeighbourhoodEventSuggestionDescription {
public:
    bool IsAvailable() const override;
};

/// The script steps, game actions and suggestions of the club events.
void RegisterGuildEventScripts();
