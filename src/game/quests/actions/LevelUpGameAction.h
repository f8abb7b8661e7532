#pragma once

#include "game/quests/actions/GameAction.h"

/// Shows the level-up menu, if the player can still level up, and lasts until that closes.
class LevelUpGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class LevelUpGameActionDescription : public GameActionKindDescription<LevelUpGameAction> {};
