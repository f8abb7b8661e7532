#pragma once

// Components that play the clips of their own object along with an actor's animation. Their subscriptions end with
// them.

#include <string>

#include "engine/scene/Component.h"

class ClipPlayer;
class CreateGameActor;
class GameActor;
class GameActorAnchor;

class AnimationSynchronizer : public Component {
protected:
    void FollowStarts(const GameActor& actor);
    void FollowVariants(const GameActor& actor);
    void StopFollowing(const GameActor& actor);
    /// The empty name stands for the default clip.
    void PlayClip(const std::string& name);
};

/// Follows the actor that a creator makes.
class CreateGameActorAnimationSynchronizer : public AnimationSynchronizer {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void OnGameActorCreated(GameActor* actor) { FollowStarts(*actor); }

    Ref<CreateGameActor> createGameActor;
};

/// Follows whoever is on one of its building's anchors.
class GameActorAnchorAnimationSynchronizer : public AnimationSynchronizer {
public:
    void OnStarted() override;

private:
    void OnOccupierAttached(GameActorAnchor* anchor);
    void OnOccupierDetached(GameActorAnchor* anchor);
};
