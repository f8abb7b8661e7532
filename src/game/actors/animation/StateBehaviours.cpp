/*
 * Lets animation states drive their controller and the scene around it. Some write integer
 * parameters, namely the active trigger and the variation to play, on entry or again as each loop
 * runs out. Others fire events for listeners, turn the actor towards its partner, or keep a
 * temporary object that lives from OnEnter to OnLeave.
 */
#include "game/actors/animation/StateBehaviours.h"

#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/animation/AnimatorUtils.h"

using AnimatorTriggerUtils::ActiveTriggerHash;
using AnimatorTriggerUtils::AnimationVariationHash;

void SetActiveTriggerParameter::DeclareFields(Fields& fields) {
    fields.Add("trigger", trigger);
}

void SetActiveTriggerParameter::OnEnter(StateAnimator& animator, const StateInfo&) {
    animator.SetInt(ActiveTriggerHash(), static_cast<int>(trigger));
}

void UnsetActiveTriggerParameter::DeclareFields(Fields& fields) {
    fields.Add("loopCount", loopCount);
}

void UnsetActiveTriggerParameter::OnFrame(StateAnimator& animator, const StateInfo& state) {
    // The whole part of normalizedTime counts finished passes: with loopCount 1, nothing happens
    // at 0.9 or exactly 1, and None is written at 1.02. The flag limits this to one write per
    // visit, so a trigger set afterwards is not overwritten on later frames; OnLeave clears it for
    // the next visit.
    if (!hasSetActiveTrigger && state.normalizedTime > loopCount) {
        animator.SetInt(ActiveTriggerHash(), static_cast<int>(GameActorAnimationTrigger::None));
        hasSetActiveTrigger = true;
    }
}

void RandomizeAnimationVariation::DeclareFields(Fields& fields) {
    fields.Add("variationCount", variationCount);
}

void RandomizeAnimationVariation::OnEnter(StateAnimator& animator, const StateInfo&) {
    animator.SetInt(AnimationVariationHash(), Random::Range(0, variationCount));
}

void RandomizeEachLoopAnimationVariation::OnFrame(StateAnimator& animator, const StateInfo& state) {
    // Picking on the last frame of a pass has the new value in place when the next one starts.
    if (AnimatorUtils::IsLastFrameBeforeNextLoop(state)) {
        OnEnter(animator, state);
    }
}

void RandomizeEachLoopAnimationVariationWeights::DeclareFields(Fields& fields) {
    fields.Add("variationWeights", variationWeights);
}

void RandomizeEachLoopAnimationVariationWeights::OnFrame(StateAnimator& animator, const StateInfo& state) {
    if (AnimatorUtils::IsLastFrameBeforeNextLoop(state)) {
        Pick(animator);
    }
}

void RandomizeEachLoopAnimationVariationWeights::Pick(StateAnimator& animator) {
    animator.SetInt(AnimationVariationHash(), Utils::RandomUtils::PickRandomWeightEntry(variationWeights));
}

void RandomizeEachLoopAnimationVariationWeightsNotifier::DeclareFields(Fields& fields) {
    RandomizeEachLoopAnimationVariationWeights::DeclareFields(fields);
    fields.Add("animationVariationMappings", animationVariationMappings);
}

// Both OnEnter and OnFrame of the base class arrive here, since Pick is virtual, so the first
// variant of a visit is announced as well as the later ones.
void RandomizeEachLoopAnimationVariationWeightsNotifier::Pick(StateAnimator& animator) {
    RandomizeEachLoopAnimationVariationWeights::Pick(animator);
    // The base Pick returns nothing, so its choice is read back from the animator. A variant
    // beyond the end of the names fires no event: with two names, variant 2 is played silently.
    const int variant = animator.GetInt(AnimationVariationHash());
    if (variant < std::ssize(animationVariationMappings)) {
        AnimationVariationModifiedEvent.Fire(animationVariationMappings[variant]);
    }
}

void SynchronizeAnimationNotifier::DeclareFields(Fields& fields) {
    fields.Add("animationName", animationName);
}

void RotateTowardsSocialInteractor::OnEnter(StateAnimator& animator, const StateInfo&) {
    GameActor* actor = animator.Object()->GetInParents<GameActor>();
    const ActorActivity* activity = actor ? actor->CurrentActivity() : nullptr;
    // An actor without an activity, or an activity without a partner, keeps its present direction.
    if (const GameActor* partner = activity ? activity->GetSocialPartner() : nullptr) {
        RotateActorTowardsGridPosition::Turn(*actor, partner->GetGridPosition());
    }
}

void CreateTempObjectAtGameActorRoot::DeclareFields(Fields& fields) {
    fields.Add("prefabPath", prefabPath);
}

void CreateTempObjectAtGameActorRoot::OnEnter(StateAnimator& animator, const StateInfo&) {
    tempGameObject = Instantiate(prefabPath, animator.Object());
    if (tempGameObject) {
        // The new object takes the layer of the animator's object, children included, so that the
        // whole tree is treated like the figure it belongs to.
        tempGameObject->SetLayerOfTree(animator.Object()->Layer());
    }
}

void CreateTempObjectAtGameActorRoot::OnLeave(StateAnimator&, const StateInfo&) {
    Destroy(tempGameObject.Get());
}
