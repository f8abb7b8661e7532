/*
 * Runs the player's achievement building through its stages. OnStarted picks the stage: an
 * unpacked building goes straight to OnUnpacked, while any other waits for its own requirements,
 * then for those of its construction, queueing a tutorial script on the way. Once unpacked, it
 * follows the achievement item's events to show or hide the medal. Both waits use the owner's
 * level and quest events and must be dropped before the next begins, and OnDestroyed drops
 * whatever is left.
 */
#include "game/quests/achievements/AchievementBuilding.h"

#include "game/analytics/experiments/ExperimentManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/AchievementManager.h"
#include "game/quests/achievements/menus/AchievementMenu.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ScriptGameActions.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr std::string_view kCollectionIndicator = "UI/CollectionIndicator";
constexpr std::string_view kQuestRevampExperiment = "exp2QuestRevamp";
constexpr std::string_view kQuestRevampVariant = "variant1";

// A missing controller or experiment manager counts as inactive, so OnStarted then waits for
// levels and not for quests.
bool IsQuestRevampActive() {
    const MainController* controller = MainController::Instance();
    const ExperimentManager* experiments = controller ? controller->GetExperimentManager() : nullptr;
    return experiments && experiments->IsVariantActive(kQuestRevampExperiment, kQuestRevampVariant);
}

}  // namespace

void AchievementBuildingDescription::DeclareFields(XmlFields& fields) {
    // The base declares its fields first; without this call the inherited ones would not be read.
    ItemComponentDescription::DeclareFields(fields);
    fields.Child("buildingRequirements", buildingRequirements);
}

Ptr<Item::ItemComponent> AchievementBuildingDescription::CreateComponent() {
    return Make<Item::AchievementBuildingComponent>(this);
}

namespace Item {

AchievementBuildingDescription* AchievementBuildingComponent::GetAchievementBuildingDescription() const {
    // The cast holds because the constructor accepts no other kind of description.
    return static_cast<AchievementBuildingDescription*>(description.Get());
}

Component* AchievementBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<AchievementBuilding>();
    // The requirement check reads through this pointer without a null test, so it must be set
    // before OnStarted runs.
    behaviour->achievementBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

// Static, as the answer depends on the player's achievements and not on one building. Without a
// manager or an item there is nothing to collect.
bool AchievementBuilding::CanCollectReward() {
    const AchievementManager* manager = AchievementManager::Instance();
    const AchievementItem* achievements = manager ? manager->GetAchievementItem() : nullptr;
    return achievements && achievements->HasCollectableReward();
}

// Null when the building has no construction stage. Callers take that as already built.
Item::BuildableBuildingComponent* AchievementBuilding::Construction() const {
    return GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
}

bool AchievementBuilding::AreBuildingRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(
        achievementBuildingComponent->GetAchievementBuildingDescription()->buildingRequirements);
}

bool AchievementBuilding::AreBuildableRequirementsSatisfied() const {
    const Item::BuildableBuildingComponent* construction = Construction();
    return !construction || construction->GetBuildableBuildingDescription()->AreRequirementsSatisfied();
}

void AchievementBuilding::OnStarted() {
    // Nothing has been subscribed at this point, so leaving here needs no undoing.
    if (!LoadOnStart()) {
        return;
    }
    Item::BuildableBuildingComponent* construction = Construction();
    if (!construction || construction->IsBuildingUnpacked()) {
        OnUnpacked();
        return;
    }
    SetCollectionIndicator(false);
    // Subscribed ahead of the requirement checks, because the paths below return early and the
    // unpacking must be noticed on each of them.
    construction->BuildingUnpackedEvent.Subscribe(this, &AchievementBuilding::OnBuildingUnpacked);
    if (AreBuildingRequirementsSatisfied()) {
        OnConstructionStarted();
        return;
    }
    LocalPlayer* owner = GetBuilding()->Owner();
    if (!owner) {
        return;
    }
    // Only one trigger is used here, chosen by the experiment. OnConstructionStarted, by contrast,
    // listens to both.
    if (!IsQuestRevampActive()) {
        owner->LevelUpdated.Subscribe(this, &AchievementBuilding::OnRequirementTrigger);
    } else if (QuestItem* quests = owner->GetQuestItem()) {
        quests->QuestCompletedEvent.Subscribe(this, &AchievementBuilding::OnRequirementTrigger);
    }
}

void AchievementBuilding::OnRequirementTrigger() {
    // A level or a finished quest is only a hint that something changed, so the requirements are
    // checked again and the wait goes on if they still fail.
    if (AreBuildingRequirementsSatisfied()) {
        // Must come before OnConstructionStarted, which may subscribe to the same events:
        // UnsubscribeAll afterwards would remove the new handler along with the old one.
        UnsubscribeFromOwner();
        OnConstructionStarted();
    }
}

// Can run twice. If the construction's requirements fail, the first pass queues the start script
// and waits; when they are met, OnBuildableRequirementTrigger calls it again and the end script is
// queued. If they hold from the outset, only the end script is queued.
void AchievementBuilding::OnConstructionStarted() {
    if (AreBuildableRequirementsSatisfied()) {
        QueueTutorialScript(ZarvoConstants::SCRIPT_ACHIEVEMENT_TUTORIAL_END);
        return;
    }
    QueueTutorialScript(ZarvoConstants::SCRIPT_ACHIEVEMENT_TUTORIAL_START);
    LocalPlayer* owner = GetBuilding()->Owner();
    if (!owner) {
        return;
    }
    owner->LevelUpdated.Subscribe(this, &AchievementBuilding::OnBuildableRequirementTrigger);
    if (QuestItem* quests = owner->GetQuestItem()) {
        quests->QuestCompletedEvent.Subscribe(this, &AchievementBuilding::OnBuildableRequirementTrigger);
    }
}

void AchievementBuilding::OnBuildableRequirementTrigger() {
    if (AreBuildableRequirementsSatisfied()) {
        // Drops both the level and the quest subscription, so that the second pass is not
        // triggered again by the other one.
        UnsubscribeFromOwner();
        OnConstructionStarted();
    }
}

void AchievementBuilding::QueueTutorialScript(int scriptGroupId) {
    const ScriptManager* scripts = ScriptManager::Instance();
    GameActionQueue* queue = GameActionQueue::Instance();
    // The building starts anew with each load of the world, so the script manager is asked whether
    // the group may still start before anything is queued.
    if (scripts && queue && scripts->CanStartPersistedScriptGroup(scriptGroupId)) {
        queue->QueueAction(Make<TryStartPersistedScriptGameActionDescription>(scriptGroupId));
    }
}

void AchievementBuilding::OnUnpacked() {
    if (Item::BuildableBuildingComponent* construction = Construction()) {
        // OnStarted also comes here directly for a finished building, when there is no
        // subscription to remove.
        construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    // A reward may have been waiting since before this building started, and no event would
    // announce it, so the state is read once before listening.
    SetCollectionIndicator(CanCollectReward());
    AchievementManager* manager = AchievementManager::Instance();
    if (AchievementItem* achievements = manager ? manager->GetAchievementItem() : nullptr) {
        achievements->AchievementCompletedEvent.Subscribe(this, &AchievementBuilding::OnAchievementCompleted);
        achievements->AchievementRewardCollectedEvent.Subscribe(this,
                                                                &AchievementBuilding::OnAchievementRewardCollected);
    }
}

void AchievementBuilding::SetCollectionIndicator(bool visible) {
    if (!IngameBadgeIconManager::Instance()) {
        return;
    }
    // The current medal, or null, is handed in and the result replaces it, so the field follows
    // what the manager shows. Without a manager the field is left as it was.
    collectionIndicator = IngameBadgeIconManager::RefreshIngameBadgeIcon(
        kCollectionIndicator, Object(), {}, visible, collectionIndicator ? collectionIndicator.Get() : nullptr);
}

bool AchievementBuilding::ProcessClick() {
    // The menu opens only for a finished building that belongs to the player being viewed;
    // otherwise the click is reported as not handled.
    if (!GetBuilding()->IsOwnedByCurrentlyViewedPlayer() || !GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    Menus::achievementMenu->Show(nullptr);
    return true;
}

void AchievementBuilding::UnsubscribeFromOwner() {
    // The building is tested because OnDestroyed also calls this, when it may already be gone.
    LocalPlayer* owner = GetBuilding() ? GetBuilding()->Owner() : nullptr;
    if (!owner) {
        return;
    }
    owner->LevelUpdated.UnsubscribeAll(this);
    if (QuestItem* quests = owner->GetQuestItem()) {
        quests->QuestCompletedEvent.UnsubscribeAll(this);
    }
}

// Removes the subscriptions of every stage without tracking which one was reached. Each link is
// tested for null, since the manager or the building may be gone first.
void AchievementBuilding::OnDestroyed() {
    AchievementManager* manager = AchievementManager::Instance();
    if (AchievementItem* achievements = manager ? manager->GetAchievementItem() : nullptr) {
        achievements->AchievementCompletedEvent.UnsubscribeAll(this);
        achievements->AchievementRewardCollectedEvent.UnsubscribeAll(this);
    }
    if (Item::BuildableBuildingComponent* construction = GetBuilding() ? Construction() : nullptr) {
        construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    UnsubscribeFromOwner();
}
