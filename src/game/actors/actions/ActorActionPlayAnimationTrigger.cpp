/*
 * Picks an animation trigger, plays it and ends the action when the animation stops. The choice is
 * made in CreateComponent, before the action is added, and stored in the description, so Play can
 * rely on it. Play runs as a task from StartAction, and again from OnEnabled if the actor was
 * switched off meanwhile. Whichever way the action ends, OnRemoved empties the actor's hands.
 */
#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/animation/HeldItemBehaviours.h"
#include "game/gamedata/descriptions/XmlFields.h"

ActorActionPlayAnimationTriggerDescription::ActorActionPlayAnimationTriggerDescription(
    AnimationTriggerType type, GameActorAnimationTrigger trigger)
    : type(type), trigger(trigger) {}

ActorActionPlayAnimationTriggerDescription::ActorActionPlayAnimationTriggerDescription(
    TriggerDescription* triggerDescription)
    : triggerDescription(triggerDescription) {}

Ptr<TriggerDescription> ActorActionPlayAnimationTriggerDescription::ParseTrigger(const XmlElement& element) {
    const Ptr<TriggerDescription> parsed = Make<TriggerDescription>();
    parsed->InitializeFromXml(element);
    return parsed;
}

void ActorActionPlayAnimationTriggerDescription::DeclareFields(XmlFields& fields) {
    ActorActionDescription::DeclareFields(fields);
    // Read into copies first, so that an Undefined or Invalid value in the data cannot wipe out
    // what a constructor has set. A move, for instance, keeps its Walk type and trigger when the
    // data gives neither. When writing, the copies carry the present values and the members stay
    // untouched.
    AnimationTriggerType givenType = type;
    GameActorAnimationTrigger givenTrigger = trigger;
    fields.Attribute("type", givenType);
    fields.Attribute("trigger", givenTrigger);
    if (fields.IsReading() && givenType != AnimationTriggerType::Undefined) {
        type = givenType;
    }
    if (fields.IsReading() && givenTrigger != GameActorAnimationTrigger::Invalid) {
        trigger = givenTrigger;
    }
}

void ActorActionPlayAnimationTriggerDescription::TrySelectTriggerDescription(const GameActor& gameActor) {
    // A trigger that was given or picked earlier stays. As the description is shared, a second
    // actor that starts it gets the same pick.
    if (triggerDescription) {
        return;
    }
    const auto wanted = trigger == GameActorAnimationTrigger::Invalid ? GameActorAnimationTrigger::Idle : trigger;
    triggerDescription = gameActor.SelectRandomMatchingTrigger({.type = type, .trigger = wanted});
    if (!triggerDescription) {
        triggerDescription = Make<TriggerDescription>(wanted);
    }
}

ActorAction* ActorActionPlayAnimationTriggerDescription::CreateComponent(GameActor& gameActor) {
    TrySelectTriggerDescription(gameActor);
    return gameActor.Object()->Add<ActorActionPlayAnimationTrigger>();
}

ActorActionIdleStandDescription::ActorActionIdleStandDescription(std::optional<TriggerRequest> request)
    : triggerRequest(std::move(request)) {}

ActorAction* ActorActionIdleStandDescription::CreateComponent(GameActor& gameActor) {
    // Chosen ahead of the base class, whose own selection then finds the trigger set and does
    // nothing. Otherwise it would ask for the Idle trigger instead of the IdleStand type or the
    // given request.
    if (!triggerDescription) {
        triggerDescription = gameActor.SelectRandomMatchingTrigger(
            triggerRequest.value_or(TriggerRequest{.type = AnimationTriggerType::IdleStand}));
    }
    if (!triggerDescription) {
        triggerDescription = Make<TriggerDescription>(GameActorAnimationTrigger::Idle);
    }
    return ActorActionPlayAnimationTriggerDescription::CreateComponent(gameActor);
}

void AnimationQueueDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("animationAction", animationActions);
}

void ActorActionPlayAnimationTrigger::StartAction() {
    // Tells OnEnabled that the action has begun; before that, the description Play reads may not
    // be set yet.
    started = true;
    playing = StartTask(Play());
}

void ActorActionPlayAnimationTrigger::OnEnabled() {
    // Switching the actor off has ended the task.
    if (started && !playing) {
        // Plays the animation from its beginning again, or from normalizedStartTime, and not from
        // where it was interrupted.
        playing = StartTask(Play());
    }
}

Task ActorActionPlayAnimationTrigger::Play() {
    const auto* play = As<ActorActionPlayAnimationTriggerDescription>(description);
    const GameActorAnimationTrigger trigger = play->triggerDescription->trigger;
    // None plays nothing, and the action goes straight to its end.
    if (trigger != GameActorAnimationTrigger::None) {
        // Must come before the trigger is played, since it asks whether that animation is already
        // running.
        ReattachHeldItems(trigger);
        if (play->normalizedStartTime > 0) {
            co_await gameActor->ForceAnimationTrigger(trigger, play->normalizedStartTime);
        } else {
            co_await gameActor->PlayAnimationTrigger(trigger);
        }
        co_await gameActor->WaitForAnimationTriggerToStop(trigger);
    }
    Remove();
}

// An earlier action may have emptied the hands in OnRemoved while its animation still runs. If
// this action wants the same one, the active behaviours attach their items again. When another
// animation is playing, nothing is done here.
void ActorActionPlayAnimationTrigger::ReattachHeldItems(GameActorAnimationTrigger trigger) {
    StateAnimator* animator = gameActor->GameActorAnimator();
    if (!animator || !AnimatorTriggerUtils::IsAnimationTriggerPlaying(*animator, trigger)) {
        return;
    }
    for (AttachAndDetachItems* behaviour : animator->Behaviours<AttachAndDetachItems>()) {
        if (behaviour->IsActive()) {
            behaviour->AttachItems(*animator);
        }
    }
}

void ActorActionPlayAnimationTrigger::OnRemoved() {
    Hands(gameActor->GetBodyParts()).Empty();
}
