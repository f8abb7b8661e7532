/*
 * Keeps the waiting descriptions sorted by priority and turns them into running actions one at a
 * time. The other queueing methods go through QueueAction, which finds the place. OnLateFrame
 * checks whether the next may start, and StartNext takes it off the front. The action's completion
 * event then clears currentGameAction, which lets a later frame start another.
 */
#include "game/quests/actions/GameActionQueue.h"

#include <algorithm>

#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/MoveCameraGameAction.h"
#include "game/ui/menus/UIController.h"

void GameActionQueue::QueueAction(Ptr<GameActionDescription> description) {
    const auto comesLater = [&](GameActionDescription* other) { return other->priority > description->priority; };
    // Goes in before the first larger number, so equals keep their order of arrival: 0 queued into
    // -1, 0, 50 lands between 0 and 50. With no larger number, find_if gives the end.
    queue.insert(std::ranges::find_if(queue, comesLater), description);
}

void GameActionQueue::QueueActionGroup(const GameActionGroupDescription& group) {
    for (const Ptr<GameActionDescription>& description : group.gameActions) {
        QueueAction(description);
    }
}

void GameActionQueue::QueueMenu(MenuBase* menu) {
    QueueAction(Make<ShowMenuGameActionDescription>(menu));
}

void GameActionQueue::QueueWait(float seconds) {
    QueueAction(Make<WaitGameActionDescription>(seconds));
}

void GameActionQueue::QueueMoveCamera(float x, float y, float distance, float duration, int priority) {
    QueueAction(Make<MoveCameraGameActionDescription>(x, y, distance, duration, priority));
}

void GameActionQueue::OnLateFrame() {
    if (paused || currentGameAction || queue.empty()) {
        return;
    }
    const UIController* controller = UIController::Instance();
    if (!controller || !controller->GetActiveMenu()) {
        StartNext();
    }
}

void GameActionQueue::StartNext() {
    const Ptr<GameActionDescription> description = queue.front();
    queue.erase(queue.begin());
    GameAction* action = description->CreateGameAction(Object());
    // Set and subscribed before the start, because some actions complete inside StartGameAction;
    // set afterwards, it would undo the clearing by OnGameActionComplete.
    currentGameAction = action;
    action->gameActionCompleteEvent.Subscribe(this, &GameActionQueue::OnGameActionComplete);
    try {
        action->StartGameAction();
    } catch (...) {
        // It would never complete, and hold up every later pop-up.
        Destroy(action);
        throw;
    }
}

void GameActionQueue::OnGameActionComplete() {
    currentGameAction = nullptr;
}
