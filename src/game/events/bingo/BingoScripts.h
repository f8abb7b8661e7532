#pragma once

#include "game/quests/actions/CreateMenuGameAction.h"
#include "game/quests/actions/GameAction.h"

/// Starts a bingo script group when its turn comes: only while a bingo event is active, and, but for the leaderboard
/// tutorial, only while the player has no bingo event item yet.
class StartBingoEventScriptGameActionDescription : public GameActionDescription {
public:
    explicit StartBingoEventScriptGameActionDescription(int scriptGroupId)
        : GameActionDescription(GameActionPriority::START_BINGO_TUTORIAL), scriptGroupId(scriptGroupId) {}

    int scriptGroupId;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class StartBingoEventScriptGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Opens the bingo level-up menu, and offers the next level-up once it closes.
class CreateBingoLevelUpMenuGameActionDescription : public CreateMenuGameActionDescription {
public:
    using CreateMenuGameActionDescription::CreateMenuGameActionDescription;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

class CreateBingoLevelUpMenuGameAction : public CreateMenuGameAction {
public:
    void StartGameAction() override;

private:
    void OnMenuClosed();
};

/// The script steps, finders, game actions and requirement of the bingo event.
void RegisterBingoScripts();
