#pragma once

// What the states of an actor's controller report and decide. Those that hand out props are in HeldItemBehaviours.h.

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Event.h"
#include "game/actors/animation/GameActorAnimationTrigger.h"

class SceneObject;

/// Reports its trigger in "ActiveTrigger".
class SetActiveTriggerParameter : public StateBehaviour {
public:
    explicit SetActiveTriggerParameter(GameActorAnimationTrigger trigger = {}) : trigger(trigger) {}

    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override;

private:
    GameActorAnimationTrigger trigger;
};

/// Reports None after so many passes, which ends the action that waits for the state.
class UnsetActiveTriggerParameter : public StateBehaviour {
public:
    explicit UnsetActiveTriggerParameter(float loopCount = 1) : loopCount(loopCount) {}

    void DeclareFields(Fields& fields) override;
    void OnFrame(StateAnimator& animator, const StateInfo& state) override;
    void OnLeave(StateAnimator&, const StateInfo&) override { hasSetActiveTrigger = false; }

private:
    float loopCount;
    bool hasSetActiveTrigger = false;
};

/// Picks "AnimationVariation" for each visit.
class RandomizeAnimationVariation : public StateBehaviour {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override;

private:
    int variationCount = 0;
};

/// Picks it for each pass.
class RandomizeEachLoopAnimationVariation : public RandomizeAnimationVariation {
public:
    void OnFrame(StateAnimator& animator, const StateInfo& state) override;
};

/// Picks it for each pass, by weight.
class RandomizeEachLoopAnimationVariationWeights : public StateBehaviour {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override { Pick(animator); }
    void OnFrame(StateAnimator& animator, const StateInfo& state) override;

protected:
    virtual void Pick(StateAnimator& animator);

private:
    std::vector<int> variationWeights;
};

/// Also tells the name of each variant that it picks.
class RandomizeEachLoopAnimationVariationWeightsNotifier : public RandomizeEachLoopAnimationVariationWeights {
public:
    void DeclareFields(Fields& fields) override;

    Event<const std::string&> AnimationVariationModifiedEvent;

protected:
    void Pick(StateAnimator& animator) override;

private:
    std::vector<std::string> animationVariationMappings;
};

/// Tells that its state has begun, so that a building's clip of that name can play along.
class SynchronizeAnimationNotifier : public StateBehaviour {
public:
    explicit SynchronizeAnimationNotifier(std::string animationName = {}) : animationName(std::move(animationName)) {}

    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator&, const StateInfo&) override { AnimationStartedEvent.Fire(animationName); }

    Event<const std::string&> AnimationStartedEvent;

private:
    std::string animationName;
};

/// Turns the actor to the partner of its activity.
class RotateTowardsSocialInteractor : public StateBehaviour {
public:
    void OnEnter(StateAnimator& animator, const StateInfo&) override;
};

/// Shows an object at the actor's feet for as long as the state lasts.
class CreateTempObjectAtGameActorRoot : public StateBehaviour {
public:
    explicit CreateTempObjectAtGameActorRoot(std::string prefabPath = {}) : prefabPath(std::move(prefabPath)) {}

    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override;
    void OnLeave(StateAnimator&, const StateInfo&) override;

private:
    std::string prefabPath;
    Ref<SceneObject> tempGameObject;
};
