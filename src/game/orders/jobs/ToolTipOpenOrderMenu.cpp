/*
 * Queues an arrow to the orders button, or a longer action that works as a small state machine.
 * There, every click removes the arrow and then either moves on, from button to ready pin to
 * complete button, or finishes the action. Each later target is looked up only after a wait, since
 * the click that leads to it has yet to bring it up.
 */
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"

#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/jobs/OrdersButton.h"
#include "game/quests/actions/GameActionQueue.h"

namespace {

constexpr float kMapOpeningSeconds = 0.3f;
const Vec3 kPinArrowOffset{0, 30, 0};

SceneObject* FindOrdersButton() {
    const OrdersButton* button = OrdersButton::Instance();
    return button ? button->Object() : nullptr;
}

}  // namespace

void ToolTipOpenOrderMenu::Open() {
    if (showArrowOnAllSteps) {
        GameActionQueue::Instance()->QueueAction(Make<ShowArrowOnAllJobStepsGameActionDescription>());
    } else {
        // The button is looked up now, while queueing; the longer action looks it up when it
        // starts.
        GameActionQueue::Instance()->QueueAction(Make<ShowArrowGameActionDescription>(FindOrdersButton()));
    }
    FireOpenEvent();
}

void ShowArrowOnAllJobStepsGameAction::StartGameAction() {
    ListenForClicks();
    PointAt(FindOrdersButton());
}

void ShowArrowOnAllJobStepsGameAction::OnAnyClick(SceneObject* clicked) {
    RemoveArrow();
    const JobPinEntry* pin = clicked ? clicked->Get<JobPinEntry>() : nullptr;
    if (step == Step::OrdersButton && clicked == FindOrdersButton()) {
        StartTask(PointAtPin());
    } else if (step == Step::Pin && pin && pin->IsReady()) {
        StartTask(PointAtCompleteButton());
    } else {
        // In the last step every click ends here, even one on the complete button.
        Finish();
    }
}

Task ShowArrowOnAllJobStepsGameAction::PointAtPin() {
    co_await Seconds(kMapOpeningSeconds);
    step = Step::Pin;
    const JobsMapMenu* map = JobsMapMenu::Instance();
    const JobPinEntry* pin = map ? map->FindFirstCompletableJob() : nullptr;
    PointAt(pin ? pin->Object() : nullptr, 0, kPinArrowOffset);
}

Task ShowArrowOnAllJobStepsGameAction::PointAtCompleteButton() {
    step = Step::CompleteButton;
    // The pin has not heard of the click yet, so its panel is not up.
    co_await EndOfFrame();
    const JobsMapMenu* map = JobsMapMenu::Instance();
    PointAt(map ? map->CompleteButton() : nullptr);
}
