/*
 * Builds the list of restaurant orders on each opening and carries out what the player does with
 * an entry. Opening updates the manager, creates an entry for each order and restores the scroll
 * position. Serving, discarding and the end of a wait all lead to the same task, which plays an
 * animation and then puts the order that now holds the place into it. Serving may instead close
 * the menu for a level-up, and a bonus order with a box shows that box first.
 */
#include "game/orders/restaurant/menus/OrdersMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/menus/MysteryBoxBonusOrderMenu.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/IngredientToolTip.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

/// The grid sorts by name, and the orders are named by their numbers.
constexpr const char* kLockedEntryName = "z";

}  // namespace

void OrdersMenu::DeclareFields(Fields& fields) {
    fields.Add("infoMenuPrefab", infoMenuPrefab);
    fields.Add("bonusOrderEntryPrefab", bonusOrderEntryPrefab);
    fields.Add("reloadingBonusEntryPrefab", reloadingBonusEntryPrefab);
    fields.Add("orderEntryPrefab", orderEntryPrefab);
    fields.Add("discardedEntryPrefab", discardedEntryPrefab);
    fields.Add("lockedEntryPrefab", lockedEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("gridScroller", gridScroller);
    fields.Add("closeButton", closeButton);
    fields.Add("arrowDuration", arrowDuration);
    fields.Operation("OnInfoButtonClick", &OrdersMenu::OnInfoButtonClick);
}

void OrdersMenu::Show(int ingredientId) {
    // Set before activation, because opening the menu reads it. An id of 0 means no arrow.
    arrowTargetIngredientId = ingredientId;
    GetMenuBase()->Activate();
}

void OrdersMenu::OnStarted() {
    started = true;
    Open();
}

void OrdersMenu::OnEnabled() {
    // Enabling before the first start is ignored, as OnStarted opens the menu itself; otherwise
    // the list would be built twice.
    if (started) {
        Open();
    }
}

void OrdersMenu::OnDisabled() {
    if (grid && draggablePanel) {
        MenuUtils::Clear(grid->Object());
        // Kept for the next opening, which scrolls back to it.
        scrollPosition = draggablePanel->ScrollPosition();
    }
    forceLevelUp = true;
}

void OrdersMenu::Open() {
    // Comes first, so that the entries are built from orders that are up to date.
    RestaurantOrdersManager::Instance()->UpdateOrders();
    CreateEntries();
    MenuUtils::ResetCenteredScrollGrid(grid, draggablePanel, scrollPosition);
    if (arrowTargetIngredientId > 0) {
        CreateArrowOnTargetOrder();
    }
}

void OrdersMenu::CreateEntries() {
    const RestaurantOrdersManager& manager = *RestaurantOrdersManager::Instance();
    MenuUtils::Clear(grid->Object());

    std::vector<RestaurantOrderItem*> orders = manager.AllOrders();
    // The bonus order is sorted in with the rest by menuOrder, and orders with equal numbers keep
    // the manager's sequence.
    std::ranges::stable_sort(orders, {}, &RestaurantOrderItem::menuOrder);
    for (RestaurantOrderItem* order : orders) {
        CreateEntry(*order);
    }
    // One locked place follows the orders as long as more could be unlocked. Orders numbered 1, 2
    // and 10 give the names 01, 02, 10 and z, which sort in that sequence.
    if (!manager.HasMaxPossibleOrders()) {
        SceneObject* locked = Instantiate(lockedEntryPrefab, grid->Object());
        locked->Get<LockedOrderEntry>()->SetWorkbenchCount(manager.GetNextWorkbenchCountRequirement());
        locked->SetName(kLockedEntryName);
    }
    grid->SetSortByName(true);
    grid->Reposition();
}

// Two choices pick the template: bonus or classic, then waiting or active. A discarded bonus order
// gets reloadingBonusEntryPrefab, and an active classic one gets orderEntryPrefab.
BaseOrderEntry* OrdersMenu::CreateEntry(RestaurantOrderItem& order) {
    const bool isBonus = As<RestaurantBonusOrderItem>(&order) != nullptr;
    const Template& active = isBonus ? bonusOrderEntryPrefab : orderEntryPrefab;
    const Template& waiting = isBonus ? reloadingBonusEntryPrefab : discardedEntryPrefab;

    SceneObject* object = Instantiate(order.IsDiscarded() ? waiting : active, grid->Object());
    // Padded to two digits because the grid compares names as text, where 10 would come before 2
    // but comes after 02.
    object->SetName(fmt::format("{:02}", order.menuOrder));
    auto* entry = object->Get<BaseOrderEntry>();
    entry->SetOrderItem(&order);
    return entry;
}

void OrdersMenu::ServeOrderEntry(RestaurantOrderEntry* entry) {
    // Any failure leads to the offer, and buying the ingredients tries to serve the same entry
    // again.
    if (!TryServe(entry)) {
        OrderMenuUtils::OfferMissingIngredients(*entry->GetOrderItem(), GetMenuBase(),
                                                Bind(entry, [this, entry] { TryServe(entry); }));
    }
}

bool OrdersMenu::TryServe(RestaurantOrderEntry* entry) {
    // The arrow goes as soon as its entry is tried, even if serving then fails.
    if (arrowOrderEntryTarget && arrowOrderEntryTarget.Get() == entry) {
        RemoveArrow();
    }
    auto* order = As<RestaurantOrderItem>(entry->GetOrderItem());
    const std::optional<ServedRewards> served = OrderMenuUtils::TryServe(*order);
    if (!served) {
        return false;
    }

    // Shown while the entry still exists, since the rewards start from its object.
    Rewardlet::CreateFromRewards(served->rewards, entry->Object(), true);
    const auto* bonusOrder = As<RestaurantBonusOrderItem>(order);
    // A classic order, or a bonus order without a box, goes straight on to finishing.
    if (MysteryBoxItemDescription* box = bonusOrder ? bonusOrder->GetMysteryBox() : nullptr) {
        StartTask(OpenBonusBox(entry, box, served->bonusRewards));
    } else {
        FinishServingOrderEntry(entry);
    }
    return true;
}

Task OrdersMenu::OpenBonusBox(Ref<RestaurantOrderEntry> entry, Ptr<MysteryBoxItemDescription> box,
                              LootRewards rewards) {
    // Inputs stay off while the box's icon flies and come back before the box menu opens, which
    // the player has to be able to use.
    DisableInputsScriptDescription::Execute();
    const Ref<FlyIcon> icon = FlyIcon::Create(box->iconPrefab, entry->Object(), Object());
    // The reference turns empty when the icon is gone, and that ends the wait.
    while (icon) {
        co_await NextFrame();
    }
    EnableInputsScriptDescription::Execute();

    co_await MysteryBoxBonusOrderMenu::Create(box, rewards)->GetMenuBase()->WaitUntilDeactivated();
    FinishServingOrderEntry(entry);
}

void OrdersMenu::FinishServingOrderEntry(BaseOrderEntry* entry) {
    // Without a level-up to make way for, or with forceLevelUp turned off, the menu stays open and
    // only this entry is replaced.
    if (forceLevelUp && MainController::GetLocalPlayer()->CanLevelUp()) {
        StartTask(CloseAfterCompletion(entry));
    } else {
        StartTask(WaitToReplaceOrderEntry(entry, ORDER_COMPLETE_ANIMATION));
    }
}

Task OrdersMenu::CloseAfterCompletion(Ref<BaseOrderEntry> entry) {
    // The whole list is blocked, not just the served entry, so no other order can be touched while
    // the menu is about to close. No replacement is made, as the next opening builds the list
    // afresh.
    for (BaseOrderEntry* other : grid->Object()->GetAllInChildren<BaseOrderEntry>()) {
        other->DisableAllColliders();
    }
    co_await entry->WaitForContentAnimationToStop(ORDER_COMPLETE_ANIMATION);
    GetMenuBase()->Deactivate();
}

void OrdersMenu::DiscardOrderEntry(RestaurantOrderEntry* entry) {
    // The order is discarded before the animation starts, so the lookup afterwards already sees
    // its new state.
    entry->GetOrderItem()->Discard(NowUtc());
    StartTask(WaitToReplaceOrderEntry(entry, ORDER_DISAPPEAR_ANIMATION));
}

void OrdersMenu::CompleteDiscardedOrderEntry(BaseOrderEntry* entry) {
    // Lets the manager bring in what follows the finished wait before the place is filled again.
    RestaurantOrdersManager::Instance()->UpdateOrders();
    StartTask(WaitToReplaceOrderEntry(entry, ORDER_DISAPPEAR_ANIMATION));
}

// The entry's colliders go off first, so it cannot be clicked again during the animation. The
// order for its place is looked up only after the animation, when the manager's state may have
// moved on.
Task OrdersMenu::WaitToReplaceOrderEntry(Ref<BaseOrderEntry> entry, std::string animation) {
    entry->DisableAllColliders();
    co_await entry->WaitForContentAnimationToStop(animation);

    const RestaurantOrdersManager& manager = *RestaurantOrdersManager::Instance();
    MenuOrderItem* shown = entry->GetOrderItem();
    RestaurantOrderItem* next = manager.BonusOrderItem();
    // A bonus place is always refilled from the bonus order, any other place by its number. An
    // entry that showed number 3 gets whichever order holds number 3 now.
    if (!As<RestaurantBonusOrderItem>(shown)) {
        next = manager.FindOrderItemWithMenuOrder(shown->menuOrder);
    }
    // When no order holds the place, the old entry simply goes and the grid closes up.
    if (next) {
        BaseOrderEntry* replacement = CreateEntry(*next);
        replacement->PlayContentAnimation(ORDER_APPEAR_ANIMATION);
        // Takes over the old name in place of the one CreateEntry gave it, so the grid sorts it
        // into the same spot even if the order's number differs.
        replacement->Object()->SetName(entry->Object()->Name());
    }
    // Destroyed at once, so that the old entry takes up no room when the grid is laid out in the
    // next step.
    DestroyNow(entry->Object());
    grid->Reposition();
}

void OrdersMenu::OnInfoButtonClick() {
    GetUIController()->CreateMenu(infoMenuPrefab);
}

void OrdersMenu::CreateArrowOnTargetOrder() {
    arrowOrderEntryTarget = FindOrderEntry(arrowTargetIngredientId);
    // The id is kept when no entry matches, so a later opening looks again unless Show has set
    // another.
    if (!arrowOrderEntryTarget) {
        return;
    }
    // Cleared once found, so that reopening the menu does not point at it again.
    arrowTargetIngredientId = 0;
    arrow = MenuUtils::CreateArrow(arrowOrderEntryTarget->ServeButton());

    // The scroller wants a position in the grid: an entry that comes third gives 2.
    const std::vector<SceneObject*> places = grid->Entries();
    const auto place = std::ranges::find(places, arrowOrderEntryTarget->Object());
    gridScroller->ScrollToEntry(static_cast<int>(place - places.begin()), GridScroller::Anchor::CENTER);
    StartTask(RemoveArrowLater());
}

Task OrdersMenu::RemoveArrowLater() {
    co_await Seconds(static_cast<float>(arrowDuration));
    RemoveArrow();
}

// Works without an arrow too, since both serving the entry and the timer may call it.
void OrdersMenu::RemoveArrow() {
    if (arrow) {
        Destroy(arrow.Get());
    }
    arrow = nullptr;
    arrowOrderEntryTarget = nullptr;
    arrowTargetIngredientId = 0;
}

std::vector<RestaurantOrderEntry*> OrdersMenu::OrderEntries() const {
    return Object()->GetAllInChildren<RestaurantOrderEntry>();
}

RestaurantOrderEntry* OrdersMenu::FindOrderEntry(int ingredientId) const {
    // Finds the ingredient's line first and then climbs to the entry that contains it. Waiting and
    // locked places are not searched.
    const OrderIngredientEntry* line = GetOrderIngredientEntry(ingredientId);
    return line ? line->Object()->GetInParents<RestaurantOrderEntry>() : nullptr;
}

SceneObject* OrdersMenu::FindServeButton(int ingredientId) const {
    const RestaurantOrderEntry* entry = FindOrderEntry(ingredientId);
    return entry ? entry->ServeButton() : nullptr;
}

RestaurantOrderEntry* OrdersMenu::FindFirstAvailableCompleteEntry() const {
    const std::vector<RestaurantOrderEntry*> entries = OrderEntries();
    // Takes the first affordable entry in the sequence in which the children are returned.
    const auto found = std::ranges::find_if(entries, &RestaurantOrderEntry::CanServe);
    return found == entries.end() ? nullptr : *found;
}

IngredientToolTip* OrdersMenu::FindActiveIngredientLinkableToolTip() const {
    return Object()->GetInChildren<IngredientToolTip>();
}

OrderIngredientEntry* OrdersMenu::GetOrderIngredientEntry(int ingredientId) const {
    for (const RestaurantOrderEntry* entry : OrderEntries()) {
        if (OrderIngredientEntry* line = entry->GetOrderIngredientEntry(ingredientId)) {
            return line;
        }
    }
    return nullptr;
}
