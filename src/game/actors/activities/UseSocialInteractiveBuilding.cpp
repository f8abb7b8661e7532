/*
 * Lets two actors use one building under a single shared description. Creation finds an anchor for
 * the first interactor, reserves it and then looks in the same building for a matching one for the
 * partner; if there is none, the first is given up again. Queueing the description on the first
 * actor passes it on to the second, so each actor has its own activity over the same two
 * interactors and picks its side by actor identity. Removing either activity takes the shared use
 * from the other actor and releases both interactors.
 */
#include "game/actors/activities/UseSocialInteractiveBuilding.h"

#include "game/actors/GameActor.h"
#include "game/actors/actions/PlacementActions.h"
#include "game/actors/actions/SynchronizeGameActors.h"
#include "game/actors/activities/ActivityPriorities.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/world/buildings/Building.h"

using namespace Utils::InteractiveBuildingActivityUtils;

namespace {

/// The first has found its anchor, and holds it while the second looks for the one that goes with it.
Ptr<UseSocialInteractiveBuildingDescription> TryAddPartner(BuildingInteractor* first, GameActor* partner,
                                                           bool randomStart) {
    first->Reserve();
    // The second takes over the first's walk trigger and tags, so a null trigger or empty tags
    // carry over as well.
    const auto second = Make<BuildingInteractor>(partner, first->walkTrigger, first->triggerTags);
    if (!TryUseInteractiveBuilding(*second, *first->interactiveBuilding,
                                   TriggerRequest::CreateSocialMatchingRequest(*first->interactTrigger))) {
        // Undoes both the reservation and the choice of building, because the caller may go on to
        // try the same interactor with another partner. On success the reservation stays in force
        // for the description.
        first->Release();
        first->interactiveBuilding = nullptr;
        return nullptr;
    }
    return Make<UseSocialInteractiveBuildingDescription>(first, second, randomStart);
}

}  // namespace

UseSocialInteractiveBuildingDescription::UseSocialInteractiveBuildingDescription(BuildingInteractor* first,
                                                                                 BuildingInteractor* second,
                                                                                 bool randomStart)
    : UseInteractiveBuildingDescription(first, randomStart, /*sendAnalyticsEvent=*/false), secondInteractor(second) {}

// Only the first actor is compared. Anyone else gets the second interactor, so callers must pass
// one of the pair.
BuildingInteractor& UseSocialInteractiveBuildingDescription::GetBuildingInteractor(const GameActor& actor) const {
    return interactor->gameActor.Identity() == &actor ? *interactor : *secondInteractor;
}

BuildingInteractor& UseSocialInteractiveBuildingDescription::GetOtherBuildingInteractor(const GameActor& actor) const {
    return interactor->gameActor.Identity() == &actor ? *secondInteractor : *interactor;
}

// Distance is judged from the building's own cell, not from the anchors, and for each actor
// separately, so one may teleport while the other walks.
void UseSocialInteractiveBuildingDescription::AllowTeleportation() {
    const GridPosition cell = interactor->interactiveBuilding->GetBuilding()->Position();
    for (BuildingInteractor* each : {interactor.Get(), secondInteractor.Get()}) {
        each->canUseTeleportation = each->gameActor->CanUseTeleportation(cell);
    }
}

int UseSocialInteractiveBuildingDescription::Priority() const {
    return ActivityPriorities::SOCIAL_PRIORITY;
}

bool UseSocialInteractiveBuildingDescription::UsesAnchor(const ArcadeAnchor* anchor) const {
    return UseInteractiveBuildingDescription::UsesAnchor(anchor) || secondInteractor->anchor.Identity() == anchor;
}

// Same tags and same two actors, whichever of them is first: minmax sorts each pair, so (A, B) and
// (B, A) compare equal. The building is not compared.
bool UseSocialInteractiveBuildingDescription::IsSameActivity(const ActorActivityDescription* other) const {
    const auto* shared = As<UseSocialInteractiveBuildingDescription>(other);
    return shared && interactor->interactTrigger->AreTriggerTagsEqual(*shared->interactor->interactTrigger) &&
           std::minmax({interactor->gameActor.Identity(), secondInteractor->gameActor.Identity()}) ==
               std::minmax({shared->interactor->gameActor.Identity(), shared->secondInteractor->gameActor.Identity()});
}

void UseSocialInteractiveBuildingDescription::OnActivityCancelled(GameActor& gameActor) {
    // The partner may be gone already, and then only the releases remain. Its activities are
    // matched by IsSameActivity, not by pointer, so an equal use under another description object
    // is removed too.
    if (GameActor* partner = GetOtherBuildingInteractor(gameActor).gameActor) {
        partner->RemoveAllActivities([this](ActorActivityDescription& activity) { return IsSameActivity(&activity); });
    }
    interactor->Release();
    secondInteractor->Release();
}

void UseSocialInteractiveBuildingDescription::OnActivityQueued(GameActor& gameActor) {
    interactor->Reserve();
    secondInteractor->Reserve();
    // Only the first actor passes the activity on. Without this test, queueing it on the second
    // would queue it there again.
    if (interactor->gameActor.Identity() == &gameActor && secondInteractor->gameActor) {
        secondInteractor->gameActor->QueueActivityAtFront(this);
    }
}

ActorActivity* UseSocialInteractiveBuildingDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<UseSocialInteractiveBuilding>();
}

Ptr<UseSocialInteractiveBuildingDescription> UseSocialInteractiveBuilding::TryCreateActivity(
    LocalPlayer* player, DateTime now, BuildingInteractor* interactor, const BuildingSearch& search) {
    using namespace Utils::ActorActivityUtils;
    const auto* initiator = interactor->gameActor->Object()->Get<SocialCharacterInterface>();
    if (!initiator) {
        return nullptr;
    }
    TriggerRequest request{.type = AnimationTriggerType::SocialInteract, .tags = interactor->triggerTags};
    // Gathered once, before a partner is known, so the request has no relationship level yet. The
    // loop sets the level for each partner and works out the triggers afresh.
    const InteractiveBuildings buildings = FindActiveInteractiveBuildings(search.excluded, request, search.test);

    for (const SocialCharacterInterface* partner : GetCharactersAvailableForSocialInteraction(player, *initiator)) {
        if (!IsWillingTo<AvatarActivitySocialUseItemDescription>(*partner, player, now)) {
            continue;
        }
        request.maxRelationshipLevel = GetRelationshipLevel(*initiator, *partner);
        if (!TryUseAnyOf(GetInteractiveBuildingTriggers(interactor, buildings, request, search.weightFunction))) {
            continue;
        }
        // When this partner finds no matching anchor in the building just drawn, the loop moves on
        // to the next partner, not to another building for the same one.
        if (const auto shared = TryAddPartner(interactor, partner->GetGameActor(), search.randomStart)) {
            return shared;
        }
    }
    return nullptr;
}

// For a pair and a building that are already chosen, so neither willingness nor relationship level
// is looked at.
Ptr<UseSocialInteractiveBuildingDescription> UseSocialInteractiveBuilding::TryCreateActivity(
    GameActor& first, GameActor& second, InteractiveBuilding& building, const AnchorTriggerData& anchorTrigger,
    bool randomStart) {
    const auto interactor = Make<BuildingInteractor>(&first, nullptr, AnimationTags());
    if (!TryUseInteractiveBuilding(*interactor, building, anchorTrigger)) {
        return nullptr;
    }
    return TryAddPartner(interactor, &second, randomStart);
}

// The cast is not tested: it relies on this activity being created by the shared description's
// CreateComponent.
UseSocialInteractiveBuildingDescription& UseSocialInteractiveBuilding::Shared() const {
    return *As<UseSocialInteractiveBuildingDescription>(description);
}

BuildingInteractor& UseSocialInteractiveBuilding::Interactor() const {
    return Shared().GetBuildingInteractor(*gameActor);
}

// Null once the partner is gone, which makes TryEnsureAnchor fail.
GameActor* UseSocialInteractiveBuilding::GetSocialPartner() const {
    return Shared().GetOtherBuildingInteractor(*gameActor).gameActor;
}

void UseSocialInteractiveBuilding::OnArrivalQueued() {
    const GridPosition cell = Interactor().interactiveBuilding->GetBuilding()->Position();
    QueueAction(Make<RotateActorTowardsGridPositionDescription>(cell));
}

void UseSocialInteractiveBuilding::OnBeforeAttachToAnchorActionQueued() {
    // Queued ahead of the attach action, so that the two step onto their anchors together and not
    // each on arrival.
    QueueAction(Make<SynchronizeGameActorsDescription>(GetSocialPartner()));
}

void UseSocialInteractiveBuilding::OnRemoved() {
    // Removal on one side counts as a cancel for both. It needs description and gameActor, and
    // runs before the base class cleans up.
    Shared().OnActivityCancelled(*gameActor);
    UseInteractiveBuilding::OnRemoved();
}
