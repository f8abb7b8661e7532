/*
 * Finds the actor's animator, clip player and trigger source on first need and caches them in the
 * actor, then answers animation queries through them. The trigger queries pass to the source that
 * TriggerSource picks, and give an empty answer when there is none. Playing a trigger is a
 * coroutine that polls CanPlayAnimationTrigger frame by frame, fires, and sets triggerFired, which
 * holds back the next one.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"

StateAnimator* GameActor::GameActorAnimator() const {
    // Inactive objects are searched too, so the animator of a hidden model is found. A miss is not
    // remembered: the search runs again on the next call.
    if (!gameActorAnimator && actorContent) {
        gameActorAnimator = actorContent->GetInChildren<StateAnimator>(Inactive::Include);
    }
    return gameActorAnimator;
}

ClipPlayer* GameActor::GameActorAnimation() const {
    if (!gameActorAnimation && actorContent) {
        gameActorAnimation = actorContent->GetInChildren<ClipPlayer>(Inactive::Include);
    }
    return gameActorAnimation;
}

const AnimationTriggersInterface* GameActor::TriggerSource() const {
    if (triggerSource) {
        return triggerSource;
    }
    for (const AnimationTriggersInterface* behaviour : Object()->GetAll<AnimationTriggersInterface>()) {
        // The actor implements this interface as well. Taking itself as the source would make
        // Triggers and its siblings call themselves without end.
        if (behaviour != this) {
            triggerSource = behaviour;
            return triggerSource;
        }
    }
    if (const ActorDescription* description = GetActorDescription()) {
        for (ItemComponentDescription* component : description->ComponentDescriptions()) {
            triggerSource = As<AnimationTriggersInterface>(component);
            // The first component that has triggers ends the search.
            if (triggerSource && triggerSource->Triggers()) {
                break;
            }
        }
    }
    return triggerSource;
}

const TriggerDescriptions* GameActor::Triggers() const {
    const AnimationTriggersInterface* source = TriggerSource();
    return source ? source->Triggers() : nullptr;
}

TriggerDescriptions GameActor::GetMatchingTriggers(const TriggerRequest& request) const {
    const AnimationTriggersInterface* source = TriggerSource();
    return source ? source->GetMatchingTriggers(request) : TriggerDescriptions();
}

bool GameActor::IsTriggerValid(const TriggerDescription& trigger) const {
    const AnimationTriggersInterface* source = TriggerSource();
    return source && source->IsTriggerValid(trigger);
}

TriggerDescription* GameActor::SelectRandomMatchingTrigger(const TriggerRequest& request) const {
    return Utils::RandomUtils::PickRandomWeightableFloat(GetMatchingTriggers(request));
}

bool GameActor::CanPlayAnimationTrigger() const {
    const StateAnimator* animator = GameActorAnimator();
    return !triggerFired && animator && !animator->IsInTransition();
}

Task GameActor::PlayAnimationTrigger(GameActorAnimationTrigger trigger) {
    // The test comes before the wait, so a ready animator is triggered without losing a frame. It
    // also guarantees that GameActorAnimator() is not null below; as long as there is no model,
    // the coroutine keeps waiting.
    while (!CanPlayAnimationTrigger()) {
        co_await NextFrame();
    }
    AnimatorTriggerUtils::PlayAnimationTrigger(*GameActorAnimator(), trigger);
    triggerFired = true;
}

Task GameActor::ForceAnimationTrigger(GameActorAnimationTrigger trigger, float normalizedStartTime) {
    while (!CanPlayAnimationTrigger()) {
        co_await NextFrame();
    }
    AnimatorTriggerUtils::ForceAnimationTrigger(*GameActorAnimator(), trigger, 0, normalizedStartTime);
    triggerFired = true;
}

Task GameActor::WaitForAnimationTriggerToStop(GameActorAnimationTrigger trigger) {
    co_await AnimatorTriggerUtils::WaitForAnimationTriggerToStop(GameActorAnimator(), trigger);
}

bool GameActor::IsAnimationLooping() const {
    return AnimatorUtils::IsAnimationLooping(GameActorAnimator());
}

bool GameActor::IsAnimationPlaying(GameActorAnimationTrigger trigger) const {
    return AnimatorUtils::IsAnimationPlaying(GameActorAnimator(), EnumName(trigger));
}

bool GameActor::IsAnimationPlaying(int stateHash) const {
    return AnimatorUtils::IsAnimationPlaying(GameActorAnimator(), stateHash);
}
