/*
 * Runs a building that works for a set time and can then be collected from: its look, its badges
 * and its answer to clicks. The state itself lives in the item's component, which the methods here
 * ask again with the current time. Start draws the building and, while it is active, starts a task
 * that sleeps until the appointment completes; OnDeactivated then frees the anchors and changes
 * look and badges. Clicks collect, open the menu or show the timer in the player's own world, and
 * offer help in a friend's. The cat café variant adds its own animations.
 */
#include "game/production/functional/FunctionalBuilding.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/activities/ActorActivity.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/functional/menus/FunctionalBuildingActivationMenu.h"
#include "game/production/functional/menus/FunctionalBuildingHelpEntry.h"
#include "game/production/functional/menus/SocialFunctionalBuildingIndicators.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/portraits/FriendBonusRewardlet.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/dialogs/InfoPanels.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr std::string_view kTimerBadge = "UI/ArcadeMachineIndicator";
constexpr std::string_view kSocialTimerBadge = "UI/SocialArcadeMachineIndicator";
constexpr std::string_view kCollectBadge = "UI/CollectionIndicator";
constexpr std::string_view kSocialCollectBadge = "UI/SocialCollectionIndicator";
constexpr std::string_view kHelpBadge = "UI/FunctionalBuildingHelpIndicator";
constexpr std::string_view kHelpedBadge = "UI/FunctionalBuildingHelpedIndicator";
constexpr float kTimerBadgeSeconds = 5;

// Also takes an empty reference. Resetting it matters, because the refresh methods tell from null
// that no badge is showing.
void DestroyBadge(Ref<SceneObject>& badge) {
    if (badge) {
        Destroy(badge);
    }
    badge = nullptr;
}

}  // namespace

FunctionalBuildingComponent& FunctionalBuilding::component() const {
    // Relies on the item component being of this kind, as the cast result is dereferenced
    // unchecked.
    return *As<FunctionalBuildingComponent>(itemComponent);
}

FunctionalBuildingDescription& FunctionalBuilding::functionalBuildingDescription() const {
    return *component().functionalBuildingDescription;
}

bool FunctionalBuilding::IsFriendWorld() const {
    return MainController::IsVisitingFriend();
}

bool FunctionalBuilding::IsNpcWorld() const {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && !viewed->IsLocal() && viewed->IsNpc();
}

bool FunctionalBuilding::IsActive() const {
    // In an NPC's world the building counts as active whatever its component says, so it has its
    // working look and open anchors there at any time.
    return IsNpcWorld() || component().IsActive(NowUtc());
}

std::vector<ArcadeAnchor*> FunctionalBuilding::GetFreeAnchors() const {
    // An idle building offers no anchors, so nobody can take up a place at it.
    return IsActive() ? InteractiveBuilding::GetFreeAnchors() : std::vector<ArcadeAnchor*>();
}

bool FunctionalBuilding::HasHelped(const std::string& userId) const {
    return std::ranges::any_of(component().GetHelpMessages(), [&](const FunctionalBuildingHelpMessageNode* message) {
        return message->helperId == userId;
    });
}

void FunctionalBuilding::OnStarted() {
    // If LoadOnStart says no, Start has to be called from elsewhere; until then there are no
    // badges, no timer and no subscriptions.
    if (LoadOnStart()) {
        Start();
    }
}

void FunctionalBuilding::Start() {
    buildableBuildingComponent = GetBuilding()->GetBuildingItem()->FindComponent<Item::BuildableBuildingComponent>();
    if (buildableBuildingComponent) {
        // RefreshBuilding leaves the prefab alone while the building is packed, so it has to run
        // again at the unpacking.
        buildableBuildingComponent->BuildingUnpackedEvent.Subscribe(
            this, [this](Item::BuildableBuildingComponent*) { RefreshBuilding(); });
    }
    RefreshBuilding();
    // An NPC's building needs only its look: it gets no badges, no timer and no help messages.
    if (IsNpcWorld()) {
        return;
    }
    RefreshIcons();
    // The building may come into view in the middle of its run. Without a timer started here,
    // nothing would call OnDeactivated when the time is up.
    if (component().IsActive(NowUtc())) {
        StartDeactivationTimer();
    }
    if (!IsFriendWorld()) {
        // The player is kept so that OnDestroyed unsubscribes from the same object, even if the
        // local player has changed by then.
        owner = MainController::GetLocalPlayer();
        if (owner) {
            owner->MessagesUpdatedEvent.Subscribe(this, &FunctionalBuilding::RefreshHelperPortraits);
        }
    }
}

void FunctionalBuilding::OnDestroyed() {
    if (owner) {
        owner->MessagesUpdatedEvent.UnsubscribeAll(this);
    }
    InteractiveBuilding::OnDestroyed();
}

// Runs whenever the player's messages change, so either badge may be absent, and the plain
// templates need not contain portraits. Whatever is not found is skipped.
void FunctionalBuilding::RefreshHelperPortraits() {
    const int slots = functionalBuildingDescription().socialHelpCount;
    if (auto* portraits = indicator ? indicator->GetInChildren<SocialFunctionalBuildingIndicator>() : nullptr) {
        portraits->SetupEntry(component().GetHelpMessages(), slots);
    }
    if (auto* portraits = collectionIndicator
                              ? collectionIndicator->GetInChildren<SocialFunctionalBuildingCompleteIndicator>()
                              : nullptr) {
        portraits->SetupEntry(component().GetHelpMessages(), slots);
    }
}

void FunctionalBuilding::RefreshBuilding() {
    Building& building = *GetBuilding();
    const bool unpacked = !buildableBuildingComponent || buildableBuildingComponent->IsBuildingUnpacked();
    if (unpacked) {
        const std::string& working = functionalBuildingDescription().activeBuildingPrefab;
        // The working prefab needs both an active building and a name in the description.
        // Otherwise the building picks its usual prefab.
        if (IsActive() && !working.empty()) {
            building.SetBuildingPrefab(working);
        } else {
            building.RefreshBuildingPrefab();
        }
    }
    // New content brings an anchor with its own name. It has to be renamed after the prefab change
    // and before any badge is made, as CreateBadge looks for kUIAnchorName.
    ResetUIAnchorName();
    building.RefreshVisibility();
}

void FunctionalBuilding::ResetUIAnchorName() {
    SceneObject* content = GetBuilding()->Content();
    // Inactive objects are searched too, so the anchor is found even while the content is hidden.
    AnchorPoint* anchor = content ? content->GetInChildren<AnchorPoint>(Inactive::Include) : nullptr;
    if (anchor) {
        anchor->Object()->SetName(std::string(kUIAnchorName));
    }
}

void FunctionalBuilding::RefreshIcons() {
    if (IsFriendWorld()) {
        RefreshHelpIcon();
    } else {
        RefreshCollectIcon();
    }
}

SceneObject* FunctionalBuilding::CreateBadge(std::string_view badgeTemplate) {
    return IngameBadgeIconManager::CreateIngameBadgeIcon(Template(badgeTemplate), Object(), kUIAnchorName);
}

void FunctionalBuilding::RefreshCollectIcon() {
    // This is also how the badge goes away after a collection, when ProcessClick calls here again.
    if (!component().CanCollect(NowUtc())) {
        DestroyBadge(collectionIndicator);
        return;
    }
    // A badge that is already up stays; RefreshHelperPortraits keeps its portraits current.
    if (collectionIndicator) {
        return;
    }
    const int slots = functionalBuildingDescription().socialHelpCount;
    // The number of helper slots picks the template: 0 gives the plain badge, 3 the social one
    // with portraits.
    collectionIndicator = CreateBadge(slots > 0 ? kSocialCollectBadge : kCollectBadge);
    if (auto* portraits = collectionIndicator
                              ? collectionIndicator->GetInChildren<SocialFunctionalBuildingCompleteIndicator>()
                              : nullptr) {
        portraits->SetupEntry(component().GetHelpMessages(), slots);
    }
}

void FunctionalBuilding::RefreshHelpIcon() {
    LocalPlayer* helper = MainController::GetLocalPlayer();
    if (!helper) {
        return;
    }
    // There are three outcomes: the help badge while the player can help, the helped badge once he
    // has, and neither when he has not helped and cannot.
    if (component().CanBeHelped(NowUtc(), *helper)) {
        if (!helpIndicator) {
            helpIndicator = CreateBadge(kHelpBadge);
            if (auto* entry = helpIndicator ? helpIndicator->GetInChildren<FunctionalBuildingHelpEntry>() : nullptr) {
                entry->SetFunctionalBuildingComponent(this);
            }
        }
        return;
    }
    // Has to be read before DestroyBadge empties the reference. A help badge that was up until now
    // means the help came during this visit; for a building he had helped before arriving it is
    // null, and the new badge gets no special placing.
    const bool hasJustHelped = helpIndicator != nullptr;
    DestroyBadge(helpIndicator);
    if (!helpedIndicator && component().HasHelped(*helper)) {
        helpedIndicator = CreateBadge(kHelpedBadge);
        if (auto* badge = helpedIndicator ? helpedIndicator->GetInChildren<UserBadge>() : nullptr) {
            badge->SetUserId(helper->ParseObjectId());
        }
        // The thanks for the help he has just given come out from under the HUD, where his bubble was.
        if (UIFollow* follow = hasJustHelped && helpedIndicator ? helpedIndicator->Get<UIFollow>() : nullptr) {
            follow->SetKeepsInSight(true);
            follow->ForceRefresh();
        }
    }
}

// Gives whether the click was used. That is false only for the player's own building while it is
// not completed.
bool FunctionalBuilding::ProcessClick() {
    const DateTime now = NowUtc();
    if (IsFriendWorld()) {
        // The component may be inactive in an NPC's world, where the building still counts as
        // working, so that world is asked for separately.
        if (component().IsActive(now) || IsNpcWorld()) {
            TryCreateLocalPlayerCharacterInteraction({});
        }
        if (auto* entry = helpIndicator ? helpIndicator->GetInChildren<FunctionalBuildingHelpEntry>() : nullptr) {
            entry->OnFunctionalBuildingClicked();
        }
        return true;
    }
    if (!GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    // Collecting comes first, so a finished run is cleared before the menu can offer the next one.
    // One click does one of the two, never both.
    if (component().CanCollect(now)) {
        Collect();
        // Both refreshes ask the component again, so they also fit the case where Collect was
        // refused.
        RefreshBuilding();
        RefreshCollectIcon();
        return true;
    }
    if (component().CanActivate()) {
        ShowMenu();
        return true;
    }
    // While the timer badge is up, another click neither adds a second badge nor sends the
    // character again.
    if (!indicator) {
        TryCreateLocalPlayerCharacterInteraction({});
        ShowTimerBadge();
    }
    return true;
}

void FunctionalBuilding::ShowTimerBadge() {
    const int slots = functionalBuildingDescription().socialHelpCount;
    indicator = CreateBadge(slots > 0 ? kSocialTimerBadge : kTimerBadge);
    if (!indicator) {
        return;
    }
    if (auto* portraits = indicator->GetInChildren<SocialFunctionalBuildingIndicator>()) {
        portraits->SetupEntry(component().GetHelpMessages(), slots);
    }
    // The panel may be switched off in the template, so inactive objects are searched as well.
    if (auto* timer = indicator->GetInChildren<AppointmentInfoPanel>(Inactive::Include)) {
        timer->SetAppointment(component().appointment);
        timer->SetShowDuration(kTimerBadgeSeconds);
    }
}

void FunctionalBuilding::Collect() {
    LootRewards standard;
    std::vector<LootFriendBonusReward> bonuses;
    LootRewards quests;
    // A refusal shows nothing: the rewards fly out and the building bounces only after the
    // component has agreed.
    if (!component().TryCollect(NowUtc(), standard, bonuses, quests, true)) {
        return;
    }
    Rewardlet::CreateFromRewards(standard, Object());
    FriendBonusRewardlet::CreateFromFriendBonusRewards(bonuses, Object());
    BounceBuilding();
}

void FunctionalBuilding::ShowMenu() {
    Menus::functionalBuildingActivationMenu->Show(&component(), GetBuilding(),
                                                  Bind(this, &FunctionalBuilding::OnExternalActivation));
}

void FunctionalBuilding::OnActivated() {
    RefreshBuilding();
    // The component must already hold its appointment here, because the task reads the completion
    // time from it.
    StartDeactivationTimer();
}

void FunctionalBuilding::StartDeactivationTimer() {
    // Only one wait may run. With a second one left over, OnDeactivated would run twice and fire
    // its event twice.
    deactivationTimer.Stop();
    deactivationTimer = StartTask(WaitForDeactivation());
}

Task FunctionalBuilding::WaitForDeactivation() {
    // The completion time is read once, as the wait begins. If the appointment changes,
    // StartDeactivationTimer has to be called again.
    co_await DateTimeManager::WaitUntilDateTimeUtc(component().appointment->GetCompleteTime());
    OnDeactivated();
}

void FunctionalBuilding::OnDeactivated() {
    // Goes through all anchors, because GetFreeAnchors gives none once the building is inactive,
    // and the occupied ones are those that matter here.
    for (ArcadeAnchor* anchor : GetAllAnchors()) {
        anchor->TryRemoveOccupierActivity();
    }
    StopAllTasks();
    DestroyBadge(indicator);
    RefreshBuilding();
    // With the timer badge gone, this brings up what comes next: the collect badge in the player's
    // own world, or the state of the help badges in a friend's.
    RefreshIcons();
    // Fired last, so that listeners find the look and the badges already up to date.
    DeactivationEvent.Fire(this);
}

CatCafeComponent& CatCafeBuilding::cafeComponent() const {
    return *As<CatCafeComponent>(itemComponent);
}

ActorActionPlayAnimationTriggerDescription* CatCafeBuilding::CreateInteractionAction(ActorActivity& activity,
                                                                                     BuildingInteractor& interactor,
                                                                                     bool randomStart) {
    ClipPlayer* clips = GetBuilding()->ContentAnimation();
    // These are clips of the building's content, not of the visitor. They go into the queue ahead
    // of what the base class adds, with the lead-in before the clip it leads to.
    activity.QueueAction(Make<LegacyAnimationActionDescription>(clips, "CatCafeIntoInteract", false));
    activity.QueueAction(Make<LegacyAnimationActionDescription>(clips, "CatCafeInteract", true));
    return FunctionalBuilding::CreateInteractionAction(activity, interactor, randomStart);
}

void CatCafeBuilding::CreateBuildingExitInteraction(ActorActivity& activity, BuildingInteractor& /*interactor*/) {
    ClipPlayer* clips = GetBuilding()->ContentAnimation();
    // Leaving queues the way back to the using clips in the same two steps, and does not call the
    // base class.
    activity.QueueAction(Make<LegacyAnimationActionDescription>(clips, "CatCafeIntoUsing", false));
    activity.QueueAction(Make<LegacyAnimationActionDescription>(clips, "CatCafeUsing", true));
}
