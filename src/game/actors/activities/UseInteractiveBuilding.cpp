/*
 * Lets an actor choose a building, go to one of its anchors, play an animation there and leave
 * again. TryCreateActivity draws a building and trigger by weight and stores the choice in the
 * BuildingInteractor, which the description and the activity share from then on. The anchor is
 * reserved while the activity waits in the queue, and StartActivity checks building, anchor and
 * path again because all three may have changed since. It then queues the whole visit at once, and
 * later questions about progress are answered by looking for remembered steps in that queue.
 * OnRemoved gives back what was held.
 */
#include "game/actors/activities/UseInteractiveBuilding.h"

#include <algorithm>

#include "game/actors/GameActor.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/activities/ActivitySteps.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/FriendAvatarBehaviour.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/characters/InteractionAnalytics.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"

using namespace Utils::InteractiveBuildingActivityUtils;

namespace {

/// What a guest may do at a building depends on how well he knows its owner.
RelationshipLevel RelationshipLimitOf(const GameActor& actor) {
    // Actors without this behaviour, such as those who are no friend avatars, get the Invalid
    // level.
    const auto* guest = actor.Object()->Get<FriendAvatarBehaviour>();
    if (!guest) {
        return RelationshipLevel::Invalid;
    }
    // The lookup is between the local player and one other person. If the guest is the local
    // player, that is the one whose map is being viewed; otherwise it is the guest himself. A
    // guest without an id ends up with an empty one, and a failed lookup gives Invalid.
    const std::string otherId =
        guest->IsLocal() ? MainController::GetCurrentlyViewedPlayer()->userId : guest->PlayerId().value_or("");
    return Utils::ActorActivityUtils::FindLocalPlayerRelationshipLevel(otherId).value_or(RelationshipLevel::Invalid);
}

}  // namespace

float InteractiveBuildingTrigger::GetDefaultWeight(const BuildingInteractor& interactor,
                                                   const InteractiveBuilding& building,
                                                   const AnchorTriggerData& anchorTrigger) {
    const auto* avatar = interactor.gameActor->Object()->Get<HumanAvatarBehaviour>();
    // The multiplier applies only when a human avatar meets a building with a reserved anchor. A
    // trigger of weight 2 with a multiplier of 1.5 then counts as 3, and in all other cases it
    // stays at 2.
    if (!avatar || !building.HasReservedAnchor()) {
        return anchorTrigger.GetWeight();
    }
    return anchorTrigger.GetWeight() * avatar->GetHumanAvatarComponentDescription().reservedBuildingWeightMultiplier;
}

float InteractiveBuildingTrigger::GetWeight() const {
    // A weight function from the search replaces the default altogether, so it has to call
    // GetDefaultWeight itself if it wants the bonus for reserved anchors.
    return weightFunction ? weightFunction(*interactor, *interactiveBuilding, anchorTriggerData)
                          : GetDefaultWeight(*interactor, *interactiveBuilding, anchorTriggerData);
}

// The description.

UseInteractiveBuildingDescription::UseInteractiveBuildingDescription(BuildingInteractor* interactor, bool randomStart,
                                                                     bool sendAnalyticsEvent)
    : interactor(interactor), sendAnalyticsEvent(sendAnalyticsEvent) {
    // A member of the base class cannot be set in this class's initializer list, and the parameter
    // of the same name hides it, hence the assignment through this.
    this->randomStart = randomStart;
}

bool UseInteractiveBuildingDescription::IsStartingInBuilding() {
    return ActivitySteps::IsPastTheWalk(GetStartProgress());
}

bool UseInteractiveBuildingDescription::UsesAnchor(const ArcadeAnchor* anchor) const {
    return interactor->anchor.Identity() == anchor;
}

// The building is not compared: the same trigger at two different buildings counts as the same
// activity.
bool UseInteractiveBuildingDescription::IsSameActivity(const ActorActivityDescription* other) const {
    return ActorActivityDescription::IsSameActivity(other) &&
           As<UseInteractiveBuildingDescription>(other)->interactor->interactTrigger->trigger ==
               interactor->interactTrigger->trigger;
}

void UseInteractiveBuildingDescription::OnActivityCancelled(GameActor&) {
    interactor->Release();
}

// Holds the place from the moment of queuing, so that others do not take it while this actor is
// still busy. OnActivityCancelled gives it back if the activity never gets its turn.
void UseInteractiveBuildingDescription::OnActivityQueued(GameActor&) {
    interactor->Reserve();
}

ActorActivity* UseInteractiveBuildingDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<UseInteractiveBuilding>();
}

// Choosing.

Ptr<UseInteractiveBuildingDescription> UseInteractiveBuilding::TryCreateActivity(BuildingInteractor* interactor,
                                                                                 const BuildingSearch& search) {
    TriggerRequest request{.type = AnimationTriggerType::Interact, .tags = interactor->triggerTags};
    const InteractiveBuildings buildings = FindActiveInteractiveBuildings(search.excluded, request, search.test);
    request.maxRelationshipLevel = RelationshipLimitOf(*interactor->gameActor);
    // A successful try has already written building, anchor and trigger into the interactor, so
    // the description needs nothing more than that.
    if (!TryUseAnyOf(GetInteractiveBuildingTriggers(interactor, buildings, request, search.weightFunction))) {
        return nullptr;
    }
    return Make<UseInteractiveBuildingDescription>(interactor, search.randomStart, /*sendAnalyticsEvent=*/false);
}

UseInteractiveBuilding::Candidates UseInteractiveBuilding::GetInteractiveBuildingTriggers(
    BuildingInteractor* interactor, const InteractiveBuildings& buildings, const TriggerRequest& request,
    const InteractiveBuildingTrigger::WeightFunction& weight) {
    // There is one candidate for each pair of building and matching trigger: two buildings with
    // three triggers each give six. A building with many triggers thus has more chances to be
    // drawn.
    Candidates candidates;
    for (InteractiveBuilding* building : buildings) {
        const InteractiveBuildingData& data = building->GetInteractiveBuildingData();
        for (const AnchorTriggerData& entry : data.GetMatchingAnchorTriggers(*interactor->gameActor, request)) {
            candidates.push_back({interactor, building, entry, weight});
        }
    }
    return candidates;
}

bool UseInteractiveBuilding::TryUseAnyOf(const Candidates& candidates) {
    std::vector<float> weights;
    std::vector<const InteractiveBuildingTrigger*> untried;
    for (const InteractiveBuildingTrigger& candidate : candidates) {
        weights.push_back(candidate.GetWeight());
        // Points into the caller's list, which must not change during the draw.
        untried.push_back(&candidate);
    }
    while (true) {
        // A negative index means that nothing is left to draw, which also covers an empty list of
        // candidates.
        const int index = Utils::RandomUtils::PickRandomWeightedFloats(weights);
        if (index < 0) {
            return false;
        }
        const InteractiveBuildingTrigger& picked = *untried[index];
        if (TryUseInteractiveBuilding(*picked.interactor, *picked.interactiveBuilding, picked.anchorTriggerData)) {
            return true;
        }
        // Both lists lose the same index so that they stay in step. With weights 1 and 3 the
        // second is drawn first three times out of four; if it fails, only the first remains for
        // the next round.
        weights.erase(weights.begin() + index);
        untried.erase(untried.begin() + index);
    }
}

// Starting.

UseInteractiveBuildingDescription& UseInteractiveBuilding::Use() const {
    return *As<UseInteractiveBuildingDescription>(description);
}

BuildingInteractor& UseInteractiveBuilding::Interactor() const {
    return *Use().interactor;
}

void UseInteractiveBuilding::StartActivity() {
    // The order matters: the first test makes sure that there is a building, which the second uses
    // without asking, and the path can only be sought once the anchor is settled.
    if (!IsInteractionPossible() || !TryEnsureAnchor() || !TryEnsurePath()) {
        Remove();
        return;
    }
    QueueArrival();
    OnArrivalQueued();
    // The anchor counts as occupied from the start of the walk. The actor is attached to it only
    // later, by a step of its own.
    Interactor().anchor->SetOccupier(gameActor);
    QueueBuildingActions();
    QueueAction(ActivitySteps::EndActivity());

    WatchEditing();
    if (Use().sendAnalyticsEvent) {
        // Subscribed only on request, and dropped again after the first report.
        gameActor->ActionStartedEvent.Subscribe(this, &UseInteractiveBuilding::OnActionStarted);
    }
}

bool UseInteractiveBuilding::IsBuildingAvailable() const {
    const InteractiveBuilding* building = Interactor().interactiveBuilding;
    const LocalPlayer* host = MainController::GetCurrentlyViewedPlayer();
    // On the map of a computer-controlled host, inactive buildings may be used as well.
    return building && (building->IsActive() || (host && host->IsNpc()));
}

bool UseInteractiveBuilding::IsInteractionPossible() const {
    if (!IsBuildingAvailable()) {
        return false;
    }
    const GameGround* ground = GameGround::Instance();
    const EditingMode* editing = ground ? ground->GetGameMode<EditingMode>() : nullptr;
    const EditBuilding* pickedUp = editing ? editing->GetEditBuilding() : nullptr;
    // A building that the player is holding in editing mode cannot be used. One that is picked up
    // later is dealt with by OnBuildingPickedUp.
    return !pickedUp || pickedUp->GetBuilding() != Interactor().interactiveBuilding->GetBuilding();
}

bool UseInteractiveBuilding::TryEnsureAnchor() {
    BuildingInteractor& interactor = Interactor();
    const ArcadeAnchor* anchor = interactor.anchor;
    // The anchor chosen at creation is kept if it is free or already occupied by this very actor.
    if (anchor && (!anchor->IsOccupied() || anchor->Occupier() == gameActor.Get())) {
        return true;
    }
    // The claim on the old anchor must go before the interactor is filled anew, or it would no
    // longer be known what to release. Only anchors of the same building are tried here.
    interactor.Release();
    const TriggerRequest request{.type = AnimationTriggerType::Interact, .tags = interactor.triggerTags};
    if (!TryUseInteractiveBuilding(interactor, *interactor.interactiveBuilding, request)) {
        return false;
    }
    interactor.Reserve();
    return true;
}

bool UseInteractiveBuilding::TryEnsurePath() {
    BuildingInteractor& interactor = Interactor();
    // A stored path is good only if it begins where the actor stands. Planned from (2,3) and
    // started from (4,3), it is thrown away and sought again. The test for empty comes first
    // because front() needs an element.
    if (!interactor.path.empty() && interactor.path.front() == gameActor->GetGridPosition()) {
        return true;
    }
    // Its own mark would turn the search away from the best entry cell.
    interactor.Release();
    const std::optional<GridPath> path = FindPathToAnchor(*interactor.anchor, gameActor->GetGridPosition());
    if (!path) {
        return false;
    }
    interactor.path = *path;
    // The entry cell is the end of the path, so the two have to be updated together, and before
    // Reserve, which follows them.
    interactor.entryPosition = path->back();
    interactor.Reserve();
    return true;
}

void UseInteractiveBuilding::QueueArrival() {
    const BuildingInteractor& interactor = Interactor();
    // Teleporting needs both the interactor's permission and the actor's consent for this cell.
    // Otherwise he walks, and if no move comes back, nothing is queued and the visit goes on with
    // the building steps.
    if (interactor.canUseTeleportation && gameActor->CanUseTeleportation(interactor.entryPosition)) {
        QueueAction(Make<TeleportActionDescription>(interactor.entryPosition,
                                                    interactor.interactiveBuilding->GetBuilding()->Position()));
    } else if (const auto move = ActivitySteps::TryCreateMoveAction(*gameActor, interactor.path,
                                                                    Use().GetStartProgress(), interactor.walkTrigger)) {
        QueueAction(move);
    }
}

void UseInteractiveBuilding::QueueBuildingActions() {
    BuildingInteractor& interactor = Interactor();
    InteractiveBuilding& building = *interactor.interactiveBuilding;
    const bool startsInside = Use().IsStartingInBuilding();

    // The building may have become unavailable during the walk, so it is tested again on arrival.
    // The step is also remembered as a marker: HasBuildingInteractionStarted is true once it has
    // left the queue.
    checkBuildingActionDescription = Make<DelegateActionDescription>(Bind(this, [this](GameActor&) {
        if (!IsBuildingAvailable()) {
            Remove();
        }
    }));
    QueueAction(checkBuildingActionDescription);
    building.CreateBuildingEnterInteraction(*this, interactor, startsInside);
    OnBeforeAttachToAnchorActionQueued();
    // An actor who starts inside is attached at once, without waiting for the queue to get there.
    // Otherwise this has to be a step, since he is still on his way.
    if (startsInside) {
        interactor.anchor->AttachOccupier();
    } else {
        QueueAction(
            Make<DelegateActionDescription>(Bind(this, [this](GameActor&) { Interactor().anchor->AttachOccupier(); })));
    }
    // Remembered so that the running action can be compared with it later, for progress, repeats
    // and the analytics event.
    playBuildingAnimationTriggerAction = building.CreateInteractionAction(*this, interactor, startsInside);
    // The anchor is left before the exit steps, which the building adds next.
    QueueAction(Make<DelegateActionDescription>(Bind(this, [this](GameActor&) { Interactor().LeaveAnchor(); })));
    building.CreateBuildingExitInteraction(*this, interactor);
    if (ChainedTriggerDescription* chained = interactor.interactTrigger->chainedTrigger) {
        QueueAction(Make<TryCreateChainedTriggerDescription>(chained));
    }
}

// Running.

bool UseInteractiveBuilding::IsWaiting(const ActorActionDescription* action) const {
    // Compares addresses, so another step with the same content does not count.
    return gameActor->GetQueuedAction([&](ActorActionDescription& queued) { return &queued == action; }) != nullptr;
}

bool UseInteractiveBuilding::HasBuildingInteractionStarted() const {
    return !IsWaiting(checkBuildingActionDescription);
}

bool UseInteractiveBuilding::IsPlayingTriggerInsideBuilding() const {
    const ActorAction* action = gameActor->CurrentAction();
    return action && action->GetDescription() == playBuildingAnimationTriggerAction.Get();
}

bool UseInteractiveBuilding::HasPlayedTriggerInsideBuilding() const {
    // Neither running nor waiting means that the animation is over, so the answer is meaningful
    // only after the steps have been queued.
    return !IsPlayingTriggerInsideBuilding() && !IsWaiting(playBuildingAnimationTriggerAction);
}

void UseInteractiveBuilding::TryAddAdditionalPlayAnimationTriggerAction() {
    // Puts the same animation at the front of the queue while it is running, which makes it play
    // once more. As long as a repeat is waiting, further calls add nothing.
    if (IsPlayingTriggerInsideBuilding() && !IsWaiting(playBuildingAnimationTriggerAction)) {
        gameActor->InsertAction(playBuildingAnimationTriggerAction, 0);
    }
}

void UseInteractiveBuilding::WatchEditing() {
    if (GameGround* ground = GameGround::Instance()) {
        // The event reports only modes that start from now on, so the present one is passed to the
        // handler by hand.
        OnGameModeStarted(ground->GetGameMode());
        ground->GameModeStartedEvent.Subscribe(this, &UseInteractiveBuilding::OnGameModeStarted);
    }
}

// A mode's subscriptions end with it, and this activity's with this activity.
void UseInteractiveBuilding::OnGameModeStarted(GameMode* mode) {
    if (auto* editing = As<EditingMode>(mode)) {
        editing->BuildingPickedUpEvent.Subscribe(this, &UseInteractiveBuilding::OnBuildingPickedUp);
    }
}

void UseInteractiveBuilding::OnBuildingPickedUp(Building* building) {
    const InteractiveBuilding* used = Interactor().interactiveBuilding;
    if (used && used->GetBuilding() == building) {
        Remove();
    }
}

void UseInteractiveBuilding::OnActionStarted(ActorActionDescription* action) {
    if (action == playBuildingAnimationTriggerAction.Get()) {
        // One report per visit: without this, a repeat from
        // TryAddAdditionalPlayAnimationTriggerAction would start the same action again and be
        // counted twice.
        gameActor->ActionStartedEvent.UnsubscribeAll(this);
        InteractionAnalytics::SendItemInteraction(*Interactor().interactiveBuilding);
    }
}

// Ending.

void UseInteractiveBuilding::OnBeforeActionsRemoved() {
    // Its own steps that end it are instant, so an action that is running means that it is being cut short.
    const auto changes = gameActor->GetQueuedActions<DressActorActionDescription>();
    // A single change of clothes left after the building part has begun is taken as the one back
    // to the initial outfit. With two still waiting he has not changed yet, and with none there is
    // nothing to restore.
    if (gameActor->CurrentAction() && changes.size() == 1 && HasBuildingInteractionStarted()) {
        initialOutfit = changes.front();
    }
}

void UseInteractiveBuilding::OnRemoved() {
    Interactor().ReleaseAll();
    // The change back was lost with the rest of the queue, so it is queued again and started right
    // away; otherwise the actor would walk off in the clothes of the building.
    if (initialOutfit) {
        QueueAction(initialOutfit);
        gameActor->TryToStartNextActionInQueue();
    }
    gameActor->ActionStartedEvent.UnsubscribeAll(this);
    // The ground may already be gone when the activity is removed, so it is asked for again here.
    if (GameGround* ground = GameGround::Instance()) {
        ground->GameModeStartedEvent.UnsubscribeAll(this);
    }
}
