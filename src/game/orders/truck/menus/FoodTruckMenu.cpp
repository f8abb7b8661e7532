/*
 * Shows a parked truck's order as a grid of entries, with its rewards, buttons and the time left.
 * Show() takes the viewed player's saved order, and RefreshOrders() rebuilds the grid and connects
 * each entry to this menu and to the detail pane. The menu can be disabled and enabled again while
 * other menus come and go, and then resumes from the stored building. It closes when the timer
 * runs out or the order reports its end.
 */
#include "game/orders/truck/menus/FoodTruckMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/orders/truck/FoodTruckBuilding.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckEntry.h"
#include "game/orders/truck/menus/FoodTruckOrderDetail.h"
#include "game/orders/truck/menus/FoodTruckRewardMenu.h"
#include "game/orders/truck/menus/FoodTruckUtils.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr int kTimeUnitCount = 3;
constexpr float kSecondsPerHour = 3600;

}  // namespace

void FoodTruckMenu::DeclareFields(Fields& fields) {
    FoodTruckBaseMenu::DeclareFields(fields);
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("maxEntryCount", maxEntryCount);
    fields.Add("entryGrid", entryGrid);
    fields.Add("orderDetail", orderDetail);
    fields.Add("rewardBar", rewardBar);
    fields.Add("coinLabel", coinLabel);
    fields.Add("expLabel", expLabel);
    fields.Add("voucherLabel", voucherLabel);
    fields.Add("voucherIconContainer", voucherIconContainer);
    fields.Add("completeButton", completeButton);
    fields.Add("dismissButton", dismissButton);
    fields.Add("timerLabel", timerLabel);
    fields.Add("visitorHeight", visitorHeight);
    fields.Operation("OnCompleteButtonClick", &FoodTruckMenu::OnCompleteButtonClick);
}

void FoodTruckMenu::Show(FoodTruckBuilding* building, bool isVisiting) {
    // Set before Activate(), so that OnEnabled() sees a menu that is already being shown and does
    // not call Resume() on top of this call.
    hasShowed = true;
    // The timer started by OnEnabled() reads the order, so the order must be in place before the
    // menu is activated.
    SetOrder(FoodTruckOrderItem::GetViewedPlayerSavedOrder());
    GetMenuBase()->Activate();
    // This comes before RefreshOrders(), which makes the detail pane choose its text for an owner
    // or a visitor.
    orderDetail->SetVisiting(isVisiting);
    RefreshOrders();
    FoodTruckBaseMenu::Show(building);
}

void FoodTruckMenu::Resume() {
    Show(foodTruckBuilding, MainController::IsVisitingFriend());
}

// Moves the subscription from the old order to the new one, which must not be null. Dropping the
// old one first also keeps a repeated Show() with the same order from subscribing twice.
void FoodTruckMenu::SetOrder(FoodTruckOrderItem* newOrder) {
    if (order) {
        order->OrderCompletedEventHandler.UnsubscribeAll(this);
    }
    order = newOrder;
    order->OrderCompletedEventHandler.Subscribe(this, &FoodTruckMenu::OnDismissOrder);
}

// Handles three cases. A menu never given a building and not being shown does nothing; one in the
// middle of Show() only starts its timer; one that comes back from another menu first rebuilds
// itself through Resume().
void FoodTruckMenu::OnEnabled() {
    if (!foodTruckBuilding && !hasShowed) {
        return;
    }
    if (!hasShowed) {
        Resume();
    }
    StartTask(RunTimer());
}

// Undoes what showing the menu set up, however it was disabled. The order itself is kept, because
// ConfirmDismiss() still needs it after the menu has closed.
void FoodTruckMenu::OnDisabled() {
    FoodTruckBaseMenu::OnDisabled();
    hasShowed = false;
    if (order) {
        order->OrderCompletedEventHandler.UnsubscribeAll(this);
    }
    StopAllTasks();
    MenuUtils::Clear(entryGrid ? entryGrid->Object() : nullptr);
    closeMenuEvent.Fire();
}

void FoodTruckMenu::CloseMenu() {
    StopAllTasks();
    GetMenuBase()->BackToPreviousMenu();
}

void FoodTruckMenu::RefreshOrders() {
    SceneObject* grid = entryGrid->Object();
    MenuUtils::Clear(grid);
    bool anyLineOpen = false;
    for (FoodTruckOrderIngredient* line : order->OrderIngredients()) {
        auto* entry = MenuUtils::CreateFromTemplate(entryTemplate, grid)->Get<FoodTruckEntry>();
        entry->Object()->SetName("Line" + std::to_string(line->SlotIndex()));
        entry->SetOrder(order, line);
        // A line counts if the viewer may fill it and it is not filled yet. The detail pane uses
        // the result to tell a visitor whether there is anything to help with.
        anyLineOpen = anyLineOpen || (entry->IsOpenToVisitor() && !line->IsComplete());
        entry->onIngredientComplete.Subscribe(this, &FoodTruckMenu::OnIngredientComplete);
        entry->orderSelectionEvent.Subscribe(orderDetail.Get(), &FoodTruckOrderDetail::OnSelectOrder);
    }
    // With 4 lines and a maximum of 6, slots 4 and 5 get empty entries. An order with more lines
    // than the maximum gets none.
    for (auto slot = std::ssize(order->OrderIngredients()); slot < maxEntryCount; ++slot) {
        MenuUtils::CreateFromTemplate(emptyEntryTemplate, grid);
    }
    entryGrid->Reposition();
    orderDetail->SetAnyLineOpenToVisitor(anyLineOpen);
    RefreshRewardBar();
    RefreshCompleteButton();
}

void FoodTruckMenu::RefreshRewardBar() {
    const bool isVisiting = MainController::IsVisitingFriend();
    rewardBar->SetActive(!isVisiting);
    if (Widget* window = Object()->Get<Widget>(); window && visitorHeight > 0) {
        // The window's own height is stored once, before the first change. With an own height of
        // 600 and a visitor height of 450, a visit sets 450 and the next look at the player's own
        // truck restores 600.
        if (!ownHeight) {
            ownHeight = window->Height();
        }
        window->SetHeight(isVisiting ? visitorHeight : *ownHeight);
    }
    coinLabel->SetText(std::to_string(order->GetRewardCoins()));
    expLabel->SetText(std::to_string(order->GetRewardExp()));
    const LootItemReward* voucher = order->GetRewardVoucher();
    FoodTruckUtils::SetItemIcon(voucherIconContainer, voucher ? voucher->itemDescription.Get() : nullptr);
    voucherLabel->SetText(voucher ? std::to_string(voucher->count) : "");
}

// The owner sees exactly one of the two buttons, and a visitor sees neither.
void FoodTruckMenu::RefreshCompleteButton() {
    const bool isOwn = !MainController::IsVisitingFriend();
    completeButton->SetActive(isOwn && order->IsComplete());
    dismissButton->SetActive(isOwn && !order->IsComplete());
}

void FoodTruckMenu::OnCompleteButtonClick() {
    LootRewards rewards;
    // The rewards are collected before the menu closes, and the result decides what opens next:
    // the reward menu, or the question whether to dismiss the order.
    const bool isCollected = order->TryCollectReward(NowUtc(), rewards);
    CloseMenu();
    if (isCollected) {
        Menus::foodTruckRewardMenu->Show(order, rewards);
        return;
    }
    // The cast drops any part of an hour: 7200 seconds give 2, and 5400 give 1.
    const auto hours = static_cast<int>(order->orderDescription->cooldown / kSecondsPerHour);
    Utils::LocalizationUtils::SetTempReplacementText("hours", hours);
    Menus::foodTruckDiscardOrder->Show(Utils::LocalizationUtils::Get("FoodTruckDiscardTimer"),
                                       Bind(this, &FoodTruckMenu::ConfirmDismiss));
}

void FoodTruckMenu::ConfirmDismiss(bool confirm) {
    // The truck may have left by itself while the player made up his mind.
    if (order.Get() != FoodTruckOrderItem::GetViewedPlayerSavedOrder()) {
        return;
    }
    if (!confirm) {
        // The menu was closed before the question was asked, so a refusal has to bring it back.
        Resume();
        return;
    }
    order->duration->ForceSkip();
    order->Dismiss(NowUtc());
}

// Runs each frame but rewrites the label only when the whole number of seconds changes. Rounding
// up shows 4.2 seconds as 5, and reaches 0 only when no time is left.
Task FoodTruckMenu::RunTimer() {
    for (int shown = 0; true;) {
        const int seconds = CeilToInt(order->duration->GetTimeLeft(NowUtc()));
        // The exchange stores the new value and returns the old one, so one expression both
        // compares and remembers.
        if (std::exchange(shown, seconds) != seconds) {
            RefreshTimer(seconds);
        }
        // The wait stands before the test, so the menu closes a frame after zero was reached, not
        // in the pass that found it.
        co_await NextFrame();
        if (seconds <= 0) {
            CloseMenu();
            co_return;
        }
    }
}

void FoodTruckMenu::RefreshTimer(int seconds) {
    const std::string time =
        TimeFormatUtils::FormatTime(static_cast<float>(seconds), kTimeUnitCount, /*includeTrailingZeros=*/true,
                                    /*includeSeconds=*/true, Utils::TimeUnitStringFormat::OneLetterAbbreviation);
    // The replacement has to be set before Get() looks up the text that uses it.
    Utils::LocalizationUtils::SetTempReplacementText("timeToLeave", time);
    timerLabel->SetText(Utils::LocalizationUtils::Get("FoodTruckTimer"));
}
