/*
 * Builds the texts and icons that the product menus share. For a level's improvement text it goes
 * through a fixed table of quantities, compares each with the level before, and words the first
 * one that differs. The percentage is measured from the product's first level, so it is the total
 * gain so far and not the last step.
 */
#include "game/production/products/menus/ProductMenuUtils.h"

#include <cmath>
#include <cstdint>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/LootSubEntryValueDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace ProductMenuUtils {

namespace {

namespace Texts = Utils::LocalizationUtils;
using Level = const ProductLevelDescription&;

constexpr int kTimeUnits = 3;
constexpr double kPercent = 100;
constexpr int kPercentStep = 5;

struct Quantity {
    const char* textId;
    double (*of)(Level level);
};

// A level without cooking loot counts as 0 experience.
double CookExp(Level level) {
    const LootDescription* loot = level.CookLootDescription();
    return loot ? loot->GetValueFromSubEntry<LootSubEntryExpDescription>() : 0;
}

// The order is the priority: if a level changes both the cooking time and the coins for serving,
// only the cooking time is told.
constexpr Quantity kQuantities[] = {
    {ID_PRODUCT_MASTERY_INFO_COOK_TIME, [](Level level) -> double { return level.cookTime; }},
    {ID_PRODUCT_MASTERY_INFO_XP, CookExp},
    {ID_PRODUCT_MASTERY_INFO_SERVE_COIN, [](Level level) -> double { return level.GetDefaultCoinReward(); }},
    {ID_PRODUCT_MASTERY_INFO_SERVE_XP, [](Level level) -> double { return level.GetDefaultExpReward(); }},
    {ID_PRODUCT_MASTERY_INFO_TRUCK_COIN, [](Level level) -> double { return level.foodTruckCoin; }},
    {ID_PRODUCT_MASTERY_INFO_TRUCK_XP, [](Level level) -> double { return level.foodTruckExp; }},
};

// Gives no text when the level changes nothing, or when the first value is 0 and a percentage of
// it cannot be taken.
OptionalText CreateImproveText(double first, double before, double after, std::string_view textId,
                               std::string_view itemName) {
    if (before == after || first == 0) {
        return std::nullopt;
    }
    // The cast drops the fraction, which rounds down to a multiple of 5. With 100 at first and 83
    // now, 17 * 100 / (100 * 5) is 3.4, so 3 steps and 15 percent. The absolute value lets a
    // shorter time and a larger reward both read as positive.
    const auto steps = static_cast<std::int64_t>(std::abs(after - first) * kPercent / (first * kPercentStep));
    Texts::SetTempReplacementText(ID_PERCENTAGE, steps * kPercentStep);
    Texts::SetTempReplacementText(ID_ITEM, itemName);
    return Texts::Get(textId);
}

}  // namespace

// Index 0 has no level before it to compare with, so it gives no text, as does an index past the
// last level.
OptionalText CreateLevelImprovementText(const ProductItemDescription& product, int levelIndex) {
    if (levelIndex < 1 || levelIndex >= std::ssize(product.levels)) {
        return std::nullopt;
    }
    const IngredientItemDescription* ingredient = product.GetIngredientItemDescription();
    const std::string itemName = Texts::Get(ingredient ? ingredient->Name() : product.Name());
    // Level is a reference type, so these three refer to the product's own levels and copy
    // nothing.
    Level first = *product.levels.front();
    Level before = *product.levels[levelIndex - 1];
    Level after = *product.levels[levelIndex];
    for (const auto& [textId, of] : kQuantities) {
        if (OptionalText text = CreateImproveText(of(first), of(before), of(after), textId, itemName)) {
            return text;
        }
    }
    return std::nullopt;
}

OptionalText CreateCookTimeImproveText(Level first, Level before, Level after, std::string_view textId,
                                       std::string_view itemName) {
    return CreateImproveText(first.cookTime, before.cookTime, after.cookTime, textId, itemName);
}

std::string FormatTime(float seconds, bool includeTrailingZeros) {
    return TimeFormatUtils::FormatTime(seconds, kTimeUnits, includeTrailingZeros, true,
                                       Utils::TimeUnitStringFormat::OneLetterAbbreviation);
}

void SetItemIcon(SceneObject* container, ItemDescription* item) {
    if (!container) {
        return;
    }
    MenuUtils::Clear(container);
    if (item) {
        MenuUtils::SetUILayer(item->CreateIcon(container));
    }
}

}  // namespace ProductMenuUtils
