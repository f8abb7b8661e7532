/*
 * Makes the ClipPlayer beside a component play the clips that an actor's animator states announce
 * by name. The Follow methods subscribe PlayClip to the notifiers among the behaviours of the
 * actor's animator, and from then on the notifiers drive the clips without any work per frame. One
 * component gets its actor from a creator, the other from the anchors of its building, where it
 * also has to let go of an actor who leaves.
 */
#include "game/actors/animation/AnimationSynchronizers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/StateAnimator.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/StateBehaviours.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/scenery/CreateGameActor.h"
#include "game/foundation/shell/MainController.h"
#include "game/world/buildings/Building.h"

namespace {

using VariantNotifier = RandomizeEachLoopAnimationVariationWeightsNotifier;

// An actor without an animator gives an empty list, so following it or letting go of it does
// nothing.
template <class T>
std::vector<T*> BehavioursOf(const GameActor& actor) {
    StateAnimator* animator = actor.GameActorAnimator();
    return animator ? animator->Behaviours<T>() : std::vector<T*>();
}

}  // namespace

void AnimationSynchronizer::FollowStarts(const GameActor& actor) {
    for (SynchronizeAnimationNotifier* notifier : BehavioursOf<SynchronizeAnimationNotifier>(actor)) {
        notifier->AnimationStartedEvent.Subscribe(this, &AnimationSynchronizer::PlayClip);
    }
}

void AnimationSynchronizer::FollowVariants(const GameActor& actor) {
    for (VariantNotifier* notifier : BehavioursOf<VariantNotifier>(actor)) {
        notifier->AnimationVariationModifiedEvent.Subscribe(this, &AnimationSynchronizer::PlayClip);
    }
}

// Takes back both kinds of subscription, so it must cover whatever FollowStarts and FollowVariants
// subscribe to. A notifier left out would go on changing the clip after the actor has gone.
void AnimationSynchronizer::StopFollowing(const GameActor& actor) {
    for (SynchronizeAnimationNotifier* notifier : BehavioursOf<SynchronizeAnimationNotifier>(actor)) {
        notifier->AnimationStartedEvent.UnsubscribeAll(this);
    }
    for (VariantNotifier* notifier : BehavioursOf<VariantNotifier>(actor)) {
        notifier->AnimationVariationModifiedEvent.UnsubscribeAll(this);
    }
}

void AnimationSynchronizer::PlayClip(const std::string& name) {
    // Looked up at each call, so a missing player only means that this clip is skipped.
    if (ClipPlayer* player = Object()->Get<ClipPlayer>()) {
        player->Play(name);
    }
}

void CreateGameActorAnimationSynchronizer::DeclareFields(Fields& fields) {
    fields.Add("createGameActor", createGameActor);
}

void CreateGameActorAnimationSynchronizer::OnStarted() {
    if (!createGameActor) {
        return;
    }
    // Subscribing covers an actor made from now on, and the check below covers one that exists
    // already.
    createGameActor->GameActorCreatedEvent.Subscribe(this, &CreateGameActorAnimationSynchronizer::OnGameActorCreated);
    // The creator may have started first.
    if (GameActor* actor = createGameActor->GetGameActor()) {
        OnGameActorCreated(actor);
    }
}

void GameActorAnchorAnimationSynchronizer::OnStarted() {
    const Building* building = Object()->GetInParents<Building>();
    if (!building) {
        MainController::LogAction(Object()->Name() +
                                  " (GameActorAnchorAnimationSynchronizer) missing a Building component in its parent");
        return;
    }
    // Searches from the building's object downwards, so the anchors need not be near this
    // component.
    for (ArcadeAnchor* anchor : building->Object()->GetAllInChildren<ArcadeAnchor>()) {
        anchor->OccupierAttachedEvent.Subscribe(this, &GameActorAnchorAnimationSynchronizer::OnOccupierAttached);
        anchor->OccupierDetachedEvent.Subscribe(this, &GameActorAnchorAnimationSynchronizer::OnOccupierDetached);
    }
}

void GameActorAnchorAnimationSynchronizer::OnOccupierAttached(GameActorAnchor* anchor) {
    FollowStarts(*anchor->Occupier());
    FollowVariants(*anchor->Occupier());
}

void GameActorAnchorAnimationSynchronizer::OnOccupierDetached(GameActorAnchor* anchor) {
    // The anchor must still name the leaving actor when it raises this event, since the
    // subscriptions are found through that actor's animator.
    StopFollowing(*anchor->Occupier());
    // Without this, the clip last started for the leaving actor would stay on.
    PlayClip("");
}
