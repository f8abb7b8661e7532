#pragma once

#include <optional>

#include "game/actors/actions/ActorAction.h"
#include "game/actors/animation/TriggerDescription.h"

/// Plays one animation to its end. One that is not given is picked from the actor's own when the step starts, and then
/// kept.
class ActorActionPlayAnimationTriggerDescription : public ActorActionDescription {
public:
    ActorActionPlayAnimationTriggerDescription() = default;
    ActorActionPlayAnimationTriggerDescription(AnimationTriggerType type, GameActorAnimationTrigger trigger);
    /// Null plays Idle.
    explicit ActorActionPlayAnimationTriggerDescription(TriggerDescription* triggerDescription);

    static Ptr<TriggerDescription> ParseTrigger(const XmlElement& element);

    void DeclareFields(XmlFields& fields) override;
    /// Falls back on the bare trigger when the actor has none that matches.
    void TrySelectTriggerDescription(const GameActor& gameActor);

    Ptr<TriggerDescription> triggerDescription;
    AnimationTriggerType type = AnimationTriggerType::Undefined;
    /// Invalid stands for Idle.
    GameActorAnimationTrigger trigger = GameActorAnimationTrigger::Invalid;
    /// Above 0, the animation is entered at once at that point.
    float normalizedStartTime = 0;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

/// Plays one of the actor's idle animations, or of those that the request asks for.
class ActorActionIdleStandDescription : public ActorActionPlayAnimationTriggerDescription {
public:
    explicit ActorActionIdleStandDescription(std::optional<TriggerRequest> request = {});

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;

private:
    std::optional<TriggerRequest> triggerRequest;
};

/// The children <animationAction>, in order.
class AnimationQueueDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<ActorActionPlayAnimationTriggerDescription>> animationActions;
};

class ActorActionPlayAnimationTrigger : public ActorAction {
public:
    void OnEnabled() override;

protected:
    void StartAction() override;
    void OnRemoved() override;

private:
    Task Play();
    void ReattachHeldItems(GameActorAnimationTrigger trigger);

    bool started = false;
    TaskHandle playing;
};
