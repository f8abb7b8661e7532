/*
 * Turns events in the viewed player's world into activities for his avatar. OnStarted subscribes
 * to purchases, thoughts, workstations and, outside visits, favours. Each handler first decides
 * whether the event deserves a reaction and then queues an activity, for calls and thoughts at the
 * front of the actor's queue. Workstations take a longer path: their handler starts a task that
 * waits over frames until the workbench has a free anchor, and only then queues its use.
 */
#include "game/actors/player/PlayerAvatarBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/activities/GridPositionProducers.h"
#include "game/actors/activities/StandingActivities.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/behaviours/AvatarActivityKinds.h"
#include "game/actors/buildings/InteractiveBuildingKinds.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/quests/GameEventManager.h"
#include "game/server/login/UserManager.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

PlayerAvatarComponent* PlayerAvatarBehaviour::GetPlayerAvatarComponent() const {
    return As<PlayerAvatarComponent>(actorItemComponent);
}

PlayerAvatarComponentDescription* PlayerAvatarBehaviour::GetPlayerAvatarComponentDescription() const {
    return As<PlayerAvatarComponentDescription>(actorItemComponent->description);
}

// A found item is kept, so the owner is searched only until the first success. A miss is not
// remembered, and the next call looks again, which matters if the owner or the description is set
// later.
ThoughtSlotsItem* PlayerAvatarBehaviour::GetThoughtSlotsItem() const {
    const PlayerAvatarComponent* avatar = GetPlayerAvatarComponent();
    if (!thoughtSlotsItem && avatar->Owner() && avatar->playerAvatarDescription) {
        const int slotsId = avatar->playerAvatarDescription->thoughtSlotsId;
        thoughtSlotsItem = As<ThoughtSlotsItem>(avatar->Owner()->FindItem(slotsId));
    }
    return thoughtSlotsItem;
}

bool PlayerAvatarBehaviour::IsWorkstationInteractive(const Item::FoodBuildingComponent& workstation) {
    return workstation.GetItem()->FindComponent<InteractiveWorkbenchBuildingComponent>() != nullptr;
}

// An NPC passes without a look at the player cache. For any other id the cache must hold an entry,
// or TryCallFriend drops the call.
bool PlayerAvatarBehaviour::CanCallFriend(const std::string& userId) {
    return NpcDatabase::Instance().IsNpc(userId) || UserManager::Instance()->GetPlayerInfoCache()->GetPlayer(userId);
}

void PlayerAvatarBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClickThrough", &PlayerAvatarBehaviour::OnClickThrough);
}

void PlayerAvatarBehaviour::OnStarted() {
    HumanAvatarBehaviour::OnStarted();
    GameEventManager::Instance()->BuildingItemPurchasedEvent.Subscribe(this,
                                                                       &PlayerAvatarBehaviour::OnBuildingPurchased);
    if (ThoughtSlotsItem* thoughts = GetThoughtSlotsItem()) {
        for (ThoughtSlot* slot : thoughts->ThoughtSlots()) {
            slot->StartProductionEvent.Subscribe(this, &PlayerAvatarBehaviour::OnThoughtSlotStartProduction);
        }
    }
    // This covers the workstations that exist now. One that is unpacked later is added by
    // OnBuildingUnpacked.
    const LocalPlayer& player = *MainController::GetCurrentlyViewedPlayer();
    for (Item::FoodBuildingComponent* workstation : player.FindItemComponents<Item::FoodBuildingComponent>()) {
        WatchWorkstation(workstation);
    }
    // Favours are followed only outside visits, so an avatar started during a visit phones nobody
    // on their account.
    if (!MainController::IsVisitingFriend()) {
        if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
            manager->SocialProductCompletedEvent.Subscribe(this, &PlayerAvatarBehaviour::OnSocialProductCompleted);
            if (SocialWorkstationItem* favours = manager->socialWorkstationItem()) {
                favours->SocialProductQueuedEvent.Subscribe(this, &PlayerAvatarBehaviour::OnSocialProductQueued);
            }
        }
    }

    // When the producer finds no cell, the actor keeps the position it has.
    if (const std::optional<GridPosition> cell = Make<AvatarClearGridPositionProducer>()->GetGridPosition()) {
        GetGameActor()->SetGridPosition(*cell);
    }
}

// The visiting state is not tested here, because it may have changed since OnStarted. An avatar
// started during a visit just has no favour subscription to remove.
void PlayerAvatarBehaviour::OnDestroyed() {
    if (SocialCollectibleManager* manager = SocialCollectibleManager::Instance()) {
        manager->SocialProductCompletedEvent.UnsubscribeAll(this);
        if (SocialWorkstationItem* favours = manager->socialWorkstationItem()) {
            favours->SocialProductQueuedEvent.UnsubscribeAll(this);
        }
    }
    HumanAvatarBehaviour::OnDestroyed();
}

namespace {

// Null both without a manager and without an item, so the two favour handlers need a single test.
const SocialWorkstationItem* SocialWorkstation() {
    SocialCollectibleManager* manager = SocialCollectibleManager::Instance();
    return manager ? manager->socialWorkstationItem() : nullptr;
}

}  // namespace

void PlayerAvatarBehaviour::OnSocialProductQueued(SocialProduct* product) {
    const SocialWorkstationItem* favours = SocialWorkstation();
    // The count includes the product just queued. The first favour makes it 1 and its friend is
    // phoned; a second makes it 2, and that friend has to wait for OnSocialProductCompleted.
    if (product && favours && favours->GetUncompleteSocialProductCount(NowUtc()) == 1) {
        TryCallFriend(product->userId);
    }
}

void PlayerAvatarBehaviour::OnSocialProductCompleted(SocialProduct* /*product*/) {
    const SocialWorkstationItem* favours = SocialWorkstation();
    // The finished product is ignored, since what matters is the one that is active now. After the
    // last favour there is none, and nobody is phoned.
    if (const SocialProduct* next = favours ? favours->GetActiveUncompleteSocialProduct(NowUtc()) : nullptr) {
        TryCallFriend(next->userId);
    }
}

void PlayerAvatarBehaviour::TryCallFriend(const std::string& userId) {
    GameActor* actor = GetGameActor();
    if (!actor || !CanCallFriend(userId)) {
        return;
    }
    // Both the running activity and the waiting ones are searched, and only for this id. A call to
    // another friend does not stop this one from being queued.
    const bool calling = actor->GetCurrentOrInQueueActivity<CallFriendActivityDescription>(
                             [&](CallFriendActivityDescription& call) { return call.playerId == userId; }) != nullptr;
    if (!calling) {
        actor->QueueActivityAtFront(Make<CallFriendActivityDescription>(userId));
    }
}

void PlayerAvatarBehaviour::OnClickThrough(OnClickResult* result) {
    // A boost that the avatar carries has the first say.
    if (BoostAgentBehaviour* agent = Object()->Get<BoostAgentBehaviour>()) {
        agent->OnClickThrough(result);
    }
    // The menu opens only if the boost agent has not marked the click as processed. On a visit the
    // result is left as it stands, so the click is not used up here.
    if (!result->processed && !MainController::IsVisitingFriend()) {
        result->processed = true;
        Menus::thoughtsMenu->Show(GetGameActor());
    }
}

// Null is accepted because OnBuildingUnpacked passes on whatever FindComponent gives, and not
// every building is a workstation.
void PlayerAvatarBehaviour::WatchWorkstation(Item::FoodBuildingComponent* workstation) {
    if (workstation && IsWorkstationInteractive(*workstation)) {
        // Unsubscribing first keeps it to one subscription when the same workstation comes here
        // twice. With two, a single dish would start two tasks and could queue the workbench
        // twice.
        workstation->ProductQueuedEvent.UnsubscribeAll(this);
        workstation->ProductQueuedEvent.Subscribe(this, &PlayerAvatarBehaviour::OnWorkstationProductQueued);
    }
}

void PlayerAvatarBehaviour::ObserveNewBuilding(const Item::BaseItem* item) {
    QueueObserveBuildingActivity(BuildingManager::Instance()->GetBuildingWithBuildingItem(item),
                                 GameActorAnimationTrigger::ObserveNewItem);
}

void PlayerAvatarBehaviour::OnBuildingPurchased(Item::BuildingItem* item) {
    const auto* construction = item->FindComponent<Item::BuildableBuildingComponent>();
    // A building without a construction component is ready at once and is looked at now. One still
    // being built is left until OnBuildingUnpacked, so the avatar does not admire a building site.
    if (!construction || construction->IsBuildingCompleted(NowUtc())) {
        ObserveNewBuilding(item);
    }
}

void PlayerAvatarBehaviour::OnBuildingUnpacked(Item::BuildableBuildingComponent* construction) {
    WatchWorkstation(construction->GetItem()->FindComponent<Item::FoodBuildingComponent>());
    ObserveNewBuilding(construction->GetItem());
    HumanAvatarBehaviour::OnBuildingUnpacked(construction);
}

// Without a matching branch in the activity tree, or a tag for the thought, nothing is queued and
// the earlier thoughtTagSelected stays.
void PlayerAvatarBehaviour::OnThoughtSlotStartProduction(ThoughtDescription* thought) {
    const auto* branch = ActivityTree().GetAvatarActivity<AvatarActivityThoughtDescription>();
    const std::optional<AnimationTagName> tag = AvatarActivityThoughtDescription::GetThoughtTag(thought);
    if (!branch || !tag) {
        return;
    }
    // Stored before CreateActivity, which is handed this behaviour and so must find the new tag in
    // place.
    thoughtTagSelected = tag;
    if (const auto activity = branch->CreateActivity({MainController::GetCurrentlyViewedPlayer(), *this, NowUtc()})) {
        GetGameActor()->QueueActivityAtFront(activity);
    }
}

void PlayerAvatarBehaviour::OnWorkstationProductQueued(Item::BuildingItem* item) {
    if (const Building* building = BuildingManager::Instance()->GetBuildingWithBuildingItem(item)) {
        // Each queued dish starts its own task. A building without an InteractiveWorkbenchBuilding
        // gives an empty reference, with which the task ends without queuing anything.
        StartTask(UseWorkbenchWhenFree(building->Object()->Get<InteractiveWorkbenchBuilding>()));
    }
}

// The reference is taken by value because the coroutine outlives the call that started it.
// OnDisabled stops all tasks, and with them this wait, which has no time limit of its own.
Task PlayerAvatarBehaviour::UseWorkbenchWhenFree(Ref<InteractiveBuilding> workbench) {
    // The first dish swaps the model, and its anchors with it.
    co_await NextFrame();
    // The workbench is tested again after each wait, as it may have gone in the meantime; the loop
    // then ends and the test below skips the use.
    while (workbench && workbench->GetFreeAnchors().empty()) {
        co_await NextFrame();
    }
    const auto interactor = Make<BuildingInteractor>(GetGameActor(), nullptr, AnimationTags());
    // A free anchor is not yet a granted use. If the attempt fails, nothing is queued and the task
    // does not try again. On success the same interactor goes into the activity.
    if (workbench && Utils::InteractiveBuildingActivityUtils::TryUseInteractiveBuilding(
                         *interactor, *workbench, TriggerRequest{.type = AnimationTriggerType::Interact})) {
        GetGameActor()->QueueActivityAtFront(
            Make<UseInteractiveBuildingDescription>(interactor, RandomStart(), /*sendAnalyticsEvent=*/false));
    }
}
