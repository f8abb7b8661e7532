/*
 * Changes an actor's outfit or cell at a moment given by an event in the animation. StartAction
 * registers with the events proxy and then plays the animation; the matching event makes the
 * change, and OnRemoved makes it again. That second call covers a missing event, a skipped
 * animation and an early cancel, so the change may run twice for one action.
 */
#include "game/actors/actions/TransformingActions.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr int kTeleportSearchDistance = 5;

}  // namespace

bool AnimationEventAction::TryListen() {
    proxy = Object()->GetInChildren<AnimationEventsProxy>();
    if (proxy) {
        proxy->AddReceiver(this);
    }
    return proxy;
}

void AnimationEventAction::OnRemoved() {
    ActorActionPlayAnimationTrigger::OnRemoved();
    // The proxy is null when nothing was registered, as when a step removes itself before it calls
    // TryListen.
    if (proxy) {
        proxy->RemoveReceiver(this);
    }
}

DressActorActionDescription::DressActorActionDescription(std::vector<OutfitType> outfits, bool useAnimation)
    : ActorActionPlayAnimationTriggerDescription(AnimationTriggerType::Undefined,
                                                 GameActorAnimationTrigger::ChangeOutfit),
      outfits(std::move(outfits)),
      useAnimation(useAnimation) {}

ActorAction* DressActorActionDescription::CreateComponent(GameActor& gameActor) {
    TrySelectTriggerDescription(gameActor);
    return gameActor.Object()->Add<DressActorAction>();
}

void DressActorAction::StartAction() {
    const auto* dress = As<DressActorActionDescription>(description);
    // Drawn once and kept, so that the comparison below, the event and the removal agree on the
    // outfit.
    if (!dress->outfits.empty()) {
        outfit = Utils::RandomUtils::PickRandom(dress->outfits);
    }
    // Removing the action is enough here, since OnRemoved puts the outfit on.
    if (!dress->useAnimation || gameActor->Outfit() == TargetOutfit()) {
        Remove();
        return;
    }
    // The result is not needed: without a proxy the animation is still started, and the outfit
    // changes when the action is removed.
    TryListen();
    AnimationEventAction::StartAction();
}

OutfitType DressActorAction::TargetOutfit() const {
    return outfit.value_or(gameActor->DefaultOutfit());
}

void DressActorAction::OnAnimationEventReceived(const std::string& eventName) {
    if (eventName == ANIMATION_EVENT_NAME) {
        StartTask(ChangeOutfitAtEndOfFrame());
    }
}

Task DressActorAction::ChangeOutfitAtEndOfFrame() {
    co_await EndOfFrame();
    gameActor->ChangeOutfit(TargetOutfit());
}

void DressActorAction::OnRemoved() {
    AnimationEventAction::OnRemoved();
    gameActor->ChangeOutfit(TargetOutfit());
}

TeleportActionDescription::TeleportActionDescription(GridPosition target, std::optional<GridPosition> rotateTowards)
    : ActorActionPlayAnimationTriggerDescription(AnimationTriggerType::Undefined, GameActorAnimationTrigger::Teleport),
      targetGridPosition(target),
      gridPositionToRotateTowards(rotateTowards) {}

ActorAction* TeleportActionDescription::CreateComponent(GameActor& gameActor) {
    TrySelectTriggerDescription(gameActor);
    return gameActor.Object()->Add<TeleportAction>();
}

void TeleportAction::StartAction() {
    if (TryListen()) {
        AnimationEventAction::StartAction();
    } else {
        // Without events there is no moment to wait for, so the actor is moved at once, through
        // OnRemoved.
        Remove();
    }
}

void TeleportAction::OnAnimationEventReceived(const std::string& eventName) {
    if (eventName == ANIMATION_EVENT_NAME) {
        Teleport();
    }
}

void TeleportAction::OnRemoved() {
    AnimationEventAction::OnRemoved();
    Teleport();
}

void TeleportAction::Teleport() {
    const auto* teleport = As<TeleportActionDescription>(description);
    std::optional<GridPosition> destination = teleport->targetGridPosition;
    // Activities mark their own target occupied, and rely on arriving there.
    if (!GameGrid::IsGridPositionOccupied(*destination)) {
        // The origin is allowed, so the target itself can be the cell that is found.
        destination = AIUtils::FindClosestWalkableGridPositionInSameRoom(
            *destination, kTeleportSearchDistance, /*isDoorBuildingTileAllowed=*/true, gameActor->GetGridPosition(),
            nullptr, /*isOriginAllowed=*/true);
    }
    // With no cell found the actor neither moves nor turns.
    if (!destination) {
        return;
    }
    gameActor->SetGridPosition(*destination);
    if (teleport->gridPositionToRotateTowards) {
        // Turn reads the actor's cell, so this has to follow SetGridPosition.
        RotateActorTowardsGridPosition::Turn(*gameActor, *teleport->gridPositionToRotateTowards);
    }
}
