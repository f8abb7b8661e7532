#pragma once

#include "game/quests/actions/GameAction.h"

class MenuBase;
class ToolTipLink;

/// Shows a menu that exists already.
class ShowMenuGameActionDescription : public GameActionDescription {
public:
    explicit ShowMenuGameActionDescription(MenuBase* menu, int priority = GameActionPriority::DEFAULT);

    Ref<MenuBase> menuBase;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Runs until its menu is hidden.
class ShowMenuGameAction : public GameAction {
public:
    void StartGameAction() override;
    void OnDestroyed() override;

protected:
    virtual bool ShouldShow() { return true; }
    virtual void ActivateMenu();

private:
    Ref<MenuBase> menu;
};

/// Holds the queue up for a while.
class WaitGameActionDescription : public GameActionDescription {
public:
    explicit WaitGameActionDescription(float secs) : secs(secs) {}

    float secs;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Runs for so many seconds.
class WaitGameAction : public GameAction {
public:
    void StartGameAction() override { StartTask(Wait()); }

private:
    Task Wait();
};

/// Follows a link, ahead of nearly everything else.
class OpenToolTipLinkGameActionDescription : public GameActionDescription {
public:
    explicit OpenToolTipLinkGameActionDescription(Ptr<ToolTipLink> link)
        : GameActionDescription(GameActionPriority::OPEN_TOOLTIP_LINK), toolTipLink(link) {}

    Ptr<ToolTipLink> toolTipLink;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override;
};

/// Runs until its link is open.
class OpenToolTipLinkGameAction : public GameAction {
public:
    void StartGameAction() override;
};
