#pragma once

#include "engine/templates/Template.h"
#include "game/quests/actions/GameAction.h"

class MenuBase;

/// Makes a menu from a template.
class CreateMenuGameActionDescription : public GameActionDescription {
public:
    explicit CreateMenuGameActionDescription(Template prefab, int priority = GameActionPriority::DEFAULT)
        : GameActionDescription(priority), prefab(std::move(prefab)) {}

    const Template prefab;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Runs until the menu that it made is hidden.
class CreateMenuGameAction : public GameAction {
public:
    void StartGameAction() override;

protected:
    Ref<MenuBase> menuBase;
};
