/*
 * Drives the player's construction on the map from the state kept in the item component. At the
 * start it either listens for the works to begin or resumes waiting for works already running. A
 * tap is routed by the same state to the skip menu, the unpacking, an explanation or the repair
 * menu. Waiting and unpacking run as tasks, and the look is refreshed after a change of state
 * because it is chosen from that state. The multi-level variant reuses the same wait each time a
 * level restarts the works.
 */
#include "game/world/buildings/buildable/BuildableBuildingLocal.h"

#include "engine/animation/ClipPlayer.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestRequirements.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingInfoPanel.h"
#include "game/world/buildings/menus/BuildableLockedMenu.h"
#include "game/world/buildings/menus/BuildableRepairMenu.h"

namespace {

constexpr std::string_view kUnpackEffect = "Effects/EffectReveal";
constexpr std::string_view kInfoPanelTemplate = "UI/FoodBuilding/BuildableBuildingIndicator";
constexpr std::string_view kUnpackingAnimation = "Unpacking";

}  // namespace

void BuildableBuildingLocal::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    RefreshBuildingPrefab();
    // Works that have not begun are awaited through the event, and running ones, such as those
    // found after loading, through the task. Finished works need neither: they wait for a tap.
    if (buildableBuildingComponent->CanStartBuilding()) {
        // Only a building still being edited can start by itself once it is placed. One that
        // already stands on the map waits for the player.
        if (GetBuilding()->IsBeingEdited()) {
            GetBuilding()->AddedToMapEvent.Subscribe(this, &BuildableBuildingLocal::OnAddedToMap);
        }
        buildableBuildingComponent->BuildingStartedEvent.Subscribe(this, &BuildableBuildingLocal::OnBuildingStarted);
    } else if (buildableBuildingComponent->IsBuilding(NowUtc())) {
        StartTask(WaitForBuildingComplete());
    }
}

void BuildableBuildingLocal::OnDestroyed() {
    buildableBuildingComponent->BuildingStartedEvent.UnsubscribeAll(this);
}

void BuildableBuildingLocal::OnAddedToMap() {
    // Unsubscribing first makes this a single attempt, so putting the building on the map again
    // later does not try to start the works.
    GetBuilding()->AddedToMapEvent.UnsubscribeAll(this);
    if (ShouldStartBuildingAutomatically()) {
        buildableBuildingComponent->TryStartBuilding(NowUtc());
    }
}

// The owner is tested before it is dereferenced, and without one nothing starts. Works with a
// price are left to the repair menu, so placing a building never spends anything unasked.
bool BuildableBuildingLocal::ShouldStartBuildingAutomatically() const {
    const BuildableBuildingDescription* works = GetBuildableBuildingDescription();
    LocalPlayer* owner = buildableBuildingComponent->Owner();
    return owner && buildableBuildingComponent->CanStartBuilding() && works->AreRequirementsSatisfied() &&
           works->IsFreeToBuild(*owner);
}

void BuildableBuildingLocal::OnBuildingStarted() {
    // The first start is handled once. Later rounds of a multi-level building arrive through
    // BuildingRestartedEvent instead.
    buildableBuildingComponent->BuildingStartedEvent.UnsubscribeAll(this);
    BeginWorks(GetBuildableBuildingDescription()->buildTime);
}

void BuildableBuildingLocal::BeginWorks(float buildTime) {
    RefreshBuildingPrefab();
    // Works of no length are over at once, so the refresh above already shows the final stage and
    // no countdown is needed.
    if (buildTime > 0) {
        StartTask(WaitForBuildingComplete());
    }
}

Task BuildableBuildingLocal::WaitForBuildingComplete() {
    AddInfoPanel();
    // The clock is asked again until the works end, so the wait follows the appointment and not a
    // duration fixed at the start. The refresh after it replaces the construction look.
    co_await Until([this] { return !buildableBuildingComponent->IsBuilding(NowUtc()); });
    RefreshBuildingPrefab();
}

void BuildableBuildingLocal::AddInfoPanel() {
    // The previous badge goes first, so a building whose works restart never carries two
    // countdowns.
    Destroy(infoPanel.Get());
    infoPanel = IngameBadgeIconManager::CreateIngameBadgeIcon(kInfoPanelTemplate, Object(), "UIAnchorPoint");
    if (infoPanel) {
        // The panel needs this link: without it, its refresh sees no time left and destroys the
        // badge.
        infoPanel->Get<BuildableBuildingInfoPanel>()->buildableBuilding = this;
    }
}

// Returns whether the tap was used. The order of the tests matters: running works are caught
// before the test for works that cannot start, so a tap on a site offers the skip and only the
// remaining states reach TryUnpack.
bool BuildableBuildingLocal::ProcessClick() {
    if (!GetBuilding()->IsOwnedByCurrentlyViewedPlayer()) {
        return false;
    }
    if (buildableBuildingComponent->IsBuilding(NowUtc())) {
        ShowBuildSkipMenu();
        return true;
    }
    if (!buildableBuildingComponent->CanStartBuilding()) {
        return TryUnpack(true);
    }
    if (!GetBuildableBuildingDescription()->AreRequirementsSatisfied()) {
        return ExplainWhyLocked();
    }
    BuildableRepairMenu::Create(this);
    return true;
}

// Quest requirements take precedence over the locked menu. The first required quest that is active
// is shown, so with quests A and B required and only B active, the player is led to B.
bool BuildableBuildingLocal::ExplainWhyLocked() {
    const Requirements::RequirementGroup* requirements = GetBuildableBuildingDescription()->GetRequirements();
    if (requirements && requirements->FindRequirement<QuestCompleteRequirement>()) {
        for (const QuestCompleteRequirement* required : requirements->FindRequirements<QuestCompleteRequirement>()) {
            if (const Quest* quest = QuestManager::GetQuestItem()->GetActiveQuest(required->questId)) {
                QuestNavigationMenu::Create(quest->description);
                return true;
            }
        }
        // None of the required quests is active, so there is nothing to navigate to. The tap stays
        // unused, even if the building has an image for the locked menu.
        return false;
    }
    if (GetBuildableBuildingDescription()->buildMenuImagePrefab.empty()) {
        return false;
    }
    BuildableLockedMenu::Create(this);
    return true;
}

void BuildableBuildingLocal::ShowBuildSkipMenu() {
    Item::BaseItem* item = buildableBuildingComponent->GetItem();
    Menus::appointmentSkipMenu->Show(buildableBuildingComponent->BuildAppointment(), item->description,
                                     Bind(this, &BuildableBuildingLocal::OnSkipBuild), {}, item);
}

void BuildableBuildingLocal::OnSkipBuild() {
    // A failed purchase leaves the countdown running. After a successful one the waiting task is
    // stopped before its own refresh, so the look has to be refreshed here.
    if (buildableBuildingComponent->BuySkipBuild(NowUtc())) {
        StopAllTasks();
        RefreshBuildingPrefab();
    }
}

bool BuildableBuildingLocal::IsUnpacking() const {
    // The clip stops a frame before the task goes on, and a tap in that frame must not unpack a second time.
    return unpacking.IsRunning();
}

// Both tests are needed: the component is told of the unpacking only after the animation, so until
// then the running task alone blocks a second attempt.
bool BuildableBuildingLocal::CanUnpack() const {
    return !IsUnpacking() && buildableBuildingComponent->CanBeUnpacked(NowUtc());
}

bool BuildableBuildingLocal::TryUnpack(bool enableEffect) {
    if (!CanUnpack()) {
        return false;
    }
    unpacking = StartTask(WaitForUnpackFinish(enableEffect));
    return true;
}

Task BuildableBuildingLocal::WaitForUnpackFinish(bool enableEffect) {
    // A look without this clip is unpacked with no delay. Otherwise the rewards and the change of
    // state wait until the clip has ended.
    if (GetBuilding()->HasContentAnimation(kUnpackingAnimation)) {
        GetBuilding()->PlayContentAnimation(kUnpackingAnimation);
        co_await Until([this] { return !GetBuilding()->IsContentAnimationPlaying(kUnpackingAnimation); });
    }
    Building* building = GetBuilding();
    building->RefreshBuildingPrefab();
    const std::vector<Ptr<LootReward>> rewards = buildableBuildingComponent->UnpackBuilding(NowUtc());
    // The manager is told after UnpackBuilding, so it finds the component already unpacked. There
    // may be no manager, and the rewards are still shown then.
    if (BuildingManager* manager = BuildingManager::Instance()) {
        manager->OnBuildingUnpacked(building);
    }
    Rewardlet::CreateFromRewards(rewards, Object(), false);
    // The flag governs only the effect and the bounce; the animation and the rewards come either
    // way. An empty effect name falls back to the default one.
    if (enableEffect) {
        const std::string& effect = GetBuildableBuildingDescription()->unpackEffectPrefab;
        building->CreateEffect(effect.empty() ? kUnpackEffect : effect);
        Utils::SceneObjectUtils::Bounce(Object());
    }
}

MultiLevelBuildableBuildingComponent* MultiLevelBuildableBuildingLocal::MultiLevelComponent() const {
    return As<MultiLevelBuildableBuildingComponent>(buildableBuildingComponent);
}

void MultiLevelBuildableBuildingLocal::OnStarted() {
    BuildableBuildingLocal::OnStarted();
    // The base start gives no sign when loading fails, so the check is repeated before the
    // component is used.
    if (LoadOnStart()) {
        MultiLevelComponent()->BuildingRestartedEvent.Subscribe(this,
                                                                &MultiLevelBuildableBuildingLocal::OnBuildingRestarted);
    }
}

void MultiLevelBuildableBuildingLocal::OnDestroyed() {
    BuildableBuildingLocal::OnDestroyed();
    MultiLevelComponent()->BuildingRestartedEvent.UnsubscribeAll(this);
}

void MultiLevelBuildableBuildingLocal::OnBuildingRestarted() {
    const BuildableBuildingDataInterface* level = buildableBuildingComponent->GetBuildableBuildingData();
    // The length comes from the current level, not from the building's description. Without a
    // level it is 0, which refreshes the look and starts no wait.
    BeginWorks(level ? level->BuildTime() : 0);
}
