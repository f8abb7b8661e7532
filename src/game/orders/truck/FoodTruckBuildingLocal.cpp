/*
 * Runs the player's own truck through its orders. InitializeOrder() picks the stage from the state
 * of the order: a preview shows the sign, whose callback leads to StartOrder(), and a started
 * order waits for the end of its stay. A dismissal comes back through OnDismissOrder(), which
 * swaps in the new order, lets the truck drive off and then enters InitializeOrder() again.
 * Building works interrupt this, and OnBuildingReady() takes it up once the truck is unpacked.
 * Help messages are handled beside the cycle and change only the order's help, the badge and the
 * helper panel.
 */
#include "game/orders/truck/FoodTruckBuildingLocal.h"

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/FoodTruckSign.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

constexpr std::string_view kArriveAnimation = "CruiseShipArrive";
constexpr std::string_view kStationaryAnimation = "CruiseShipStationary";
constexpr std::string_view kDepartAnimation = "CruiseShipDepart";
constexpr std::string_view kHelperInfoPanelTemplate = "UI/HelpInfoPanel";
constexpr int kLevelAfterFirstUpgrade = 2;

}  // namespace

void FoodTruckBuildingLocal::OnStarted() {
    FoodTruckBuilding::OnStarted();
    // The base method makes the same test, but its early return can't end this one, so the test is
    // repeated before anything is subscribed.
    if (!LoadOnStart()) {
        return;
    }
    if (Item::BuildableBuildingComponent* works = Works()) {
        works->BuildingUnpackedEvent.Subscribe(this, &FoodTruckBuildingLocal::OnBuildingReady);
    }
    // A truck that isn't finished doesn't enter the cycle here; OnBuildingReady() starts it later.
    // Until then only its visibility has to be settled.
    if (GetBuilding()->IsOwnedByCurrentlyViewedPlayer() && GetBuilding()->IsBuildingCompleted()) {
        InitializeOrder();
    } else {
        OnLevelUpdated();
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    player->MessagesUpdatedEvent.Subscribe(this, &FoodTruckBuildingLocal::OnMessagesUpdated);
    player->LevelUpdated.Subscribe(this, &FoodTruckBuildingLocal::OnLevelUpdated);
}

// The works component and the player don't belong to this object, so its handlers have to be taken
// off them, or a later event would call into a destroyed truck.
void FoodTruckBuildingLocal::OnDestroyed() {
    if (Item::BuildableBuildingComponent* works = Works()) {
        works->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->MessagesUpdatedEvent.UnsubscribeAll(this);
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

// Null when the component has no item, or when the item has no building works.
Item::BuildableBuildingComponent* FoodTruckBuildingLocal::Works() const {
    const Item::BaseItem* item = component->GetItem();
    return item ? item->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
}

// Looks at the player level alone among the requirements, so an unfinished truck appears at its
// level even if other requirements are still open.
void FoodTruckBuildingLocal::OnLevelUpdated() {
    const BuildableBuildingDescription* works = GetBuildableDescription();
    const Requirements::RequirementGroup* all = works ? works->GetRequirements() : nullptr;
    const auto* level = all ? all->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    // Hiding a truck that is at work would end its timers for good.
    SetActive(GetBuilding()->IsBuildingCompleted() || Requirements::IsSatisfiedNullChecked(level));
}

// Runs after the first build and after each upgrade. At level 1 there is no order to replace, and
// InitializeOrder() makes the first one. After an upgrade to level 2 a new order takes the place
// of the old one, and the script group of the first upgrade is tried as well.
void FoodTruckBuildingLocal::OnBuildingReady(Item::BuildableBuildingComponent* /*works*/) {
    hasBeenUnpacked = true;
    // The switch has to come before InitializeOrder(), which would otherwise carry on with the
    // order from before the upgrade.
    if (component->IsAfterUpgrade()) {
        SwitchToOrder(FoodTruckOrderItem::CreateSubsequentOrder(*component));
    }
    if (component->Level() == kLevelAfterFirstUpgrade) {
        ScriptManager::Instance()->TryStartScriptGroup(component->foodTruckComponentDescription->firstUpgradeScriptId);
    }
    InitializeOrder();
}

bool FoodTruckBuildingLocal::ProcessClick() {
    return GetBuilding()->IsBuildingCompleted() && ShowMenu();
}

// The helper panel is put away even when no menu opens, since the click shows that it has been
// seen.
bool FoodTruckBuildingLocal::ShowMenu() {
    SetHelperInfoPanelVisible(false);
    if (!order) {
        return false;
    }
    if (!order->IsAway()) {
        ShowTruckMenu(/*isVisiting=*/false);
        return true;
    }
    // An away order without a sign means that the truck is still leaving: the new order is set
    // before the departure ends, but StartPreview() fetches the sign only afterwards.
    if (sign) {
        sign->ShowAlert();
        return true;
    }
    return false;
}

// The cycle.

void FoodTruckBuildingLocal::InitializeOrder() {
    if (!order) {
        order = FoodTruckOrderItem::CreateFirstOrder(*component);
    }
    // The stay ran out before this object subscribed to the order, so OnDismissOrder() isn't
    // called for it. The order that follows is therefore read back from the saved state, and no
    // departure is played.
    if (order->IsExpired()) {
        order->Dismiss(NowUtc());
        order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    }
    if (order->IsInPreview()) {
        StartPreview();
    } else if (order->IsReadyToStart() || order->IsRunning()) {
        StartOrder();
    } else {
        Log::Failure("FoodTruck shouldn't really be in this state...");
    }
}

void FoodTruckBuildingLocal::StartPreview() {
    SetLook(component->foodTruckComponentDescription->secondaryPrefab);
    // Searched for after SetLook() has changed the prefab, and among inactive objects too, so that
    // a sign that is still hidden is found.
    sign = Object()->GetInChildren<FoodTruckSign>(Inactive::Include);
    sign->Activate(Bind(this, &FoodTruckBuildingLocal::StartOrder));
}

// Reached from the sign when the wait is over, or straight from InitializeOrder() for an order
// that is ready or already running. The look is set first, so that the animations play on the new
// content.
void FoodTruckBuildingLocal::StartOrder() {
    SetLook(component->GetBuildingPrefab(*order));
    component->MarkFirstOrder();
    // Reads the flag and clears it in one step, so the arrival is left out once after unpacking,
    // and the next truck drives in as usual.
    if (std::exchange(hasBeenUnpacked, false)) {
        GetBuilding()->PlayContentAnimation(kStationaryAnimation);
    } else {
        GetBuilding()->PlayContentAnimation(kArriveAnimation);
        GetBuilding()->QueueContentAnimation(kStationaryAnimation);
    }
    order->OrderCompletedEventHandler.Subscribe(this, &FoodTruckBuildingLocal::OnDismissOrder);
    // An order that was already running comes through here again, for instance after a reload. The
    // start event is tied to the result, so such an order isn't reported as started twice.
    if (order->TryStartingOrder()) {
        FoodTruckAnalytics::SendCruiseShipStartEvent(*order, NowUtc());
    }
    // Waits for a point in time and not for a length, so a resumed order ends when it was always
    // due to end.
    Utils::SceneObjectUtils::WaitAndCallFunction(this, Bind(this, &FoodTruckBuildingLocal::OnStayEnded),
                                                 order->duration->GetCompleteTime());
}

void FoodTruckBuildingLocal::OnStayEnded() {
    // During an upgrade there is no truck to drive off, and unpacking replaces the order.
    if (GetBuilding()->IsBuildingCompleted()) {
        order->Dismiss(NowUtc());
    }
}

// The switch comes first because it stops all tasks; done later, it would also stop the wait for
// the departure started below.
void FoodTruckBuildingLocal::OnDismissOrder(FoodTruckOrderItem* newOrder) {
    SwitchToOrder(newOrder);
    GetBuilding()->PlayContentAnimation(kDepartAnimation);
    StartTask(InitializeOrderAfterDeparture());
}

void FoodTruckBuildingLocal::SwitchToOrder(FoodTruckOrderItem* newOrder) {
    StopAllTasks();
    SetHelpBadgeVisible(false);
    SetHelperInfoPanelVisible(false);
    if (order) {
        // The old order may still be alive elsewhere, and must no longer be able to trigger a
        // departure.
        order->OrderCompletedEventHandler.UnsubscribeAll(this);
    }
    order = newOrder;
}

Task FoodTruckBuildingLocal::InitializeOrderAfterDeparture() {
    // Waits at least one frame before the first test, which gives the departure animation time to
    // begin; a test made at once could find it not yet playing and cut it short.
    do {
        co_await NextFrame();
    } while (GetBuilding()->IsContentAnimationPlaying(kDepartAnimation));
    // An upgrade may have begun while the truck drove off. The cycle then stays at rest until
    // OnBuildingReady() resumes it.
    if (GetBuilding()->IsBuildingCompleted()) {
        InitializeOrder();
    }
}

// Help from friends.

void FoodTruckBuildingLocal::OnMessagesUpdated() {
    if (GetBuilding()->IsBuildingCompleted()) {
        ProcessUserMessages();
    }
}

// New help takes precedence: its panel is shown in place of the badge, and the badge is refreshed
// only if no message was accepted.
void FoodTruckBuildingLocal::OnTruckParking() {
    if (!ProcessUserMessages()) {
        RefreshHelpBadge();
    }
}

// Offers all help messages to the order and returns true if at least one was accepted. The order
// must belong to the viewed player, or the messages of one player could be applied to the truck of
// another.
bool FoodTruckBuildingLocal::ProcessUserMessages() {
    const LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
    if (!order || !player->OwnsItem(order)) {
        return false;
    }
    const FoodTruckHelpMessageNode* lastHelp = nullptr;
    for (FoodTruckHelpMessageNode* message : player->GetMessages<FoodTruckHelpMessageNode>()) {
        // The loop doesn't stop at the first success, as each message may fill a different line.
        // If the first and third of three are accepted, both count, but the panel shows the third
        // helper.
        if (order->AcceptHelpFromUser(*message)) {
            lastHelp = message;
        }
    }
    if (!lastHelp) {
        return false;
    }
    SetHelpBadgeVisible(false);
    SetHelperInfoPanelVisible(true);
    if (auto* badge = helperInfoPanel ? helperInfoPanel->GetInChildren<UserBadge>(Inactive::Include) : nullptr) {
        badge->SetUserId(lastHelp->helperId.value_or(""));
    }
    return true;
}

// Goes through the same helper as the badge and so hangs from the same anchor, which is why the
// badge is hidden before the panel is shown.
void FoodTruckBuildingLocal::SetHelperInfoPanelVisible(bool visible) {
    helperInfoPanel = SetBadgeVisible(kHelperInfoPanelTemplate, helperInfoPanel, visible);
}

// The operation is registered by name, and the arrival clip calls it by that name, so the two have
// to stay the same.
void FoodTruckAnimationEvents::DeclareFields(Fields& fields) {
    fields.Add("horn", horn);
    fields.Operation("OnTruckParking", &FoodTruckAnimationEvents::OnTruckParking);
}

void FoodTruckAnimationEvents::OnTruckParking() {
    Utils::AudioUtils::PlayOneShot(horn, AudioChannelType::Building);
    // Null on a friend's truck, whose building is of another class; there only the horn sounds.
    if (auto* truck = Object()->GetInParents<FoodTruckBuildingLocal>()) {
        truck->OnTruckParking();
    }
}
