/*
 * Runs one shared description on two actors: the caller turns and calls, the other is freed from
 * its other activities and teleported to its cell, and both play a conversation. Each actor has
 * its own activity, which queues its half of the actions. The halves meet at two synchronizations,
 * so both must keep the same number of them in the same order. The description claims a cell for
 * each actor and frees it when that actor's part ends.
 */
#include "game/actors/activities/CallOverActivity.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/actions/SynchronizeGameActors.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/actors/activities/TravelActivities.h"

namespace {

TriggerRequest Special(GameActorAnimationTrigger trigger) {
    return {.type = AnimationTriggerType::Special, .trigger = trigger};
}

}  // namespace

CallOverActivityDescription::CallOverActivityDescription(GameActor& calling, GameActor& called,
                                                         GridPosition calledPosition)
    : gameActorCalling(&calling),
      gameActorCalled(&called),
      gameActorCallingPosition(calling.GetGridPosition()),
      gameActorCalledPosition(calledPosition) {}

GameActor* CallOverActivityDescription::GetPartnerOf(const GameActor& actor) const {
    return IsCaller(actor) ? gameActorCalled : gameActorCalling;
}

// For the called actor this only claims the cell, so the queuing does not bounce back to the
// caller.
void CallOverActivityDescription::OnActivityQueued(GameActor& gameActor) {
    if (!IsCaller(gameActor)) {
        calledCell.Mark(gameActorCalledPosition);
    } else if (gameActorCalled) {
        callingCell.Mark(gameActorCallingPosition);
        gameActorCalled->QueueActivity(this);
    }
}

// Whichever side ends takes this one description off its partner, whose other activities stay.
// Each side frees only its own cell, even when the partner is gone.
void CallOverActivityDescription::OnActivityCancelled(GameActor& gameActor) {
    if (GameActor* partner = GetPartnerOf(gameActor)) {
        partner->RemoveAllActivities([this](ActorActivityDescription& activity) { return &activity == this; });
    }
    (IsCaller(gameActor) ? callingCell : calledCell).Free();
}

ActorActivity* CallOverActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<CallOverActivity>();
}

CallOverActivityDescription& CallOverActivity::Call() const {
    return *As<CallOverActivityDescription>(description);
}

void CallOverActivity::StartActivity() {
    GameActor* partner = Call().GetPartnerOf(*gameActor);
    if (!partner) {
        Remove();
        return;
    }
    if (Call().IsCaller(*gameActor)) {
        QueueCalling(*partner);
    } else {
        QueueComing(*partner);
    }
    QueueAction(ActivitySteps::EndActivity());
}

void CallOverActivity::QueueCalling(GameActor& called) {
    QueueAction(Make<RotateActorTowardsGridPositionDescription>(called.GetGridPosition()));
    QueueAction(ActivitySteps::Play(*gameActor, Special(GameActorAnimationTrigger::CallOver)));
    // The called actor may still be busy with something else and not reach the first
    // synchronization, so its other activities are removed before the caller waits for it.
    QueueAction(Make<DelegateActionDescription>(Bind(this, [this](GameActor&) { ClearCalledActor(); })));
    QueueAction(Make<SynchronizeGameActorsDescription>(&called));
    QueueAction(Make<RotateActorTowardsGridPositionDescription>(Call().gameActorCalledPosition));
    QueueAction(Make<SynchronizeGameActorsDescription>(&called));
    QueueAction(ActivitySteps::Play(*gameActor, Special(GameActorAnimationTrigger::CallOverConversation)));
}

void CallOverActivity::QueueComing(GameActor& caller) {
    const TriggerDescription* chat =
        caller.SelectRandomMatchingTrigger(Special(GameActorAnimationTrigger::CallOverConversation));
    // The answer is picked to match one of the caller's conversation triggers, so the two
    // animations belong together.
    TriggerDescription* answer =
        chat ? gameActor->SelectRandomMatchingTrigger(TriggerRequest::CreateSocialMatchingRequest(*chat)) : nullptr;

    QueueAction(Make<RotateActorTowardsGridPositionDescription>(Call().gameActorCallingPosition));
    QueueAction(Make<SynchronizeGameActorsDescription>(&caller));
    // The teleport lies between the two synchronizations: it comes after the call has been played,
    // and the caller's part of the chat waits until it is done.
    QueueAction(Make<TeleportActionDescription>(Call().gameActorCalledPosition, Call().gameActorCallingPosition));
    QueueAction(Make<SynchronizeGameActorsDescription>(&caller));
    QueueAction(Make<ActorActionPlayAnimationTriggerDescription>(answer));
}

void CallOverActivity::ClearCalledActor() {
    GameActor& called = *Call().gameActorCalled;
    // This must be read before the removal, which takes a pending exit away too. The exit is then
    // queued anew behind this activity, so the actor still leaves after the chat.
    const bool wasLeaving = called.HasCurrentOrInQueueActivity<ExitSceneActivityDescription>();
    called.RemoveAllActivities([this](ActorActivityDescription& activity) { return &activity != description.Get(); });
    if (wasLeaving) {
        called.QueueActivity(Make<ExitSceneActivityDescription>());
    }
}
