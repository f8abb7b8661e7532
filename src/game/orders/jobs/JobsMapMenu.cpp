/*
 * Shows the orders as pins on a map, with a panel, a portrait and a text for the selected one, and
 * lets the player serve, discard or skip it. OnStarted brings the orders up to date, then Refresh
 * builds the pins, shows the matching panel and picks a first pin. Clicks change the selection
 * through SelectPin, and the panel buttons act on the pin it stored. Discarding, skipping and the
 * end of a wait all lead to ReplacePin, which removes one pin and adds pins for orders without
 * one.
 */
#include "game/orders/jobs/JobsMapMenu.h"

#include <algorithm>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/avatars/AvatarUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/jobs/CompleteJobGameAction.h"
#include "game/orders/jobs/JobMapPanels.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/orders/restaurant/menus/OrdersMenu.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/guidance/NudgeManager.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcOrderTexts.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Lives longer than a single menu, so the next one can open on the slot selected last. Slots count
// from 1, and 0 stands for none.
struct JobsMapState {
    Ref<JobsMapMenu> instance;
    int lastSelectedPinId = 0;
};

RestaurantOrdersManager& Manager() {
    return *Ref<RestaurantOrdersManager>(RestaurantOrdersManager::Instance());
}

}  // namespace

JobsMapMenu* JobsMapMenu::Create() {
    return UIController::Instance()->CreateMenu<JobsMapMenu>(MENU_PREFAB);
}

// A menu that exists but is not active counts as none.
JobsMapMenu* JobsMapMenu::Instance() {
    const Ref<JobsMapMenu>& instance = PerRun<JobsMapState>().instance;
    return instance && instance->IsActiveAndEnabled() ? instance.Get() : nullptr;
}

void JobsMapMenu::DeclareFields(Fields& fields) {
    fields.Add("regularReadyJobPinPrefab", regularReadyJobPinPrefab);
    fields.Add("regularNotReadyJobPinPrefab", regularNotReadyJobPinPrefab);
    fields.Add("regularDiscardedJobPinPrefab", regularDiscardedJobPinPrefab);
    fields.Add("bonusReadyJobPinPrefab", bonusReadyJobPinPrefab);
    fields.Add("bonusNotReadyJobPinPrefab", bonusNotReadyJobPinPrefab);
    fields.Add("bonusReloadingJobPinPrefab", bonusReloadingJobPinPrefab);
    fields.Add("lockedJobPinPrefab", lockedJobPinPrefab);
    fields.Add("pinContainers", pinContainers);
    fields.Add("regularJobPanel", regularJobPanel);
    fields.Add("discardedRegularJobPanel", discardedRegularJobPanel);
    fields.Add("bonusJobPanel", bonusJobPanel);
    fields.Add("reloadingBonusJobPanel", reloadingBonusJobPanel);
    fields.Add("lockedJobPanel", lockedJobPanel);
    fields.Add("unselectedJobPanel", unselectedJobPanel);
    fields.Add("npcAvatarContainer", npcAvatarContainer);
    fields.Add("dialogueBox", dialogueBox);
    fields.Add("dialogueBoxLabel", dialogueBoxLabel);
    fields.Add("quietCounterNote", quietCounterNote);
    fields.Add("counter", counter);
    fields.Add("closeButton", closeButton);
    fields.Operation("OnListButtonClick", &JobsMapMenu::OnListButtonClick);
}

void JobsMapMenu::OnCreated() {
    PerRun<JobsMapState>().instance = this;
}

void JobsMapMenu::OnStarted() {
    dialogueBox->SetActive(false);
    MenuUtils::SetActive(quietCounterNote, true);
    // The counter goes only when both the avatar and the dialogue box are hidden; with one of them
    // left it is still shown.
    MenuUtils::SetActive(counter, !options.hideAvatar || !options.hideDialogBox);
    // The orders and the slot of the locked pin have to be settled before Refresh, which builds
    // the pins from them.
    Manager().UpdateOrders();
    Manager().ForceRefreshReservedPinIdForLockedJob();
    Refresh();
}

void JobsMapMenu::OnDisabled() {
    if (selectedPin) {
        // TakeSlotToFocus reads this at the next opening. When no pin is selected, the slot stored
        // earlier is kept.
        PerRun<JobsMapState>().lastSelectedPinId = selectedPin->SlotNumber();
    }
}

void JobsMapMenu::Refresh() {
    CreatePins();
    RefreshSidePanel();
    FocusPin();
}

void JobsMapMenu::CreatePins() {
    selectedPin = nullptr;
    // The member is emptied before the loop, so it never holds a pin that has been destroyed.
    for (const JobPinEntry* pin : std::exchange(pins, {})) {
        DestroyNow(pin->Object());
    }
    for (RestaurantOrderItem* order : Manager().AllOrders()) {
        CreatePin(*order);
    }
    if (!Manager().HasMaxPossibleOrders() && !options.hideNoJobPins) {
        Manager().TryRefreshReservedPinIdForLockedJob();
        // Placed without SetOrder, so its Job() stays null. Code that goes through the pins has to
        // allow for that.
        PlacePin(lockedJobPinPrefab, Manager().ReservedPinIdForLockedJob());
    }
}

// Gives null when no pin is made: for a discarded order while hideNoJobPins is set, or for a pinId
// that has no container.
JobPinEntry* JobsMapMenu::CreatePin(RestaurantOrderItem& order) {
    if (order.IsDiscarded() && options.hideNoJobPins) {
        return nullptr;
    }
    JobPinEntry* pin = PlacePin(PinTemplateFor(order), order.pinId);
    if (pin) {
        pin->SetOrder(&order);
    }
    return pin;
}

JobPinEntry* JobsMapMenu::PlacePin(const Template& pinTemplate, int pinId) {
    // Ids count from 1 and children from 0. With 8 containers the ids 1 to 8 use the children 0 to
    // 7, while 0 and 9 give null.
    if (pinId < 1 || pinId > pinContainers->ChildCount()) {
        return nullptr;
    }
    auto* pin = Instantiate(pinTemplate, pinContainers->Child(pinId - 1))->Get<JobPinEntry>();
    // Has to come before SetOrder, whose waiting task calls back into the menu.
    pin->SetMapMenu(this);
    pins.emplace_back(pin);
    return pin;
}

const Template& JobsMapMenu::PinTemplateFor(RestaurantOrderItem& order) const {
    const bool isBonus = As<RestaurantBonusOrderItem>(&order) != nullptr;
    // Tested first, because a discarded order has to show its wait even when the player owns all
    // its ingredients.
    if (order.IsDiscarded()) {
        return isBonus ? bonusReloadingJobPinPrefab : regularDiscardedJobPinPrefab;
    }
    if (order.IsAffordable()) {
        return isBonus ? bonusReadyJobPinPrefab : regularReadyJobPinPrefab;
    }
    return isBonus ? bonusNotReadyJobPinPrefab : regularNotReadyJobPinPrefab;
}

// Leaves the existing pins alone, where CreatePins starts afresh. If several pins are added, only
// the last is selected, and only after its animation.
void JobsMapMenu::CreateMissingPins() {
    JobPinEntry* newest = nullptr;
    for (RestaurantOrderItem* order : Manager().AllOrders()) {
        // Compares the orders themselves. The locked pin has none and so matches nothing.
        if (std::ranges::any_of(pins, [&](const JobPinEntry* pin) { return pin->Job() == order; })) {
            continue;
        }
        if (JobPinEntry* pin = CreatePin(*order)) {
            newest = pin;
        }
    }
    if (newest) {
        StartTask(SelectOnceAppeared(newest));
    }
}

void JobsMapMenu::ReplacePin(JobPinEntry* pin) {
    // Once the pin is off the list, CreateMissingPins sees its order as one without a pin. That is
    // how an order just discarded gets its new kind of pin.
    std::erase_if(pins, [&](const JobPinEntry* other) { return other == pin; });
    if (SelectedPin() == pin) {
        // Done while the pin still exists, since SelectPin plays its unselect animation and
        // switches the side panel.
        SelectPin(nullptr);
    }
    StartTask(DestroyPinAndReplaceAfterAnimStop(pin));
}

// The old pin stays visible for the length of its animation. The orders are updated only after it
// is destroyed, so its slot is empty when new pins are placed.
Task JobsMapMenu::DestroyPinAndReplaceAfterAnimStop(Ref<JobPinEntry> pin) {
    co_await Seconds(pin->Disappear());
    DestroyNow(pin->Object());
    Manager().UpdateOrders();
    CreateMissingPins();
}

void JobsMapMenu::FocusPin() {
    JobPinEntry* focused = nullptr;
    // Slot 0 means no preference and leads to the best ready pin. A slot that holds no pin selects
    // nothing.
    if (const int slot = TakeSlotToFocus(); slot == 0) {
        focused = FindMostRewardingPin();
    } else if (const auto found = std::ranges::find(pins, slot, &JobPinEntry::SlotNumber); found != pins.end()) {
        focused = *found;
    }
    if (focused) {
        StartTask(SelectOnceAppeared(focused));
    }
}

// Without a predefined order, the newest order's slot comes first and the slot selected last
// second: a newest of 0 and a last slot of 3 give 3. With a predefined order only its own pin
// counts, and 0 is given when it has none.
int JobsMapMenu::TakeSlotToFocus() const {
    if (options.initialPredefinedOrderId == 0) {
        const int newest = Manager().TakePinIdForLastJobCreated();
        return newest != 0 ? newest : PerRun<JobsMapState>().lastSelectedPinId;
    }
    for (const JobPinEntry* pin : pins) {
        const auto* order = As<RestaurantClassicOrderItem>(pin->Job());
        if (order && order->PredefinedOrderId() == options.initialPredefinedOrderId) {
            return pin->SlotNumber();
        }
    }
    return 0;
}

JobPinEntry* JobsMapMenu::FindMostRewardingPin() const {
    JobPinEntry* best = nullptr;
    for (JobPinEntry* pin : pins) {
        // IsReady is tested first, as it also makes sure that Job() is not null. Only a higher
        // reward replaces the best, so of pins with 20, 50 and 50 experience the second is taken.
        if (pin->IsReady() && (!best || pin->Job()->GetRewardExp() > best->Job()->GetRewardExp())) {
            best = pin;
        }
    }
    return best;
}

// Goes by the order of the list and not by the reward.
JobPinEntry* JobsMapMenu::FindFirstCompletableJob() const {
    const auto found = std::ranges::find_if(pins, &JobPinEntry::IsReady);
    return found == pins.end() ? nullptr : found->Get();
}

Task JobsMapMenu::SelectOnceAppeared(Ref<JobPinEntry> pin) {
    // The pin can be destroyed during the wait, so it is tested again after each frame.
    while (pin && pin->IsAppearing()) {
        co_await NextFrame();
    }
    // A pin that the player has clicked in the meantime stays selected.
    if (pin && !selectedPin) {
        pin->OnClick();
    }
}

void JobsMapMenu::SelectPin(JobPinEntry* pin) {
    // The option works once: it turns the first selection into none and is cleared by that, so the
    // next one counts.
    if (std::exchange(options.forceNoPinSelected, false)) {
        pin = nullptr;
    }
    JobPinEntry* previous = SelectedPin();
    if (previous) {
        previous->SetSelect(false);
    }
    selectedPin = pin;
    if (pin) {
        pin->SetSelect(true);
    }
    // Selecting the same pin again only replays its animation, as the panel and the text already
    // fit. Null always goes on, so that the panel and the speaker are cleared.
    if (pin && pin == previous) {
        return;
    }

    RefreshSidePanel();
    const RestaurantOrderItem* job = SelectedJob();
    // A discarded order is treated like no order here: nobody stands at the counter and nothing is
    // said.
    const RestaurantOrderItem* speaking = job && !job->IsDiscarded() ? job : nullptr;
    SetNpcAvatar(options.hideAvatar ? nullptr : speaking);
    SetJobText(options.hideDialogBox ? nullptr : speaking);
}

RestaurantOrderItem* JobsMapMenu::SelectedJob() const {
    return selectedPin ? selectedPin->Job() : nullptr;
}

JobMapPanelBase* JobsMapMenu::PanelFor(JobType type) const {
    switch (type) {
        case JobType::Regular:
            return regularJobPanel;
        case JobType::RegularDiscarded:
            return discardedRegularJobPanel;
        case JobType::Bonus:
            return bonusJobPanel;
        case JobType::BonusReloading:
            return reloadingBonusJobPanel;
        case JobType::Locked:
            return lockedJobPanel;
    }
    return nullptr;
}

void JobsMapMenu::RefreshSidePanel() {
    JobMapPanelBase* panel = selectedPin ? PanelFor(selectedPin->GetJobType()) : nullptr;
    // Pins of the same type share a panel, which then stays on and is only filled anew.
    if (currentJobMapPanel && currentJobMapPanel.Get() != panel) {
        currentJobMapPanel->SetActive(false);
    }
    // Also set to null when no pin is selected, so CompleteButton() does not give the button of a
    // hidden panel.
    currentJobMapPanel = panel;
    unselectedJobPanel->SetActive(!panel);
    if (panel) {
        panel->SetActive(true);
        panel->UpdateUI(SelectedJob());
    }
}

void JobsMapMenu::SetNpcAvatar(const RestaurantOrderItem* order) {
    // Emptied before the check, so that a null order leaves no portrait behind.
    MenuUtils::Clear(npcAvatarContainer);
    if (!order) {
        return;
    }
    const NpcDescription* npc = order->npcDescription;
    const NpcOrderTextDescription* text = order->npcOrderTextDescription;
    Utils::AvatarUtils::SetAvatarPortrait(*this, npcAvatarContainer, PORTRAIT_PREFAB,
                                          npc && npc->actorId != 0 ? npc->actorId : NEIGHBOUR_ACTOR_ID,
                                          text && !text->animationId.empty() ? text->animationId : CS_AVATAR_ANIMATION);
}

void JobsMapMenu::SetJobText(const RestaurantOrderItem* order) {
    if (!order) {
        dialogueBox->SetActive(false);
    } else if (const NpcOrderTextDescription* text = order->npcOrderTextDescription) {
        dialogueBoxLabel->SetText(Utils::LocalizationUtils::Get(text->textId));
        dialogueBox->SetActive(true);
    }
    // The note shows exactly when the dialogue box does not.
    MenuUtils::SetActive(quietCounterNote, !dialogueBox->IsActiveSelf());
}

SceneObject* JobsMapMenu::CompleteButton() const {
    return currentJobMapPanel ? currentJobMapPanel->CompleteButton() : nullptr;
}

void JobsMapMenu::CompleteSelectedJob() {
    // The callback below holds this pointer, so the order stays alive while the player decides. It
    // completes this order even if another pin has been selected since.
    const Ptr<RestaurantOrderItem> job = SelectedJob();
    if (job && !TryComplete(*job)) {
        // Any failure to serve leads to this offer, and the order is tried again through the
        // callback.
        OrderMenuUtils::OfferMissingIngredients(*job, GetMenuBase(), Bind(this, [this, job] { TryComplete(*job); }));
    }
}

bool JobsMapMenu::TryComplete(RestaurantOrderItem& job) {
    const std::optional<ServedRewards> served = OrderMenuUtils::TryServe(job);
    if (!served) {
        return false;
    }
    // Comes before the menu is left, because paying at once uses the complete button of the
    // current panel as its source.
    StartExchangeAnimation(job, *served);
    GetMenuBase()->BackToPreviousMenu();
    return true;
}

void JobsMapMenu::StartExchangeAnimation(RestaurantOrderItem& job, const ServedRewards& served) {
    // The hand-over copies the rewards and shares the order, so it does not need the menu once
    // that has closed.
    const auto handOver = Make<CompleteJobGameActionDescription>(
        JobHandOver{served.rewards, served.bonusRewards, &job, options.completeAnimationOffset});
    if (options.skipCompleteAnimation) {
        // Left pending, the rewards would never reach the counters.
        handOver->job.PayOutAtOnce(CompleteButton());
        return;
    }
    GameActionQueue::Instance()->QueueAction(handOver);
    if (NudgeManager* nudges = NudgeManager::Instance()) {
        nudges->ResetNudges();
    }
}

void JobsMapMenu::DiscardSelectedJob() {
    if (RestaurantOrderItem* job = SelectedJob()) {
        // Has to come before ReplacePin, so that the new pin is made from the template for
        // discarded orders.
        job->Discard(NowUtc());
        ReplacePin(selectedPin);
    }
}

void JobsMapMenu::TrySkipSelectedJob() {
    RestaurantOrderItem* job = SelectedJob();
    // If the skip cannot be bought, the pin and its wait stay as they are.
    if (job && job->TryBuySkipDiscard(NowUtc())) {
        ReplacePin(selectedPin);
    }
}

// Null without a selection, for the locked pin and for an order that is not discarded. The cost is
// taken for the present moment, and the countdown panel asks again each frame.
CostDescription* JobsMapMenu::GetSkipDiscardCost() const {
    const RestaurantOrderItem* job = SelectedJob();
    return job && job->IsDiscarded() ? job->GetSkipCost(NowUtc()) : nullptr;
}

void JobsMapMenu::OnListButtonClick() {
    // The pins would not follow what is done in the list.
    GetMenuBase()->Deactivate();
    Menus::ordersMenu->Show();
}
