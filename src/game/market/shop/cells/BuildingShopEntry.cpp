/*
 * Fills a shop cell from an item description. Setting the description and starting the component
 * may come in either order: whichever is second triggers the first Refresh, and later descriptions
 * refresh at once. Refresh asks the virtual GetStashCount how many are in store and lets that
 * number decide between the count, the free label and the prices. The ShopItemEntry on the same
 * object is given the same item and is refreshed last.
 */
#include "game/market/shop/cells/BuildingShopEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/market/shop/cells/ShopItemEntry.h"
#include "game/market/shop/info/FunctionalItemInfo.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

void BuildingShopEntry::DeclareFields(Fields& fields) {
    fields.Add("buildingIconContainer", buildingIconContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("costIconContainers", costIconContainers);
    fields.Add("priceLabels", priceLabels);
    fields.Add("inventoryLabel", inventoryLabel);
    fields.Add("freeLabel", freeLabel);
}

void BuildingShopEntry::SetShopItemDescription(ShopItemDescription* item, ViewedBadgedItemCache* cache) {
    description = item;
    Object()->Get<ShopItemEntry>()->SetShopItemDescription(item, cache);
    if (started) {
        Refresh();
    }
}

void BuildingShopEntry::OnStarted() {
    started = true;
    if (description) {
        Refresh();
    }
}

void BuildingShopEntry::Refresh() {
    nameLabel->SetText(Utils::LocalizationUtils::Get(description->Name()));

    const int stashed = GetStashCount();
    if (inventoryLabel) {
        inventoryLabel->SetActive(stashed > 0);
        // The replacement has to be set before Get, so that the text is built with this count.
        Utils::LocalizationUtils::SetTempReplacementText("count", stashed);
        inventoryLabel->SetText(Utils::LocalizationUtils::Get("CountInInventory"));
    }
    const bool isFree = description->IsFree(*MainController::GetLocalPlayer());
    MenuUtils::SetActive(freeLabel, stashed == 0 && isFree);
    // Anything in store hides both the free label and the prices. With 0 in store, a free item
    // shows the free label, and any other item shows its prices only if it is purchasable.
    RefreshPrices(stashed == 0 && !isFree && description->IsPurchasable());

    RefreshIcon();
    Object()->Get<ShopItemEntry>()->Refresh();
}

void BuildingShopEntry::RefreshPrices(bool showsPrice) {
    // The loop runs over the labels and not the costs, so that slots used by an earlier item are
    // switched off: with three labels and two costs, the third pair goes inactive. Costs beyond
    // the last label are not shown. There must be at least as many icon containers as labels, or
    // at() throws.
    for (std::size_t i = 0; i < priceLabels.size(); ++i) {
        const bool isUsed = showsPrice && i < description->Cost()->costs.size();
        costIconContainers.at(i)->SetActive(isUsed);
        priceLabels[i]->SetActive(isUsed);
        if (isUsed) {
            MenuUtils::SetPrice(description->Cost()->costs[i].Get(), costIconContainers[i], priceLabels[i]);
        }
    }
}

SceneObject* BuildingShopEntry::RefreshIcon() {
    MenuUtils::Clear(buildingIconContainer);
    // For a stateful item the stashed one draws its own icon, if there is one; otherwise the
    // description draws the general icon.
    Item::BuildingItem* stashed =
        description->IsStateful() ? MainController::GetLocalPlayer()->PeekStashStatefulItem(description) : nullptr;
    SceneObject* icon =
        stashed ? stashed->CreateIcon(buildingIconContainer) : description->CreateIcon(buildingIconContainer);
    MenuUtils::SetUILayer(icon);
    return icon;
}

int BuildingShopEntry::CountStashed(const ShopItemDescription& item) {
    int count = MainController::GetLocalPlayer()->GetItemCountInStash(item.id);
    const LayoutManager* layouts = LayoutManager::Instance();
    // Without a layout manager, or for an item that is not a building, the stash count stands
    // alone.
    if (const auto* building = As<BuildingItemDescription>(&item); building && layouts) {
        count += layouts->CountBuildingItemsWithMissingLayout(building, layouts->DisplayLayoutId());
    }
    return count;
}

int FunctionalBuildingShopEntry::GetStashCount() const {
    const std::optional<FunctionalItemInfo> functional = FunctionalItemInfo::Of(*GetDescription());
    if (!functional) {
        return BuildingShopEntry::GetStashCount();
    }
    int count = 0;
    // Sums over the levels, so one stashed building of the first level and two of the second give
    // 3. Items without functional info are counted by their own id above.
    for (const BuildingItemDescription* level : functional->levels) {
        count += CountStashed(*level);
    }
    return count;
}
