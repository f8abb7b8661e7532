/*
 * Ties a pet to its house: the house supplies its animations, its bond and the times at which the
 * badge over the pet has to change. Initialize connects the two, and RefreshPendingBondIcon then
 * keeps itself going by starting a wait for the next of those times, which calls it again. A tap
 * tries a greeting and a claim, one after the other. Greeting replaces what the player's avatar
 * and the pet are doing, except that a pet on its way home keeps that errand.
 */
#include "game/actors/behaviours/PetBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/characters/InteractionAnalytics.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

Ptr<Item::ItemComponent> PetComponentDescription::CreateComponent() {
    return Make<PetComponent>(this);
}

void PetBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClickThrough", &PetBehaviour::OnClickThrough);
}

void PetBehaviour::Initialize(PetHouseBuildingComponent* petHouse) {
    petHouseBuildingComponent = petHouse;
    RefreshPendingBondIcon();
    // OnDisabled clears the actor's activities only when this flag is set.
    started = true;
    if (petHouse) {
        petHouse->ActivateEvent.Subscribe(this, &PetBehaviour::RefreshPendingBondIcon);
    }
}

const TriggerDescriptions* PetBehaviour::Triggers() const {
    const TriggerDescriptions* house =
        petHouseBuildingComponent ? petHouseBuildingComponent->petHouseDescription->Triggers() : nullptr;
    return house ? house : GetAvatarComponentDescription().Triggers();
}

TriggerDescriptions PetBehaviour::GetMatchingTriggers(const TriggerRequest& request) const {
    // May be null when neither the house nor the pet's own description has triggers; the caller
    // then gets an empty list.
    const TriggerDescriptions* triggers = Triggers();
    return triggers ? TriggerDescription::GetMatchingTriggers(*triggers, request) : TriggerDescriptions();
}

void PetBehaviour::RefreshPendingBondIcon() {
    // Each refresh works out its wait anew, so the earlier one has to go first; otherwise waits
    // would pile up with every activation and claim.
    refreshWait.Stop();
    if (!petHouseBuildingComponent) {
        return;
    }
    const DateTime now = NowUtc();
    if (petHouseBuildingComponent->CanClaimBond(now)) {
        // Refreshes may come while the badge is already up, so it is made only if there is none.
        // The pointer is cleared on removal so that a later bond can show a new one.
        if (!bondIndicator) {
            bondIndicator = IngameBadgeIconManager::CreateIngameBadgeIcon(Template(kPendingBondIndicator), Object(),
                                                                          kPendingBondAnchor);
        }
    } else if (bondIndicator) {
        Destroy(bondIndicator);
        bondIndicator = nullptr;
    }
    // Only what is still to come is worth a wait: a time already past has shown the heart, and waiting for it
    // again would repeat this at once, while a later one (the end of the stay) must still be waited for.
    std::optional<DateTime> next;
    // Picks the earlier of the two times still ahead. At 12:00, with the bond due at 12:30 and the
    // stay ending at 14:00, it waits for 12:30; at that moment 12:30 is no longer later than now,
    // so the next wait is for 14:00.
    for (const std::optional<DateTime>& time :
         {petHouseBuildingComponent->GetBondCompleteTime(now), petHouseBuildingComponent->GetCompleteTime(now)}) {
        if (time && *time > now && (!next || *time < *next)) {
            next = time;
        }
    }
    if (next) {
        refreshWait = StartTask(WaitAndRefresh(*next));
    }
}

Task PetBehaviour::WaitAndRefresh(DateTime when) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(when);
    RefreshPendingBondIcon();
}

bool PetBehaviour::TryClaimBond() {
    // A bond can be claimed only at home, not while visiting a friend's world.
    if (!petHouseBuildingComponent || MainController::IsVisitingFriend()) {
        return false;
    }
    LootRewards rewards;
    if (!petHouseBuildingComponent->TryClaimBond(NowUtc(), rewards)) {
        return false;
    }
    // The claim has changed the house's state, so the badge and the next wait are worked out again
    // at once.
    RefreshPendingBondIcon();
    Rewardlet::CreateFromRewards(rewards, Object());
    return true;
}

void PetBehaviour::ReportInteraction() const {
    const Building* building =
        petHouseBuildingComponent && BuildingManager::Instance()
            ? BuildingManager::Instance()->GetBuildingWithBuildingItem(petHouseBuildingComponent->GetItem())
            : nullptr;
    if (auto* house = building ? building->Object()->Get<InteractiveBuilding>() : nullptr) {
        InteractionAnalytics::SendItemInteraction(*house);
    }
}

void PetBehaviour::OnEnabled() {
    GetGameActor()->RemoveAllActivities();
}

void PetBehaviour::OnDisabled() {
    refreshWait.Stop();
    if (petHouseBuildingComponent) {
        petHouseBuildingComponent->ActivateEvent.UnsubscribeAll(this);
    }
    // An actor that is gone, or a game that is no longer playing, is left alone.
    if (GameActor* actor = GetGameActor(); actor && started && MainController::IsPlaying()) {
        actor->RemoveAllActivities();
    }
}

void PetBehaviour::GoHome(GridPosition home, std::function<void(GameActor&)> onArrive) {
    GetGameActor()->QueueActivityAtFront(Make<GoToPetHouseActivityDescription>(home, WalkSpeed(), std::move(onArrive)));
}

bool PetBehaviour::IsReadyForSocialActivity(LocalPlayer* player) const {
    return AvatarBehaviour::IsReadyForSocialActivity(player) &&
           !As<GoToPetHouseActivity>(GetGameActor()->CurrentActivity());
}

void PetBehaviour::OnClickThrough(OnClickResult* result) {
    if (!IsEnabled() || result->processed) {
        return;
    }
    // The two attempts are independent, so one tap can both start a greeting and claim the bond.
    // If neither succeeds, the click stays unprocessed.
    if (TryCreateLocalPlayerCharacterSocialInteraction()) {
        result->processed = true;
    }
    if (TryClaimBond()) {
        result->processed = true;
    }
}

bool PetBehaviour::TryCreateLocalPlayerCharacterSocialInteraction() {
    const SocialCharacterInterface* character = Utils::ActorActivityUtils::GetLocalPlayerCharacter();
    if (!character) {
        return false;
    }
    GameActor& owner = *character->GetGameActor();
    const auto* meeting = As<SocialStandActorActivity>(owner.CurrentActivity());
    if (meeting && meeting->GetSocialPartner() == GetGameActor()) {
        // A meeting with this pet that is still being set up is not started again: the pet just
        // bounces and the tap counts. Once the interaction runs, the tap does nothing here.
        if (meeting->HasInteractionStarted()) {
            return false;
        }
        Bounce();
        return true;
    }
    TriggerDescriptions tricks = GetGameActor()->GetMatchingTriggers({.type = AnimationTriggerType::Social});
    Utils::RandomUtils::ShuffleList(tricks);
    for (const TriggerDescription* trick : tricks) {
        if (auto* cue = owner.SelectRandomMatchingTrigger(TriggerRequest::CreateSocialMatchingRequest(*trick))) {
            // The first trick in shuffled order that the avatar can answer decides the outcome. If
            // that greeting cannot be created, no other trick is tried.
            return TryGreet(owner, cue);
        }
    }
    return false;
}

bool PetBehaviour::TryGreet(GameActor& owner, TriggerDescription* trigger) {
    GameActor& pet = *GetGameActor();
    const auto greeting =
        SocialStandActorActivity::TryCreateActivity(owner, pet, trigger, /*canUseTeleportation=*/true);
    // Nothing has been cleared yet, so a failed attempt leaves both actors to what they were
    // doing.
    if (!greeting) {
        return false;
    }
    greeting->sendAnalyticsEvent = true;
    // Must be fetched before the activities are removed, since the walk home would be lost with
    // them. It is queued again below, so a pet called home still gets there after the greeting.
    const Ptr<GoToPetHouseActivityDescription> wayHome =
        pet.GetCurrentOrInQueueActivity<GoToPetHouseActivityDescription>();
    owner.RemoveAllActivities();
    pet.RemoveAllActivities();
    if (wayHome) {
        pet.QueueActivity(wayHome);
    }
    owner.QueueActivityAtFront(greeting);
    Bounce();
    return true;
}

void PetBehaviour::Bounce() {
    Utils::SceneObjectUtils::Bounce(GetGameActor()->ActorContent());
}
