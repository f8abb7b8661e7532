/*
 * Resolves category names from XML into enum values and scans the shop catalogue for an item that
 * counts as new and affordable under them, a scan the requirement simply wraps.
 */
#include "game/market/shop/scripts/NewAffordableShopItemRequirement.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/catalogue/ShopItemUtils.h"

void NewAffordableShopItemSearch::DeclareFields(XmlFields& fields) {
    fields.ChildTexts("category", categoryNames);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::Any);
    if (!fields.IsReading()) {
        return;
    }
    // Emptied first, so that a second read does not add to the categories of an earlier one.
    categories.clear();
    for (const std::string& name : categoryNames) {
        const std::optional<ItemCategory> category = ParseEnum<ItemCategory>(name);
        fields.Require(category.has_value(), "there is no category " + name);
        categories.push_back(category.value_or(ItemCategory::None));
    }
    // With an empty list the inner loop of Find would test nothing; one None entry lets each item
    // be tested once.
    if (categories.empty()) {
        categories.push_back(ItemCategory::None);
    }
}

ShopItemDescription* NewAffordableShopItemSearch::Find() const {
    // Items form the outer loop, so the earliest item wins whatever the order of the categories.
    for (ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
        for (const ItemCategory category : categories) {
            if (Utils::ShopItemUtils::IsNewAndAffordable(category, subcategory, *item)) {
                return item;
            }
        }
    }
    return nullptr;
}

void Requirements::NewAffordableShopItemRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    search.DeclareFields(fields);
}
