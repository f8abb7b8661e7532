#pragma once

// Steps that change an actor in the middle of an animation, and at the latest when they end.

#include <optional>

#include "game/actors/actions/ActorActionPlayAnimationTrigger.h"
#include "game/actors/animation/AnimationEventsProxy.h"
#include "game/world/ground/GridPosition.h"

/// Plays an animation, and hears its events until it is removed.
class AnimationEventAction : public ActorActionPlayAnimationTrigger, public AnimationEventReceiverInterface {
protected:
    /// False for a model that raises no events.
    bool TryListen();
    void OnRemoved() override;

private:
    Ref<AnimationEventsProxy> proxy;
};

/// Changes into one of the outfits, or without any into the default one.
class DressActorActionDescription : public ActorActionPlayAnimationTriggerDescription {
public:
    DressActorActionDescription(std::vector<OutfitType> outfits, bool useAnimation);

    const std::vector<OutfitType> outfits;
    const bool useAnimation;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class DressActorAction : public AnimationEventAction {
public:
    static constexpr std::string_view ANIMATION_EVENT_NAME = "ChangeOutfit";

    void OnAnimationEventReceived(const std::string& eventName) override;

protected:
    void StartAction() override;
    void OnRemoved() override;

private:
    OutfitType TargetOutfit() const;
    Task ChangeOutfitAtEndOfFrame();

    std::optional<OutfitType> outfit;
};

/// Lands exactly on a target that is marked occupied, and otherwise on the nearest free cell. It arrives even when it
/// is cancelled.
class TeleportActionDescription : public ActorActionPlayAnimationTriggerDescription {
public:
    explicit TeleportActionDescription(GridPosition target, std::optional<GridPosition> rotateTowards = {});

    const GridPosition targetGridPosition;
    const std::optional<GridPosition> gridPositionToRotateTowards;

protected:
    ActorAction* CreateComponent(GameActor& gameActor) override;
};

class TeleportAction : public AnimationEventAction {
public:
    static constexpr std::string_view ANIMATION_EVENT_NAME = "Teleport";

    void OnAnimationEventReceived(const std::string& eventName) override;

protected:
    void StartAction() override;
    void OnRemoved() override;

private:
    void Teleport();
};
