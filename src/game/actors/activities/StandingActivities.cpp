/*
 * Plays a single animation where the actor stands and then ends. One component, StandingActivity,
 * serves all the descriptions here: it asks its description for the animation step, queues that
 * and an end step, and claims the actor's cell until it is removed. A further activity of this
 * sort therefore needs only a description that overrides CreateAnimationAction.
 */
#include "game/actors/activities/StandingActivities.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActivityPriorities.h"
#include "game/actors/activities/ActivitySteps.h"

ActorActivity* StandingActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<StandingActivity>();
}

void StandingActivity::StartActivity() {
    // The end step has to follow the animation, as the queue runs in order.
    QueueAction(As<StandingActivityDescription>(description)->CreateAnimationAction(*gameActor));
    QueueAction(ActivitySteps::EndActivity());
    gameActorGridPosition.Mark(gameActor->GetGridPosition());
}

Ptr<ActorActionDescription> StandIdleActorActivityDescription::CreateAnimationAction(const GameActor&) const {
    return Make<ActorActionIdleStandDescription>(triggerRequest);
}

// Thoughts with different tags count as different activities. The base comparison comes first
// because the cast relies on it.
bool StandThoughtActorActivityDescription::IsSameActivity(const ActorActivityDescription* other) const {
    return ActorActivityDescription::IsSameActivity(other) &&
           As<StandThoughtActorActivityDescription>(other)->thoughtTagName == thoughtTagName;
}

Ptr<ActorActionDescription> StandThoughtActorActivityDescription::CreateAnimationAction(const GameActor& actor) const {
    return ActivitySteps::Play(actor, {.type = AnimationTriggerType::ThoughtStand, .tags = {thoughtTagName}});
}

Ptr<ActorActionDescription> BoredActorActivityDescription::CreateAnimationAction(const GameActor& actor) const {
    return ActivitySteps::Play(actor, {.trigger = GameActorAnimationTrigger::Bored});
}

int CallFriendActivityDescription::Priority() const {
    return ActivityPriorities::CALL_FRIEND_PRIORITY;
}

Ptr<ActorActionDescription> CallFriendActivityDescription::CreateAnimationAction(const GameActor& actor) const {
    return ActivitySteps::Play(actor, {.trigger = GameActorAnimationTrigger::CallFriend});
}
