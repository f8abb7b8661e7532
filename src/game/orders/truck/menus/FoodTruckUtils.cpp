/*
 * Builds the text for a truck level's upgrade and fills icon containers for the food truck menus.
 * CreateUpgradeDescription picks one grown bonus and leaves the wording to
 * CreateValuePercentageIncreaseText.
 */
#include "game/orders/truck/menus/FoodTruckUtils.h"

#include <fmt/format.h>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/ItemDescription.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace FoodTruckUtils {

// The order of the tests is the priority: XP, coins, special truck chance. With XP 5 to 5, coins
// 10 to 15 and chance 2 to 3, the coin text is returned with 15, the new total and not the gain of
// 5.
std::optional<std::string> CreateUpgradeDescription(const FoodTruckLevelDescription& level,
                                                    const FoodTruckLevelDescription& nextLevel) {
    if (nextLevel.xpBonusPercent > level.xpBonusPercent) {
        return CreateValuePercentageIncreaseText(nextLevel.xpBonusPercent, "FoodTruckUpgradeXP");
    }
    if (nextLevel.coinBonusPercent > level.coinBonusPercent) {
        return CreateValuePercentageIncreaseText(nextLevel.coinBonusPercent, "FoodTruckUpgradeCoin");
    }
    if (nextLevel.specialTruckChance > level.specialTruckChance) {
        return CreateValuePercentageIncreaseText(nextLevel.specialTruckChance, "FoodTruckUpgradeSpecialTruckChance");
    }
    return std::nullopt;
}

std::string CreateValuePercentageIncreaseText(float percentage, std::string_view key) {
    // The replacement must be set before Get, which builds the text that uses it. A percentage of
    // 12.5 is written as "12.5".
    Utils::LocalizationUtils::SetTempReplacementText("percentage", fmt::format("{}", percentage));
    return Utils::LocalizationUtils::Get(key);
}

void SetItemIcon(SceneObject* container, ItemDescription* item) {
    MenuUtils::Clear(container);
    if (item) {
        MenuUtils::SetUILayer(item->CreateIcon(container));
    }
}

}  // namespace FoodTruckUtils
