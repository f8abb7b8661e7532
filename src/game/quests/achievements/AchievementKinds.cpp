/*
 * Reads the category that a kind of achievement is limited to, and leaves the matching of
 * categories to ItemCategoryExtensions.
 */
#include "game/quests/achievements/AchievementKinds.h"

#include "game/gamedata/descriptions/XmlFields.h"

void CategoryAchievementDescription::DeclareFields(XmlFields& fields) {
    BrindlecupAchievementDescription::DeclareFields(fields);
    fields.Attribute("category", category, defaultCategory);
}

bool CategoryAchievementDescription::Counts(ItemCategory itemCategory) const {
    return ItemCategoryExtensions::CompareEqual(category, itemCategory);
}
