/*
 * Shows an item's price by picking one of two layouts from the number of costs, then handing each
 * shown cost to MenuUtils::SetPrice with its icon container and label.
 */
#include "game/avatars/shop/AvatarShopCostPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/catalogue/ShopItemDescription.h"

void AvatarShopCostPanel::DeclareFields(Fields& fields) {
    fields.Add("singleCostContainer", singleCostContainer);
    fields.Add("singleCostIconContainer", singleCostIconContainer);
    fields.Add("singleCostLabel", singleCostLabel);
    fields.Add("costContainer", costContainer);
    fields.Add("costIconContainers", costIconContainers);
    fields.Add("costLabels", costLabels);
}

void AvatarShopCostPanel::SetShopItemDescription(const ShopItemDescription& item) {
    // An item without a cost gets an empty list. That is not a single cost, so the several-cost
    // layout is shown with its slots hidden.
    const CostGroupDescription::Costs costs = item.Cost() ? item.Cost()->costs : CostGroupDescription::Costs();
    const bool isSingle = costs.size() == 1;
    MenuUtils::SetActive(singleCostContainer, isSingle);
    MenuUtils::SetActive(costContainer, !isSingle);
    if (isSingle) {
        MenuUtils::SetPrice(costs.front().Get(), singleCostIconContainer, singleCostLabel);
        return;
    }
    // With two costs and three slots, the third slot is switched off. There must be a label for
    // each icon container, or at() throws.
    for (std::size_t i = 0; costContainer && i < costIconContainers.size(); ++i) {
        const bool hasCost = i < costs.size();
        costIconContainers[i]->SetActive(hasCost);
        costLabels.at(i)->SetActive(hasCost);
        if (hasCost) {
            MenuUtils::SetPrice(costs[i].Get(), costIconContainers[i], costLabels[i]);
        }
    }
}
