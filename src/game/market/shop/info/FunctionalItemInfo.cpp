/*
 * Gathers a functional building's levels, first production cost and duration into one value for
 * the shop. An item that yields no levels gives none at all, so whoever holds a result may take
 * the first level without a test.
 */
#include "game/market/shop/info/FunctionalItemInfo.h"

#include "game/items/costs/CostGroupDescription.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/world/buildings/BuildingItemDescription.h"

std::optional<FunctionalItemInfo> FunctionalItemInfo::Of(const ShopItemDescription& item) {
    const auto* functional = item.GetItemComponentDescription<FunctionalBuildingDescription>();
    if (!functional) {
        return std::nullopt;
    }
    FunctionalItemInfo info;
    for (const FunctionalBuildingDescription* level : functional->LevelFunctionalBuildings()) {
        // Levels whose item is not a building are left out, so positions in the list need not
        // match level numbers.
        if (auto* building = As<BuildingItemDescription>(level->itemDescription)) {
            info.levels.emplace_back(building);
        }
    }
    if (info.levels.empty()) {
        return std::nullopt;
    }
    // Only the first cost is kept; without one, productionCost stays null.
    if (const CostGroupDescription* cost = functional->productionCost; cost && !cost->costs.empty()) {
        info.productionCost = cost->costs.front();
    }
    info.productionSeconds = static_cast<float>(functional->duration);
    return info;
}
