/*
 * Shows how far the player is with one cost, and offers a tick, a purchase of the rest or a link.
 * SetCostDescription fills in what belongs to the cost and ends in Refresh, which redoes only what
 * follows the player's state and can be called alone later. The two buttons hold no cost
 * themselves but find the entry among their parents. The skip button's tap passes the
 * double-confirm and affordability checks before it reaches TryBuySkip.
 */
#include "game/ui/costs/CostEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/ItemDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

LocalPlayer& Player() {
    return *MainController::GetLocalPlayer();
}

// The callers use the result unchecked, so these buttons must sit below a CostEntry.
Ref<CostEntry> EntryAround(const Component& button) {
    return button.Object()->GetInParents<CostEntry>();
}

}  // namespace

void CostEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("amountLabel", amountLabel);
    fields.Add("nameLabel", nameLabel);
    fields.Add("tick", tick);
    fields.Add("tipButton", tipButton);
    fields.Add("buyLinkButton", buyLinkButton);
    fields.Add("skipButton", skipButton);
    fields.Add("skipCostIconContainer", skipCostIconContainer);
    fields.Add("skipCostLabel", skipCostLabel);
    fields.Add("infoContainer", infoContainer);
}

void CostEntry::SetCostDescription(CostDescription* cost) {
    costDescription = cost;
    const auto* itemCost = As<ItemCostDescription>(cost);
    const ItemDescription* item = itemCost ? itemCost->GetItemDescription() : nullptr;
    MenuUtils::SetActive(infoContainer, itemCost != nullptr);
    IngredientToolTipHook::SetItem(Object(), item ? item->id : 0);
    // A cost's own description is already in the player's language.
    MenuUtils::SetText(nameLabel, item ? Utils::LocalizationUtils::Get(item->Name()) : cost->GetDescription(Player()));

    // An entry can be given another cost, whose icon would otherwise join the old one. The icon
    // comes from the cost that applies to this player, and the container stays empty if there is
    // none.
    MenuUtils::Clear(iconContainer);
    if (const CostDescription* actual = CostGroupDescription::GetActualCostDescription(cost, Player())) {
        MenuUtils::SetUILayer(actual->CreateIcon(iconContainer));
    }
    Refresh();
}

// Needs a cost set beforehand, since it is used without a check.
void CostEntry::Refresh() {
    amountLabel->SetText(costDescription->GetProgressText(Player()));
    const bool isMet = costDescription->CanAfford(Player());
    // A met cost shows only the tick. An unmet one shows the tip, and with it the skip button if
    // there is a skip price, or else the buy link if the cost has one. So skip and link never show
    // together.
    const Ptr<CostDescription> skipCost = isMet ? nullptr : GetSkipCost();
    if (skipCost) {
        MenuUtils::SetPrice(skipCost.Get(), skipCostIconContainer, skipCostLabel);
    }
    MenuUtils::SetActive(tick, isMet);
    MenuUtils::SetActive(tipButton, !isMet);
    MenuUtils::SetActive(skipButton, skipCost != nullptr);
    MenuUtils::SetActive(buyLinkButton, !isMet && !skipCost && costDescription->HasPurchaseSkipLink());
    RefreshedEvent.Fire();
}

Ptr<CostDescription> CostEntry::GetSkipCost() const {
    return costDescription->GetSkipCost(Player());
}

// False means that nothing was bought, because the cost is not in items or the purchase failed.
// After a success the entry is refreshed before BuyEvent fires, so its listeners find it up to
// date.
bool CostEntry::TryBuySkip() {
    const auto* itemCost = As<ItemCostDescription>(costDescription);
    if (!itemCost) {
        return false;
    }
    if (!itemCost->TryPurchaseSkip(Player(), gemSpendEvent)) {
        TryShowNotEnoughToSkip();
        return false;
    }
    if (gemSpendEvent) {
        // Added before Send, so that the event goes out with the item in it.
        gemSpendEvent->AddSpentItem(itemCost->GetItemDescription(), itemCost->amount);
        gemSpendEvent->Send();
    }
    Refresh();
    BuyEvent.Fire(this);
    return true;
}

// False only when the player can pay the skip price. It is also true when there is no such price,
// and then no menu opens.
bool CostEntry::TryShowNotEnoughToSkip() {
    const Ptr<CostDescription> skipCost = GetSkipCost();
    if (skipCost && skipCost->CanAfford(Player())) {
        return false;
    }
    if (skipCost) {
        skipCost->GotoNotEnoughMenu(GetMenuBase());
    }
    return true;
}

void CostEntry::GotoBuyLink() {
    MenuBase* menu = GetMenuBase();
    menu->Deactivate();
    costDescription->GotoPurchaseSkipLink(menu);
}

Ptr<CostGroupDescription> CostEntryBuySkipButton::GetCost() {
    const Ptr<CostDescription> cost = EntryAround(*this)->GetSkipCost();
    // Wrapped as a group of one, since the spending base works on groups. Null counts as free
    // there, so the tap goes straight on to TryBuySkip, which makes its own checks.
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

void CostEntryBuySkipButton::OnSpendConfirm() {
    EntryAround(*this)->TryBuySkip();
}

void CostEntryBuyLinkButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &CostEntryBuyLinkButton::OnClick);
}

void CostEntryBuyLinkButton::OnClick() {
    EntryAround(*this)->GotoBuyLink();
}
