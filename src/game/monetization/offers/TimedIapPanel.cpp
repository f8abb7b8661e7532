/*
 * Runs the HUD column of offer buttons: at most one for the active offer pack and one for each
 * timed offer that is in its window and may still be bought. The panel builds the column when
 * enabled and adds to it when the player's level changes, a pack starts or an awaited window
 * opens; a gender change may rebuild it from nothing. Each button counts down by itself and asks
 * the panel to remove it when its time is up or it is bought out. Every such change ends in
 * Reposition, which sorts the buttons and resizes the column. Clicking a button opens the offer's
 * menu.
 */
#include "game/monetization/offers/TimedIapPanel.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GenderRequirement.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/offers/TimedIapManager.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

namespace Localization = Utils::LocalizationUtils;

namespace {

std::string ButtonTime(int seconds) {
    return TimeFormatUtils::FormatTime(static_cast<float>(seconds), 2, true, true,
                                       Utils::TimeUnitStringFormat::OneLetterAbbreviation);
}

/// Whether the player may still buy it, leaving its window aside.
bool MayBuy(const TimedIapDescription& offer, LocalPlayer& player) {
    const auto context = Make<Requirements::RequirementContext>(&player);
    // The limit counts what the player owns under the offer's id: with 2 allowed, an owner of 1
    // may buy again and an owner of 2 may not.
    return offer.IsAvailableToPurchase(context.Get()) &&
           player.GetItemCount(offer.id, 0) < offer.maxPurchaseAmountAllowed;
}

}  // namespace

void IapPackButton::DeclareFields(Fields& fields) {
    fields.Add("timeLabel", timeLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("dragScrollView", dragScrollView);
    fields.Operation("OnClick", &IapPackButton::OnClick);
}

void IapPackButton::SetDragScrollView(ScrollView* view) {
    dragScrollView = view;
}

void TimedIapButton::SetDragScrollView(ScrollView* view) {
    dragScrollView = view;
}

// The button is not told its pack; it asks the manager for the active one as it starts, and
// removes itself if there is none.
void IapPackButton::OnStarted() {
    IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance();
    activeIapPackState = machine ? machine->GetActiveIapPackState() : nullptr;
    if (!activeIapPackState) {
        RemoveSelf();
        return;
    }
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.Subscribe(this, &IapPackButton::OnReceiptValidated);
    }
    MenuUtils::SetIcon(iconContainer, activeIapPackState->description->hudIconPrefab);
    // Fills in the time without waiting for the next frame. It stays last, because a pack that has
    // already run out makes OnFrame remove this button.
    OnFrame();
}

void IapPackButton::OnDestroyed() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
}

void IapPackButton::OnFrame() {
    if (!activeIapPackState) {
        return;
    }
    const std::optional<double> left = activeIapPackState->GetTimeToExpire(NowUtc());
    // A pack without an expiry is treated like one that has run out: its button goes.
    if (!left || *left <= 0) {
        RemoveSelf();
        return;
    }
    // The fraction is cut off, so 59.9 shows as 59. During the last second the label reads 0, and
    // the button goes once the exact time reaches zero.
    const int seconds = static_cast<int>(*left);
    if (seconds != currentTime && timeLabel) {
        currentTime = seconds;
        timeLabel->SetPlainText(ButtonTime(seconds));
    }
}

void IapPackButton::OnReceiptValidated(bool success, IAPDescription* product) {
    // One purchase of this very pack is enough to remove the button. Purchases of other products
    // leave it alone.
    if (success && activeIapPackState && product && product->id == activeIapPackState->description->id) {
        RemoveSelf();
    }
}

void IapPackButton::RemoveSelf() {
    // Cleared first, so that a button still alive after this call ignores frames, clicks and
    // receipts. Callers should do nothing with the button afterwards, as the panel destroys it at
    // once.
    activeIapPackState = nullptr;
    if (TimedIapPanel* panel = TimedIapPanel::Instance()) {
        panel->RemoveEntry(this);
    } else {
        Destroy(Object());
    }
}

void IapPackButton::OnClick() {
    if (activeIapPackState) {
        IapPackMenu::Create(activeIapPackState, AnalyticsUIAction::TapEntry, TransactionUISource::OFFER_POPUP);
    }
}

void TimedIapButton::DeclareFields(Fields& fields) {
    fields.Add("timeLabel", timeLabel);
    fields.Add("saleLabel", saleLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("dragScrollView", dragScrollView);
    fields.Operation("OnClick", &TimedIapButton::OnClick);
    fields.Operation("OnLocalize", &TimedIapButton::OnLocalize);
}

// The time is forced because the number of seconds may be the same while its unit letters change
// with the language.
void TimedIapButton::OnLocalize() {
    RefreshSaleLabel();
    RefreshTime(true);
}

void TimedIapButton::OnCreated() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.Subscribe(this, &TimedIapButton::OnReceiptValidated);
    }
}

void TimedIapButton::OnDestroyed() {
    if (IapEventManager* reports = IapEventManager::Instance()) {
        reports->ReceiptValidatedEvent.UnsubscribeAll(this);
    }
}

void TimedIapButton::SetTimedIap(TimedIapDescription* timedIap) {
    timedIapDescription = timedIap;
    // The window is fixed here; the countdown, the removal at its end and the button's place in
    // the column all use this one.
    activeTimeFrame = timedIap->times ? timedIap->times->GetActiveTimeFrame(NowUtc()) : std::nullopt;
    RefreshTime(true);
    RefreshSaleLabel();
    MenuUtils::SetIcon(iconContainer, timedIap->hudIconPrefab);
    // The wait for an earlier offer is stopped before the new one starts, otherwise the end of the
    // old window would remove a button that now shows another offer.
    endWait.Stop();
    endWait = StartTask(WaitForEnd());
}

// Sleeps until the window ends and then removes the button. Without a window there is nothing to
// wait for and removal follows directly, which is why the panel checks for an active window before
// it adds a button.
Task TimedIapButton::WaitForEnd() {
    if (activeTimeFrame) {
        co_await DateTimeManager::WaitUntilDateTimeUtc(activeTimeFrame->endDateTime);
    }
    if (TimedIapPanel* panel = TimedIapPanel::Instance()) {
        panel->RemoveEntry(this);
    } else {
        Destroy(Object());
    }
}

void TimedIapButton::RefreshSaleLabel() {
    if (saleLabel && timedIapDescription) {
        MenuUtils::SetText(saleLabel, Localization::Get(timedIapDescription->hudBadgeText));
    }
}

void TimedIapButton::OnFrame() {
    RefreshTime(false);
}

void TimedIapButton::RefreshTime(bool force) {
    // Held at 0, so that a button drawn shortly after its window has ended does not show a
    // negative time.
    const int seconds = activeTimeFrame ? std::max(0, static_cast<int>(activeTimeFrame->GetSecondsLeft(NowUtc()))) : 0;
    if ((force || seconds != currentTime) && timeLabel) {
        currentTime = seconds;
        timeLabel->SetPlainText(ButtonTime(seconds));
    }
}

void TimedIapButton::OnReceiptValidated(bool success, IAPDescription* product) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!success || !timedIapDescription || !player || !product || product->id != timedIapDescription->id) {
        return;
    }
    // Unlike the pack's button, this one stays until the limit is reached. With 2 allowed it
    // remains while the player owns 1 and goes when the count is 2.
    if (player->GetItemCount(product->id, 0) >= timedIapDescription->maxPurchaseAmountAllowed) {
        if (TimedIapPanel* panel = TimedIapPanel::Instance()) {
            panel->RemoveEntry(this);
        }
    }
}

void TimedIapButton::OnClick() {
    if (timedIapDescription) {
        // Opening the menu this way also registers the offer as shown, so it is not announced
        // later on its own.
        TimedIapMenu::Create(timedIapDescription, AnalyticsUIAction::TapEntry, TransactionUISource::OTHER);
    }
}

void TimedIapPanel::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("iapPackEntryPrefab", iapPackEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
    fields.Add("gridScroller", gridScroller);
    fields.Add("borders", borders);
}

void TimedIapPanel::OnStarted() {
    isStarted = true;
    // Removes the sample buttons that come with the template. They are children of the grid, so
    // Reposition would otherwise sort them and make room for them.
    Clear();
    // The template is as tall as its gallery samples; with no offers yet, the column takes no room.
    Reposition();
    // An OnEnabled that came before the start did nothing, as isStarted was still false, so it is
    // run again now that the column is clean.
    OnEnabled();
}

void TimedIapPanel::OnEnabled() {
    // The isListening check keeps a second call from subscribing twice. The player check also
    // covers StartListening, which uses the player without testing it.
    if (!isStarted || isListening || MainController::IsVisitingFriend() || !MainController::GetLocalPlayer()) {
        return;
    }
    CreateNewEntries();
    StartListening();
}

// Takes the buttons and pending waits away along with the subscriptions. The next OnEnabled builds
// the column afresh, so changes missed in between are picked up then.
void TimedIapPanel::OnDisabled() {
    StopListening();
    Clear();
}

void TimedIapPanel::StartListening() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    isListening = true;
    // A new level can open offers whose requirements the player did not meet before.
    // CreateNewEntries keeps the buttons that are there and adds what is missing, so it can be
    // called on every such event.
    player->LevelUpdated.Subscribe(this, &TimedIapPanel::CreateNewEntries);
    if (IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance()) {
        machine->IapPackStartedEvent.Subscribe(this, &TimedIapPanel::CreateNewEntries);
    }
    if (Item::GameActorItem* avatar = player->GetGameActorItem()) {
        listenedAvatar = avatar;
        avatar->GenderChangedEvent.Subscribe(this, &TimedIapPanel::OnGenderChanged);
    } else if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.Subscribe(this, &TimedIapPanel::OnAvatarCreated);
    }
}

void TimedIapPanel::StopListening() {
    if (!isListening) {
        return;
    }
    isListening = false;
    // The main controller may already be gone when the panel is taken down, so it is checked
    // before the player is asked for.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    if (IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance()) {
        machine->IapPackStartedEvent.UnsubscribeAll(this);
    }
    if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.UnsubscribeAll(this);
    }
    // Leaves the avatar that was subscribed to, which need not be the one the player has now.
    if (listenedAvatar) {
        listenedAvatar->GenderChangedEvent.UnsubscribeAll(this);
        listenedAvatar = nullptr;
    }
}

void TimedIapPanel::OnAvatarCreated(Item::GameActorItem* avatar) {
    if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.UnsubscribeAll(this);
    }
    if (avatar) {
        listenedAvatar = avatar;
        avatar->GenderChangedEvent.Subscribe(this, &TimedIapPanel::OnGenderChanged);
    }
}

// Rebuilds the column, but only if some offer in its window has a gender requirement; otherwise
// the buttons stay and the column does not flicker or jump. Clear is needed because
// CreateNewEntries adds buttons and does not take away those that no longer fit.
void TimedIapPanel::OnGenderChanged() {
    TimedIapManager* timed = TimedIapManager::Instance();
    if (!timed) {
        return;
    }
    const DateTime now = NowUtc();
    const bool namesGender = std::ranges::any_of(timed->TimedIapDescriptions(), [&](const TimedIapDescription* offer) {
        return offer->times && offer->times->GetActiveTimeFrame(now) && offer->requirements &&
               offer->requirements->FindRequirement<Requirements::GenderRequirement>();
    });
    if (namesGender) {
        Clear();
        CreateNewEntries();
    }
}

void TimedIapPanel::Clear() {
    // A wait left running would add its button to the emptied column when its window opens.
    for (TaskHandle& wait : waits) {
        wait.Stop();
    }
    waits.clear();
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

void TimedIapPanel::CreateNewEntries() {
    // All waits are dropped and started again below. Without this, each level gained would add
    // another wait for the same future window.
    for (TaskHandle& wait : waits) {
        wait.Stop();
    }
    waits.clear();
    LocalPlayer* player = MainController::GetLocalPlayer();
    TimedIapManager* timed = TimedIapManager::Instance();
    if (!player || !grid || MainController::IsVisitingFriend()) {
        return;
    }
    const DateTime now = NowUtc();
    if (timed) {
        for (TimedIapDescription* offer : timed->TimedIapDescriptions()) {
            if (GetTimedIapButton(offer) || !MayBuy(*offer, *player) || !offer->times) {
                continue;
            }
            // An offer in its window gets a button now, and one with a later window gets a wait
            // that adds the button then. One with neither is passed over.
            if (offer->times->GetActiveTimeFrame(now)) {
                AddTimedIapButton(offer);
            } else if (const std::optional<DateTime> start = offer->times->GetUpcomingStartDateTime(now)) {
                waits.push_back(StartTask(WaitForWindow(offer, *start)));
            }
        }
    }
    IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance();
    // Passing null asks for any pack button at all, so there is never a second one. The new button
    // finds its pack by itself in OnStarted.
    if (machine && !GetIapPackButton(nullptr) && machine->GetActiveIapPackState()) {
        auto* button = Instantiate<IapPackButton>(iapPackEntryPrefab, grid->Object());
        if (button) {
            button->SetDragScrollView(scrollView);
        }
    }
    Reposition();
}

// The parameters are taken by value so that the coroutine holds its own copies; it goes on long
// after the call that started it has returned.
Task TimedIapPanel::WaitForWindow(Ptr<TimedIapDescription> timedIap, DateTime start) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(start);
    // Checked again after the wait, as a button for the offer may have been added in the meantime.
    if (!GetTimedIapButton(timedIap) && timedIap->times->GetActiveTimeFrame(NowUtc())) {
        AddTimedIapButton(timedIap);
    }
    Reposition();
}

// Leaves the column unsorted. Both callers run Reposition afterwards, so several buttons can be
// added for one sort.
void TimedIapPanel::AddTimedIapButton(TimedIapDescription* timedIap) {
    auto* button = Instantiate<TimedIapButton>(entryPrefab, grid->Object());
    if (!button) {
        return;
    }
    button->SetDragScrollView(scrollView);
    button->SetTimedIap(timedIap);
}

void TimedIapPanel::RemoveEntry(Component* button) {
    if (button) {
        // Destroyed at once and not later, because Reposition goes through the grid's children and
        // would still count this button.
        DestroyNow(button->Object());
    }
    Reposition();
}

// Finds the button of a pack by the id of its description, or the first pack button of any kind
// when given null.
IapPackButton* TimedIapPanel::GetIapPackButton(const IapPackState* packState) const {
    if (!grid) {
        return nullptr;
    }
    for (SceneObject* child : grid->Object()->Children()) {
        IapPackButton* button = child->Get<IapPackButton>();
        if (!button) {
            continue;
        }
        // Before it has started, a button stands for the running pack.
        if (!packState) {
            return button;
        }
        const IapPackState* shown = button->GetIapPackState();
        if (shown && shown->description->id == packState->description->id) {
            return button;
        }
        if (!shown) {
            IapPackStateMachineManager* machine = IapPackStateMachineManager::Instance();
            const IapPackState* active = machine ? machine->GetActiveIapPackState() : nullptr;
            if (active && active->description->id == packState->description->id) {
                return button;
            }
        }
    }
    return nullptr;
}

TimedIapButton* TimedIapPanel::GetTimedIapButton(const TimedIapDescription* timedIap) const {
    if (!grid || !timedIap) {
        return nullptr;
    }
    for (SceneObject* child : grid->Object()->Children()) {
        TimedIapButton* button = child->Get<TimedIapButton>();
        if (button && button->GetTimedIapDescription() && button->GetTimedIapDescription()->id == timedIap->id) {
            return button;
        }
    }
    return nullptr;
}

int TimedIapPanel::EntryCount() const {
    return grid ? grid->Object()->ChildCount() : 0;
}

void TimedIapPanel::FocusOnTimedIapGame(const TimedIapDescription* timedIap) {
    TimedIapButton* button = GetTimedIapButton(timedIap);
    if (!button || !gridScroller) {
        return;
    }
    // The sibling index serves as the position in the column, because Reposition writes the sorted
    // order into it.
    gridScroller->ScrollToEntry(button->Object()->SiblingIndex(), GridScroller::Anchor::TOP_LEFT);
}

void TimedIapPanel::Reposition() {
    if (!grid) {
        return;
    }
    std::vector<SceneObject*> entries = grid->Object()->Children();
    // The pack first, the later pack before the earlier; then the offer whose window began last, those without one
    // first of all.
    const auto rank = [](SceneObject* entry) {
        if (const IapPackButton* pack = entry->Get<IapPackButton>()) {
            const IapPackState* state = pack->GetIapPackState();
            // Ticks are negated so that a later start sorts first. Windows that began at ticks 100
            // and 200 rank as (2, -100) and (2, -200), so the second comes first; a pack, with 0
            // in front, comes before both. Equal ranks keep their present order, as the sort is
            // stable.
            return std::pair(0, state ? -state->startTime.Ticks() : 0);
        }
        const TimedIapButton* timed = entry->Get<TimedIapButton>();
        const std::optional<TimeFrame>& frame = timed ? timed->ActiveTimeFrame() : std::nullopt;
        return frame ? std::pair(2, -frame->startDateTime.Ticks()) : std::pair(1, std::int64_t{0});
    };
    std::ranges::stable_sort(entries, {}, rank);
    // Goes upwards from 0, so that placing an entry does not shift those already placed before it.
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        entries[index]->SetSiblingIndex(index);
    }
    grid->Reposition();
    // The column takes the room of its buttons, and none when it is empty, so that the HUD closes up.
    if (Widget* area = Object()->Get<Widget>()) {
        // The width is kept and the height follows the number of buttons: 3 entries with cells 100
        // high give 300, and none gives 0.
        area->SetSize(Vec2(area->Size().x, static_cast<float>(entries.size()) * grid->CellHeight()));
    }
    // Every change brings the column back to its top, where the pack or the newest offer stands. A
    // caller that wants another offer in view has to call FocusOnTimedIapGame after it.
    if (gridScroller && !entries.empty()) {
        gridScroller->ScrollToEntry(0, GridScroller::Anchor::TOP_LEFT);
    }
    MenuUtils::SetActive(borders, static_cast<int>(entries.size()) >= MINIMUM_IAP_COUNT_TO_BORDERS_VISIBLE);
}

void RegisterTimedIapPanel() {
    RegisterComponent<TimedIapPanel>("TimedIapPanel");
    RegisterComponent<IapPackButton>("IapPackButton");
    RegisterComponent<TimedIapButton>("TimedIapButton");
}
