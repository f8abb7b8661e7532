/*
 * Fills the side panels of the jobs map and passes the clicks on their buttons to the menu. The
 * menu calls UpdateUI with the order of the selected pin, and the base class keeps it in
 * orderItem, where the arrows and the countdown read it later. The buttons know no order: they
 * look up the menu among their parents, and it acts on the pin selected at that moment.
 */
#include "game/orders/jobs/JobMapPanels.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/menus/OrderEntries.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

const Vec3 kAboveTheIcon{0, 40, 0};

// Callers use the result without a check, so a panel or button has to be placed somewhere below a
// JobsMapMenu.
JobsMapMenu* MapOf(const Component& part) {
    return part.Object()->GetInParents<JobsMapMenu>();
}

}  // namespace

void JobMapPanelBase::DeclareFields(Fields& fields) {
    fields.Add("completeButton", completeButton);
}

void JobMapPanel::DeclareFields(Fields& fields) {
    JobMapPanelBase::DeclareFields(fields);
    fields.Add("jobItemPrefab", jobItemPrefab);
    fields.Add("coinAmountRewardLabel", coinAmountRewardLabel);
    fields.Add("expAmountRewardLabel", expAmountRewardLabel);
    fields.Add("grid", grid);
    fields.Add("readyButtonBackground", readyButtonBackground);
    fields.Add("notReadyButtonBackground", notReadyButtonBackground);
}

// Needs an order, unlike the panel for the locked pin.
void JobMapPanel::UpdateUI(RestaurantOrderItem* order) {
    JobMapPanelBase::UpdateUI(order);
    coinAmountRewardLabel->SetText(std::to_string(order->GetRewardCoins()));
    expAmountRewardLabel->SetText(std::to_string(order->GetRewardExp()));
    readyButtonBackground->SetActive(order->IsAffordable());
    notReadyButtonBackground->SetActive(!order->IsAffordable());

    // The grid is about to be refilled, and the arrows still point at the entries of the order
    // shown before.
    RemoveArrows();
    std::vector<Ref<SceneObject>> lacking;
    for (const OrderIngredientEntry* entry : OrderIngredientEntry::FillGrid(*grid, jobItemPrefab, *order)) {
        if (!ShouldPointAt(*entry->GetOrderIngredient())) {
            continue;
        }
        lacking.emplace_back(entry->Object());
        if (auto* hook = entry->Object()->GetInChildren<IngredientToolTipHook>()) {
            // A click on one lacking ingredient takes all the arrows away, those at other entries
            // too.
            hook->beforeClickEvent.Subscribe(this, &JobMapPanel::RemoveArrows);
        }
    }
    if (!lacking.empty()) {
        arrowTask = StartTask(ShowArrows(lacking));
    }
}

// Points only up to level 4, outside scripts, and when the player owns too few: with a count of 3,
// owning 2 gets an arrow and owning 3 does not.
bool JobMapPanel::ShouldPointAt(const OrderIngredient& line) const {
    LocalPlayer& player = *orderItem->Owner();
    const ScriptManager* scripts = ScriptManager::Instance();
    return player.LevelNumber() <= ARROW_PLAYER_MAX_LEVEL && !(scripts && scripts->IsPlayingScript()) &&
           player.GetItemCount(line.IngredientId()) < line.count;
}

// The arrows come after 2 seconds and go after 4 more. The entries are passed by value, because
// the caller's vector is gone when the task resumes.
Task JobMapPanel::ShowArrows(std::vector<Ref<SceneObject>> entries) {
    co_await Seconds(ARROW_INITIAL_DELAY);
    for (SceneObject* entry : entries) {
        arrows.emplace_back(MenuUtils::CreateArrow(entry, 0, kAboveTheIcon));
        if (auto* animation = entry->Get<ClipPlayer>()) {
            animation->Play();
        }
    }
    co_await Seconds(ARROW_DURATION);
    RemoveArrows();
}

void JobMapPanel::RemoveArrows() {
    // The task is stopped as well as the arrows destroyed, since one still in its first delay
    // would add arrows after the clearing.
    arrowTask.Stop();
    for (SceneObject* arrow : arrows) {
        Destroy(arrow);
    }
    arrows.clear();
}

void LockedJobMapPanel::UpdateUI(RestaurantOrderItem* order) {
    JobMapPanelBase::UpdateUI(order);
    // The locked pin has no order, so the requirement comes from the manager.
    OrderMenuUtils::ShowWorkbenchesNeeded(*textLabel,
                                          RestaurantOrdersManager::Instance()->GetNextWorkbenchCountRequirement());
}

void LockedJobMapPanel::DeclareFields(Fields& fields) {
    JobMapPanelBase::DeclareFields(fields);
    fields.Add("textLabel", textLabel);
}

void TimedUnavailableJobMapPanel::UpdateUI(RestaurantOrderItem* order) {
    JobMapPanelBase::UpdateUI(order);
    Refresh();
}

void TimedUnavailableJobMapPanel::Refresh() {
    // OnFrame can call this before an order has been set. A panel without a price label stops
    // after the countdown.
    if (!orderItem || !OrderMenuUtils::ShowTimeLeft(*timeLeftLabel, localizationKey, *orderItem) || !skipCostLabel) {
        return;
    }
    // The cost is asked for each frame, but the price is written only when it has changed. A null
    // cost leaves the last price standing.
    if (CostDescription* cost = MapOf(*this)->GetSkipDiscardCost(); cost && cost != skipCost.Get()) {
        skipCost = cost;
        MenuUtils::SetPrice(cost, skipCostIconContainer, skipCostLabel);
    }
}

void TimedUnavailableJobMapPanel::DeclareFields(Fields& fields) {
    JobMapPanelBase::DeclareFields(fields);
    fields.Add("timeLeftLabel", timeLeftLabel);
    fields.Add("skipCostLabel", skipCostLabel);
    fields.Add("skipCostIconContainer", skipCostIconContainer);
    fields.Add("localizationKey", localizationKey);
}

void CompleteJobButton::OnClick() {
    MapOf(*this)->CompleteSelectedJob();
}

void CompleteJobButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &CompleteJobButton::OnClick);
}

void DiscardJobButton::OnClick() {
    // Bound to the menu, which discards the pin selected when the question is answered.
    OrderMenuUtils::AskToDiscard(Bind(MapOf(*this), &JobsMapMenu::DiscardSelectedJob));
}

void DiscardJobButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &DiscardJobButton::OnClick);
}

Ptr<CostGroupDescription> SkipDiscardedJobButton::GetCost() {
    return OrderMenuUtils::AsCostGroup(MapOf(*this)->GetSkipDiscardCost());
}

void SkipDiscardedJobButton::OnSpendConfirm() {
    // The menu buys the skip, and replaces the pin only if that succeeds.
    MapOf(*this)->TrySkipSelectedJob();
}
