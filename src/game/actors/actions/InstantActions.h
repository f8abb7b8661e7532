#pragma once

// Steps that are done as soon as the queue reaches them.

#include <functional>
#include <string>
#include <vector>

#include "game/actors/actions/ActorAction.h"

class ChainedTriggerDescription;
class ClipPlayer;
class InteractiveBuilding;

/// The base of the steps that make no action.
class InstantActionDescription : public ActorActionDescription {
protected:
    virtual void Perform(GameActor& gameActor) = 0;

private:
    ActorAction* CreateComponent(GameActor& gameActor) final;
};

class EnableAvatarBehaviourDescription : public InstantActionDescription {
protected:
    void Perform(GameActor& gameActor) override;
};

class DisableAvatarBehaviourDescription : public InstantActionDescription {
protected:
    void Perform(GameActor& gameActor) override;
};

class RemoveGameActorActionDescription : public InstantActionDescription {
protected:
    void Perform(GameActor& gameActor) override;
};

/// The last step of most activities.
class RemoveCurrentActivityActorActionDescription : public InstantActionDescription {
protected:
    void Perform(GameActor& gameActor) override;
};

/// Calls back. What the callback needs besides the actor, it captures.
class DelegateActionDescription : public InstantActionDescription {
public:
    explicit DelegateActionDescription(std::function<void(GameActor&)> callback) : callback(std::move(callback)) {}

protected:
    void Perform(GameActor& gameActor) override { callback(gameActor); }

private:
    std::function<void(GameActor&)> callback;
};

/// Takes one of two branches, either of which may be empty, and then calls the further callbacks.
class ConditionalActorActionDescription : public InstantActionDescription {
public:
    using Callback = std::function<void()>;

    ConditionalActorActionDescription(std::function<bool()> predicate, Callback trueBranch, Callback falseBranch,
                                      std::vector<Callback> furtherCallbacks = {});

protected:
    void Perform(GameActor& gameActor) override;

private:
    std::function<bool()> predicate;
    Callback trueBranch;
    Callback falseBranch;
    std::vector<Callback> furtherCallbacks;
};

/// Plays a clip of some other object, at once or after the one that is playing.
class LegacyAnimationActionDescription : public InstantActionDescription {
public:
    LegacyAnimationActionDescription(ClipPlayer* player, std::string clipName, bool queue);

protected:
    void Perform(GameActor& gameActor) override;

private:
    Ref<ClipPlayer> player;
    std::string clipName;
    bool queue;
};

/// Shows a speech bubble after a delay, for which the queue does not wait.
class ActorActionSpeechDescription : public InstantActionDescription {
public:
    static constexpr float DEFAULT_X_RATIO = 0.7f;

    /// Without a duration the bubble stays.
    ActorActionSpeechDescription(std::string textId, float duration, float delay);

protected:
    void Perform(GameActor& gameActor) override;

private:
    Task Speak(Ref<GameActor> speaker);

    std::string textId;
    float duration;
    float delay;
};

/// Sends the actor on to a nearby building that offers what follows its last interaction.
class TryCreateChainedTriggerDescription : public InstantActionDescription {
public:
    explicit TryCreateChainedTriggerDescription(ChainedTriggerDescription* chainedTrigger);

    static float GetBuildingWeight(const GameActor& gameActor, const InteractiveBuilding& building);

protected:
    void Perform(GameActor& gameActor) override;

private:
    Ptr<ChainedTriggerDescription> chainedTriggerDescription;
};
