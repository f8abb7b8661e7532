/*
 * Fills the lines of a recipe: each kind of line passes its cost to the shared SetIcon, which
 * remembers it and draws the icon, and then writes its own amount.
 */
#include "game/production/foodbuildings/menus/FoodBuildingProductCostEntry.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/IngredientToolTip.h"

void FoodBuildingProductCostEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
}

void FoodBuildingProductCostEntry::SetIcon(CostDescription* cost) {
    costDescription = cost;
    // Clearing first lets a line take another cost without a second icon landing beside the old
    // one.
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(cost->CreateIcon(iconContainer));
}

void FoodBuildingProductIngredientEntry::DeclareFields(Fields& fields) {
    // Without the base call, iconContainer would stay undeclared for this kind of line, and
    // SetIcon draws into it.
    FoodBuildingProductCostEntry::DeclareFields(fields);
    fields.Add("itemCountLabel", itemCountLabel);
}

void FoodBuildingProductIngredientEntry::SetCost(ItemCostDescription* cost) {
    SetIcon(cost);
    IngredientToolTipHook::SetItem(Object(), cost->ItemDescriptionId());
    itemCountLabel->SetItem(cost->ItemDescriptionId(), cost->amount);
}

void FoodBuildingProductAmountCostEntry::DeclareFields(Fields& fields) {
    FoodBuildingProductCostEntry::DeclareFields(fields);
    fields.Add("countLabel", countLabel);
}

void FoodBuildingProductAmountCostEntry::SetCost(AmountCostDescription* cost) {
    SetIcon(cost);
    countLabel->SetText(std::to_string(cost->amount));
}
