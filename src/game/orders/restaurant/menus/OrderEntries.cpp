/*
 * Fills the entries that stand for orders in a list, and passes their button clicks on. An order
 * entry builds one line for each ingredient and switches its background as the counts on those
 * lines change. A discarded entry checks its remaining time on every frame until the wait runs out
 * or is bought off, and then hands over to Complete, which the derived class supplies. The buttons
 * hold no order themselves but find their entry among their parents.
 */
#include "game/orders/restaurant/menus/OrderEntries.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"

std::vector<OrderIngredientEntry*> OrderIngredientEntry::FillGrid(LayoutGrid& grid, const Template& entry,
                                                                  const OrderItem& order) {
    MenuUtils::Clear(grid.Object());
    std::vector<OrderIngredientEntry*> entries;
    for (OrderIngredient* line : order.OrderIngredients()) {
        if (!line->IsStale()) {
            entries.push_back(Instantiate(entry, grid.Object())->Get<OrderIngredientEntry>());
            entries.back()->SetOrderIngredient(line);
        }
    }
    // The grid is laid out once, after all lines have been added.
    grid.Reposition();
    return entries;
}

void OrderIngredientEntry::SetOrderIngredient(OrderIngredient* line) {
    orderIngredient = line;
    IngredientToolTipHook::SetItem(Object(), line->IngredientId());
    itemCountLabel->SetItem(line->IngredientId(), line->count);
    MenuUtils::Clear(iconContainer);
    // FillGrid has left stale lines out already, but other callers may pass one. Its icon
    // container is then cleared and stays empty, and the ingredient's description is not touched.
    if (!line->IsStale()) {
        line->ingredientItemDescription->CreateIcon(iconContainer);
    }
}

void OrderIngredientEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("itemCountLabel", itemCountLabel);
}

void BaseOrderEntry::OnCreated() {
    contentAnimation = Object()->GetInChildren<ClipPlayer>();
}

void BaseOrderEntry::PlayContentAnimation(std::string_view name) {
    if (contentAnimation) {
        contentAnimation->Play(name);
    }
}

// The name is taken by value because the task keeps using it across frames, when the caller's
// string may be gone. Without a clip player the loop ends at once and the task finishes without
// waiting.
Task BaseOrderEntry::WaitForContentAnimationToStop(std::string name) {
    PlayContentAnimation(name);
    while (contentAnimation && contentAnimation->IsPlaying(name)) {
        co_await NextFrame();
    }
}

void BaseOrderEntry::SetCollidersEnabled(bool enabled) {
    // Inactive children are included, so a part that is shown later does not come up with its
    // collider in the wrong state.
    for (BoxCollider* collider : Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(enabled);
    }
}

void OrderEntry::SetOrderItem(MenuOrderItem* order) {
    BaseOrderEntry::SetOrderItem(order);
    for (OrderIngredientEntry* entry : OrderIngredientEntry::FillGrid(*grid, orderIngredientEntryPrefab, *order)) {
        // Whether the order is affordable can change while it is on show, so each label's update
        // checks the background again.
        entry->CountLabel()->UpdatedEvent.Subscribe(this, &OrderEntry::RefreshBackground);
    }
    RefreshBackground();
}

void OrderEntry::RefreshBackground() {
    // Exactly one of the two backgrounds is asked to show, as both calls depend on the same
    // condition.
    MenuUtils::SetActive(completeBg, CanServe());
    MenuUtils::SetActive(bg, !CanServe());
}

OrderIngredientEntry* OrderEntry::GetOrderIngredientEntry(int ingredientId) const {
    for (OrderIngredientEntry* entry : grid->Object()->GetAllInChildren<OrderIngredientEntry>()) {
        if (entry->GetOrderIngredient() && entry->GetOrderIngredient()->IngredientId() == ingredientId) {
            return entry;
        }
    }
    return nullptr;
}

void OrderEntry::DeclareFields(Fields& fields) {
    fields.Add("orderIngredientEntryPrefab", orderIngredientEntryPrefab);
    fields.Add("grid", grid);
    fields.Add("bg", bg);
    fields.Add("completeBg", completeBg);
}

void DiscardedOrderEntry::SetOrderItem(MenuOrderItem* order) {
    BaseOrderEntry::SetOrderItem(order);
    // The result is not needed here: if the wait is over already, the next OnFrame sees it and
    // finishes.
    OrderMenuUtils::ShowTimeLeft(*timeLeftLabel, "NewOrderIn", *order);
    RefreshSkipCost();
}

void DiscardedOrderEntry::OnFrame() {
    if (!orderItem) {
        return;
    }
    if (OrderMenuUtils::ShowTimeLeft(*timeLeftLabel, "NewOrderIn", *orderItem)) {
        RefreshSkipCost();
    } else {
        Finish();
    }
}

void DiscardedOrderEntry::TrySkip() {
    // A purchase that does not go through leaves the countdown running.
    if (orderItem->TryBuySkipDiscard(NowUtc())) {
        Finish();
    }
}

void DiscardedOrderEntry::Finish() {
    // Disabled before Complete, so that later frames do not finish the same wait again.
    SetEnabled(false);
    Complete();
}

CostDescription* DiscardedOrderEntry::GetSkipCost() const {
    return orderItem->discardAppointment->GetSkipCost(NowUtc());
}

void DiscardedOrderEntry::RefreshSkipCost() {
    // This runs on every counting frame, so the price is only rebuilt when a different cost object
    // comes back. A null cost leaves the last price standing.
    if (CostDescription* cost = GetSkipCost(); cost && cost != skipCost.Get()) {
        skipCost = cost;
        MenuUtils::SetPrice(cost, skipCostIconContainer, skipCostLabel);
    }
}

void DiscardedOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("skipCostLabel", skipCostLabel);
    fields.Add("skipCostIconContainer", skipCostIconContainer);
}

void ServeOrderButton::OnClick() {
    Object()->GetInParents<OrderEntry>()->Serve();
}

void ServeOrderButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ServeOrderButton::OnClick);
}

void DiscardOrderButton::OnClick() {
    // Nothing is discarded by the click itself; the entry's Discard is bound as the answer to a
    // confirmation.
    OrderMenuUtils::AskToDiscard(Bind(Object()->GetInParents<OrderEntry>(), &OrderEntry::Discard));
}

void DiscardOrderButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &DiscardOrderButton::OnClick);
}

Ptr<CostGroupDescription> DiscardedOrderEntrySkipButton::GetCost() {
    return OrderMenuUtils::AsCostGroup(Object()->GetInParents<DiscardedOrderEntry>()->GetSkipCost());
}

void DiscardedOrderEntrySkipButton::OnSpendConfirm() {
    Object()->GetInParents<DiscardedOrderEntry>()->TrySkip();
}
