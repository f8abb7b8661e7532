#pragma once

#include "game/quests/actions/ShowArrowGameAction.h"
#include "game/ui/tooltips/ToolTipLink.h"

/// Points at the orders button, or leads all the way through serving a job.
class ToolTipOpenOrderMenu : public ToolTipLink {
public:
    explicit ToolTipOpenOrderMenu(bool showArrowOnAllSteps = false) : showArrowOnAllSteps(showArrowOnAllSteps) {}

    void Open() override;

private:
    bool showArrowOnAllSteps;
};

class ShowArrowOnAllJobStepsGameAction;

class ShowArrowOnAllJobStepsGameActionDescription : public GameActionKindDescription<ShowArrowOnAllJobStepsGameAction> {
};

/// Points at the orders button, a pin that is ready and the complete button in turn. A click elsewhere ends it.
class ShowArrowOnAllJobStepsGameAction : public ArrowGameAction {
public:
    void StartGameAction() override;

protected:
    void OnAnyClick(SceneObject* clicked) override;

private:
    enum class Step { OrdersButton, Pin, CompleteButton };

    Task PointAtPin();
    Task PointAtCompleteButton();

    Step step = Step::OrdersButton;
};
