#include "game/actors/behaviours/PetBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/activities/SocialStandActorActivity.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"

Ptr<Item::ItemComponent> PetComponentDescription::CreateComponent() {
    return Make<PetComponent>(this);
}

void PetBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClickThrough", &PetBehaviour::OnClickThrough);
}

void PetBehaviour::Initialize(PetHouseBuildingComponent*) {
    // TODO(avatars): keep the house, play its triggers (AnimationTriggersInterface), claim its bond on a tap at home,
    // and RefreshPendingBondIcon now and on its ActivateEvent. That waits only for times that are later than now.
    started = true;
}

void PetBehaviour::OnEnabled() {
    GetGameActor()->RemoveAllActivities();
}

void PetBehaviour::OnDisabled() {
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
    if (IsEnabled() && !result->processed) {
        result->processed = TryCreateLocalPlayerCharacterSocialInteraction();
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
            return TryGreet(owner, cue);
        }
    }
    return false;
}

bool PetBehaviour::TryGreet(GameActor& owner, TriggerDescription* trigger) {
    GameActor& pet = *GetGameActor();
    const auto greeting =
        SocialStandActorActivity::TryCreateActivity(owner, pet, trigger, /*canUseTeleportation=*/true);
    if (!greeting) {
        return false;
    }
    greeting->sendAnalyticsEvent = true;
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
