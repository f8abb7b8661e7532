#include "game/market/shop/info/FunctionalItemInfo.h"

#include "game/world/buildings/BuildingItemDescription.h"

std::optional<FunctionalItemInfo> FunctionalItemInfo::Of(const ShopItemDescription& /*item*/) {
    // TODO(production): fill it from the item's FunctionalBuildingDescription.
    return std::nullopt;
}
