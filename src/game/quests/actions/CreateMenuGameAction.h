#pragma once

#include "engine/templates/Template.h"
#include "game/quests/actions/GameAction.h"

class MenuBase;

class CreateMenuGameAction;

/// Makes a menu from a template.
class CreateMenuGameActionDescription : public GameActionKindDescription<CreateMenuGameAction> {
public:
    explicit CreateMenuGameActionDescription(Template prefab, int priority = GameActionPriority::DEFAULT)
        : GameActionKindDescription(priority), prefab(std::move(prefab)) {}

    const Template prefab;
};

/// Runs until the menu that it made is hidden.
class CreateMenuGameAction : public GameAction {
public:
    void StartGameAction() override;

protected:
    Ref<MenuBase> menuBase;
};
