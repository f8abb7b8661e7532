#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"

class ItemDescription;
class ProductItemDescription;
class ProductLevelDescription;
class SceneObject;

namespace ProductMenuUtils {

inline constexpr const char* ID_PRODUCT_MASTERY_INFO_COOK_TIME = "ProductMasteryInfoCookTime";
inline constexpr const char* ID_PRODUCT_MASTERY_INFO_XP = "ProductMasteryInfoXP";
inline constexpr const char* ID_PRODUCT_MASTERY_INFO_SERVE_COIN = "ProductMasteryInfoServeCoin";
inline constexpr const char* ID_PRODUCT_MASTERY_INFO_SERVE_XP = "ProductMasteryInfoServeXP";
inline constexpr const char* ID_PRODUCT_MASTERY_INFO_TRUCK_COIN = "ProductMasteryInfoFoodTruckCoin";
inline constexpr const char* ID_PRODUCT_MASTERY_INFO_TRUCK_XP = "ProductMasteryInfoFoodTruckXP";
inline constexpr const char* ID_PERCENTAGE = "percentage";
inline constexpr const char* ID_ITEM = "item";

/// The first thing that this level does better than the one before, measured from the first level. None for nothing.
OptionalText CreateLevelImprovementText(const ProductItemDescription& product, int levelIndex);
OptionalText CreateCookTimeImproveText(const ProductLevelDescription& first, const ProductLevelDescription& before,
                                       const ProductLevelDescription& after, std::string_view textId,
                                       std::string_view itemName);

/// "1m 30s".
std::string FormatTime(float seconds, bool includeTrailingZeros);
/// Replaces what the container holds. Either may be null.
void SetItemIcon(SceneObject* container, ItemDescription* item);

}  // namespace ProductMenuUtils
