/*
 * Binds the food truck's XML data to its descriptions and answers lookups by level and by number
 * of completed orders. The component description holds both lists, and the component it creates is
 * handed a pointer back to it. A lookup gives null when nothing fits, so callers have to test the
 * result.
 */
#include "game/orders/truck/FoodTruckComponentDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/orders/truck/FoodTruckComponent.h"

void FoodTruckLevelDescription::DeclareFields(XmlFields& fields) {
    BuildableBuildingLevelDescription::DeclareFields(fields);
    fields.Attribute("ordersCompleted", ordersCompleted);
    fields.Attribute("specialTruckChance", specialTruckChance);
    fields.Attribute("coinBonusPercent", coinBonusPercent);
    fields.Attribute("xpBonusPercent", xpBonusPercent);
    fields.Attribute("specialTruckPrefab", specialTruckPrefab);
}

void FoodTruckTemplateDifficultyDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("ordersCompleted", ordersCompleted);
    fields.Attribute("difficultyType", difficultyType, FoodTruckOrderDifficultyType::NEWBIE);
}

void FoodTruckComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("secondaryPrefab", secondaryPrefab);
    fields.Attribute("firstUpgradeScriptId", firstUpgradeScriptId);
    fields.Attribute("specialTruckSequentialOrderCount", specialTruckSequentialOrderCount);
    fields.Children("templateDifficulties", "templateDifficulty", templateDifficulties);
    fields.Children("levels", "level", levels);
}

Ptr<Item::ItemComponent> FoodTruckComponentDescription::CreateComponent() {
    return Make<Item::FoodTruckComponent>(this);
}

FoodTruckLevelDescription* FoodTruckComponentDescription::GetLevelDescription(int level) const {
    for (FoodTruckLevelDescription* candidate : levels) {
        if (candidate->level == level) {
            return candidate;
        }
    }
    return nullptr;
}

FoodTruckLevelDescription* FoodTruckComponentDescription::GetPreviousLevelDescription(
    const FoodTruckLevelDescription& levelDescription) const {
    // Levels count from 1 and the list from 0, so level n sits at n - 1 and the one before it at n
    // - 2. Level 3 gives position 1, which holds level 2; level 1 gives -1 and so null.
    const int position = levelDescription.level - 2;
    return position >= 0 && position < std::ssize(levels) ? levels[position].Get() : nullptr;
}

FoodTruckTemplateDifficultyDescription* FoodTruckComponentDescription::GetTemplateDifficulty(
    int ordersCompleted) const {
    FoodTruckTemplateDifficultyDescription* reached = nullptr;
    for (FoodTruckTemplateDifficultyDescription* threshold : templateDifficulties) {
        // There is no early exit: a later threshold that is also reached replaces the earlier one,
        // which is why rising order matters. With thresholds 0, 10 and 30, 12 completed orders
        // give the entry for 10.
        if (threshold->ordersCompleted <= ordersCompleted) {
            reached = threshold;
        }
    }
    return reached;
}
