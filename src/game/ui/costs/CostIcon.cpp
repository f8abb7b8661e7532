/*
 * Draws costs as an icon with a label, one at a time or as a grid of template copies. SetCost
 * first lets MenuUtils::SetPrice draw the price, and for a cost in items other than vouchers then
 * hands the label to an ItemCountLabel. The grid functions rebuild everything on each call and
 * come back to SetCost through each copy's CostIcon.
 */
#include "game/ui/costs/CostIcon.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/menus/ItemCountLabel.h"
#include "game/ui/menus/MenuUtils.h"

namespace ZarvoMenuUtils {

void SetCost(CostDescription* cost, SceneObject* iconContainer, Label* label) {
    MenuUtils::SetPrice(cost, iconContainer, label);

    LocalPlayer& player = *MainController::GetLocalPlayer();
    // The cost that applies to this player is tested, which need not be the one passed in.
    const auto* itemCost = As<ItemCostDescription>(CostGroupDescription::GetActualCostDescription(cost, player));
    if (itemCost && !As<VoucherItemDescription>(itemCost->GetItemDescription())) {
        auto* count = label->Object()->GetOrAdd<ItemCountLabel>();
        count->SetEnabled(true);
        count->SetItem(itemCost->ItemDescriptionId(), itemCost->amount);
    } else if (auto* earlierCount = label->Object()->Get<ItemCountLabel>()) {
        // The label may have shown an item count before. That component is switched off, not
        // removed, so that it leaves the new price alone and can be used again.
        earlierCount->SetEnabled(false);
    }
}

void SetCostsToGrid(const std::vector<Ptr<CostDescription>>& costs, LayoutGrid* grid,
                    const Template& costIconTemplate) {
    MenuUtils::Clear(grid->Object());
    for (CostDescription* cost : costs) {
        if (SceneObject* icon = MenuUtils::CreateFromTemplate(costIconTemplate, grid->Object())) {
            icon->SetActive(true);
            icon->Get<CostIcon>()->SetCost(cost);
        }
    }
    // Done once after the loop, when all the copies are in place.
    grid->Reposition();
}

void SetCostsToGrid(const CostGroupDescription* costs, LayoutGrid* grid, const Template& costIconTemplate) {
    // Null is treated as an empty list, which still clears the grid. The list made here lives
    // until the call returns.
    SetCostsToGrid(costs ? costs->costs : CostGroupDescription::Costs(), grid, costIconTemplate);
}

}  // namespace ZarvoMenuUtils

void CostIcon::DeclareFields(Fields& fields) {
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
}

void AmountCostIconEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("quantityLabel", quantityLabel);
}

void AmountCostIconEntry::SetAmountCostDescription(AmountCostDescription* cost, LocalPlayer& /*player*/) {
    MenuUtils::SetPrice(cost, iconContainer, quantityLabel);
}
