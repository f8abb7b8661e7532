/*
 * Draws the slots of a food building's queue and handles buying a skip or a further slot. The
 * entries take what they show from the building's component, a product or a slot description. The
 * active entry and its skip button ask the component again each frame with the current time, while
 * the others draw only when they are set. Both buying buttons give their price through GetCost and
 * make the purchase in OnSpendConfirm, which their shared base class calls for.
 */
#include "game/production/foodbuildings/menus/FoodBuildingQueueEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/products/menus/ProductMenuUtils.h"
#include "game/ui/menus/MenuUtils.h"

void FoodBuildingSkipQueueButton::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
    fields.Add("costPanel", costPanel);
    fields.Add("freePanel", freePanel);
}

void FoodBuildingSkipQueueButton::SetFoodBuildingComponent(Item::FoodBuildingComponent* component) {
    foodBuildingComponent = component;
    // Brings the price panel back in case the button was last shown as free.
    SetFree(false);
    RefreshCost();
}

void FoodBuildingSkipQueueButton::SetFree(bool isFree) {
    costPanel->SetActive(!isFree);
    freePanel->SetActive(isFree);
}

void FoodBuildingSkipQueueButton::OnFrame() {
    // While the free panel shows, the price is out of sight and is not refreshed. The component is
    // null until the button has been set up.
    if (foodBuildingComponent && costPanel->IsActiveSelf()) {
        RefreshCost();
    }
}

void FoodBuildingSkipQueueButton::RefreshCost() {
    CostDescription* cost = foodBuildingComponent->GetActiveProductSkipCost(NowUtc());
    // The icon and label are rebuilt only when the component returns another cost object, not on
    // every frame. When it returns null, the last price stays on display.
    if (cost && cost != skipCost) {
        skipCost = cost;
        MenuUtils::SetPrice(cost, costIconContainer, costLabel);
    }
}

Ptr<CostGroupDescription> FoodBuildingSkipQueueButton::GetCost() {
    // Asks for the price at this moment instead of using skipCost, which may date from an earlier
    // frame. Null means there is no price to pay.
    CostDescription* cost = foodBuildingComponent->GetActiveProductSkipCost(NowUtc());
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

void FoodBuildingSkipQueueButton::OnSpendConfirm() {
    foodBuildingComponent->TryBuySkipActiveProduct(*MainController::GetLocalPlayer(), NowUtc());
}

void FoodBuildingQueueEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void FoodBuildingQueueEntry::SetProductDescription(FoodBuildingProductDescription* product) {
    // Setting the product that is already shown leaves its icon alone, so a refresh of the queue
    // can call this freely.
    if (product != productDescription) {
        productDescription = product;
        ProductMenuUtils::SetItemIcon(iconContainer, product->productItemDescription);
    }
}

void FoodBuildingActiveQueueEntry::DeclareFields(Fields& fields) {
    FoodBuildingQueueEntry::DeclareFields(fields);
    fields.Add("textLabel", textLabel);
    fields.Add("skipQueueButton", skipQueueButton);
}

void FoodBuildingActiveQueueEntry::SetFoodBuildingComponent(Item::FoodBuildingComponent* component) {
    foodBuildingComponent = component;
    // Needs a product that is cooking, since ActiveProduct is dereferenced. An idle building has
    // to use another kind of entry.
    SetProductDescription(component->ActiveProduct()->productDescription);
    skipQueueButton->SetFoodBuildingComponent(component);
    // Fills the label at once, so it does not show the template's text until the next frame.
    RefreshTimeLeft();
}

void FoodBuildingActiveQueueEntry::RefreshTimeLeft() {
    // OnFrame can come before the entry has been given its component.
    if (foodBuildingComponent) {
        textLabel->SetText(
            ProductMenuUtils::FormatTime(foodBuildingComponent->GetActiveProductTimeLeft(NowUtc()), true));
    }
}

void FoodBuildingExpandQueueEntry::DeclareFields(Fields& fields) {
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("singleCostIconPrefab", singleCostIconPrefab);
    fields.Add("multiCostIconPrefab", multiCostIconPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("sign", sign);
}

void FoodBuildingExpandQueueEntry::SetFoodBuildingComponent(Item::FoodBuildingComponent* component) {
    foodBuildingComponent = component;
    // Cleared before the price is looked at, so that when there is no next slot the grid ends up
    // empty instead of keeping old prices.
    MenuUtils::Clear(entryGrid->Object());
    const CostGroupDescription* price = component->GetNextQueueSlotCost();
    if (!price) {
        return;
    }
    // The whole group decides, not the single cost: one cost uses the single template, while with
    // two costs both use the multi one.
    const Template& costTemplate = price->costs.size() > 1 ? multiCostIconPrefab : singleCostIconPrefab;
    for (CostDescription* cost : price->costs) {
        Instantiate<FoodBuildingExpandQueueCostEntry>(costTemplate, entryGrid->Object())->SetCost(cost);
    }
    entryGrid->Reposition();
}

Ptr<CostGroupDescription> FoodBuildingExpandQueueEntry::GetCost() {
    return foodBuildingComponent->GetNextQueueSlotCost();
}

void FoodBuildingExpandQueueEntry::OnSpendConfirm() {
    foodBuildingComponent->TryBuyQueueSlot();
}

void FoodBuildingExpandQueueCostEntry::DeclareFields(Fields& fields) {
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void FoodBuildingExpandQueueCostEntry::SetCost(CostDescription* cost) {
    MenuUtils::SetPrice(cost, costIconContainer, costLabel);
}

void FoodBuildingLockedExpandQueueEntry::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

void FoodBuildingLockedExpandQueueEntry::SetQueueSlot(const FoodBuildingQueueSlotDescription& slot) {
    const auto& requirements = slot.requirements->requirements;
    // Names only the first requirement, whether or not it is met. A slot with two requirements
    // shows the first, and one with none shows an empty text.
    textLabel->SetText(requirements.empty() ? "" : requirements.front()->GetDescriptionText());
}
