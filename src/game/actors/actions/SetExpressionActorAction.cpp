/*
 * Sets the expression at the start, holds it in a task and removes the action when the time is up.
 */
#include "game/actors/actions/SetExpressionActorAction.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"

ActorAction* SetExpressionActorActionDescription::CreateComponent(GameActor& gameActor) {
    return gameActor.Object()->Add<SetExpressionActorAction>();
}

const SetExpressionActorActionDescription& SetExpressionActorAction::Expression() const {
    return *As<SetExpressionActorActionDescription>(description);
}

void SetExpressionActorAction::OnStarted() {
    gameActor->SetExpression(Expression().index);
    StartTask(Hold());
}

Task SetExpressionActorAction::Hold() {
    if (Expression().duration > 0) {
        co_await Seconds(static_cast<float>(Expression().duration));
    }
    Remove();
}

// Also resets the face when the action is removed before its time: with a duration of 3,
// expression 0 returns even after 1 second.
void SetExpressionActorAction::OnRemoved() {
    if (Expression().duration > 0) {
        gameActor->SetExpression(0);
    }
}
