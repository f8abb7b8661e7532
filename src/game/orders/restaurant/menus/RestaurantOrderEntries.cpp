/*
 * Fills the rows of the restaurant order menu and handles the clicks on its buttons. The entries
 * hand discarding, serving and completing to the OrdersMenu found among the parents of their own
 * object, so those entries have to sit beneath one. The two buttons need no OrdersMenu: each
 * closes the menu it belongs to, and one of them then opens the shop at the workbench that ranks
 * first.
 */
#include "game/orders/restaurant/menus/RestaurantOrderEntries.h"

#include <algorithm>
#include <tuple>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/market/shop/ShopMenu.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/orders/restaurant/menus/OrdersMenu.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcOrderTexts.h"
#include "game/ui/menus/MenuBase.h"
#include "game/world/buildings/BuildingItemDatabase.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

OrdersMenu* MenuOf(const Component& entry) {
    return entry.Object()->GetInParents<OrdersMenu>();
}

// Takes a copy limit without a current player level requirement as one that a higher level won't
// lift. A workbench with no requirements, or with none of this kind, gives false and so isn't
// ranked as used up.
bool AreAllCopiesBuilt(const BuildingItemDescription& workbench) {
    const Requirements::RequirementGroup* requirements = workbench.GetRequirements();
    const auto* limit =
        requirements ? requirements->FindRequirement<Requirements::ItemCountBasedRequirement>() : nullptr;
    return limit && !limit->GetCurrentPlayerLevelRequirement();
}

}  // namespace

// Expects a RestaurantOrderItem. An order without an npc or a text leaves the portrait or the
// title as it was, while both reward labels are rewritten on each call.
void RestaurantOrderEntry::SetOrderItem(MenuOrderItem* order) {
    OrderEntry::SetOrderItem(order);
    const auto* restaurantOrder = As<RestaurantOrderItem>(order);
    if (const NpcDescription* npc = restaurantOrder->npcDescription) {
        OrderMenuUtils::ShowPortrait(portrait, npc->iconTexture);
    }
    if (const NpcOrderTextDescription* text = restaurantOrder->npcOrderTextDescription) {
        orderTitleLabel->SetText(Utils::LocalizationUtils::Get(text->textId));
    }
    coinLabel->SetText(std::to_string(order->GetRewardCoins()));
    expLabel->SetText(std::to_string(order->GetRewardExp()));
}

void RestaurantOrderEntry::Discard() {
    MenuOf(*this)->DiscardOrderEntry(this);
}

void RestaurantOrderEntry::Serve() {
    MenuOf(*this)->ServeOrderEntry(this);
}

void RestaurantOrderEntry::DeclareFields(Fields& fields) {
    OrderEntry::DeclareFields(fields);
    fields.Add("portrait", portrait);
    fields.Add("orderTitleLabel", orderTitleLabel);
    fields.Add("coinLabel", coinLabel);
    fields.Add("expLabel", expLabel);
    fields.Add("serveButton", serveButton);
}

void RestaurantDiscardedOrderEntry::Complete() {
    MenuOf(*this)->CompleteDiscardedOrderEntry(this);
}

void BonusReloadingOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("timeLeftLabel", timeLeftLabel);
}

void BonusReloadingOrderEntry::OnFrame() {
    // Without an order there is nothing to count down. ShowTimeLeft() both writes the label and
    // tells whether time is left; once it says no, the entry is disabled first, so that later
    // frames don't complete the same order again.
    if (orderItem && !OrderMenuUtils::ShowTimeLeft(*timeLeftLabel, "NewBonusOrderIn", *orderItem)) {
        SetEnabled(false);
        MenuOf(*this)->CompleteDiscardedOrderEntry(this);
    }
}

void LockedOrderEntry::SetWorkbenchCount(int workbenchCount) {
    OrderMenuUtils::ShowWorkbenchesNeeded(*textLabel, workbenchCount);
}

void LockedOrderEntry::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

Ptr<BuildingItemDescription> GoToNextWorkbenchAvailableButton::FindNextWorkbench() {
    const auto workbenches = BuildingItemDatabase::Instance().FindBuildingItemDescriptions(
        [](BuildingItemDescription& building) { return building.category == ItemCategory::Workstation; });
    // Tuples compare from left to right and false sorts before true, so the smallest is the best
    // workbench: unlocked ones first, then locked ones that can still open, then those whose
    // copies are all built. Within a group shopOrder decides. An unlocked one with shopOrder 9
    // gives (0, 0, 9) and beats a locked one with (1, 0, 2), which beats (1, 1, 1).
    const auto next = std::ranges::min_element(workbenches, {}, [](const BuildingItemDescription* workbench) {
        const bool isLocked = !workbench->AreRequirementsSatisfied();
        return std::tuple(isLocked, isLocked && AreAllCopiesBuilt(*workbench), workbench->shopOrder);
    });
    // An empty list makes min_element return end(), which must not be dereferenced.
    return next == workbenches.end() ? nullptr : *next;
}

void GoToNextWorkbenchAvailableButton::OnClick() {
    GetMenuBase()->Deactivate();
    if (const Ptr<BuildingItemDescription> workbench = FindNextWorkbench()) {
        Menus::shopMenu->ShowShopItem(*workbench);
    } else {
        Menus::shopMenu->ShowCategory(ItemCategory::Workstation);
    }
}

void GoToNextWorkbenchAvailableButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GoToNextWorkbenchAvailableButton::OnClick);
}

void GoToTableMarketButton::OnClick() {
    GetMenuBase()->Deactivate();
}

void GoToTableMarketButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GoToTableMarketButton::OnClick);
}
