#pragma once

#include <optional>
#include <vector>

#include "engine/base/Handles.h"

class BuildingItemDescription;
class CostDescription;
class ShopItemDescription;

/// What the shop needs to know of a building that has levels and runs a production.
struct FunctionalItemInfo {
    /// None for any other item.
    static std::optional<FunctionalItemInfo> Of(const ShopItemDescription& item);

    /// From the first up; never empty.
    std::vector<Ptr<BuildingItemDescription>> levels;
    /// The first cost of one production, if it has any.
    Ptr<CostDescription> productionCost;
    float productionSeconds = 0;
};
