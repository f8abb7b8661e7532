#pragma once

#include "game/quests/actions/GameAction.h"

class MenuBase;
class ToolTipLink;

class ShowMenuGameAction;

/// Shows a menu that exists already.
class ShowMenuGameActionDescription : public GameActionKindDescription<ShowMenuGameAction> {
public:
    explicit ShowMenuGameActionDescription(MenuBase* menu, int priority = GameActionPriority::DEFAULT);

    Ref<MenuBase> menuBase;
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

class WaitGameAction;

/// Holds the queue up for a while.
class WaitGameActionDescription : public GameActionKindDescription<WaitGameAction> {
public:
    explicit WaitGameActionDescription(float secs) : secs(secs) {}

    float secs;
};

/// Runs for so many seconds.
class WaitGameAction : public GameAction {
public:
    void StartGameAction() override { StartTask(Wait()); }

private:
    Task Wait();
};

class OpenToolTipLinkGameAction;

/// Follows a link, ahead of nearly everything else.
class OpenToolTipLinkGameActionDescription : public GameActionKindDescription<OpenToolTipLinkGameAction> {
public:
    explicit OpenToolTipLinkGameActionDescription(Ptr<ToolTipLink> link)
        : GameActionKindDescription(GameActionPriority::OPEN_TOOLTIP_LINK), toolTipLink(link) {}

    Ptr<ToolTipLink> toolTipLink;
};

/// Runs until its link is open.
class OpenToolTipLinkGameAction : public GameAction {
public:
    void StartGameAction() override;
};
