/*
 * Reads products and their mastery levels from the game data and answers what a product yields.
 * The link from a product to its ingredient isn't stored but looked up through the cooking loot of
 * the first level. Icons and the event check depend on that link, so a change to the first level's
 * loot affects them as well.
 */
#include "game/production/products/ProductItemDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItem.h"
#include "game/ui/menus/MenuUtils.h"

void ProductLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("exp", exp);
    fields.Seconds("cookTime", cookTime);
    fields.Attribute("foodTruckCoin", foodTruckCoin);
    fields.Attribute("foodTruckExp", foodTruckExp);
    fields.Children("orderTypeReward", orderTypeRewards);
    Lootable::DeclareField(fields, cookLootable, "cookLoot");
    fields.Child("cost", cost);
    fields.Child("requirements", requirements);
}

// Null when the level has no cooking loot, which callers have to test for.
LootDescription* ProductLevelDescription::CookLootDescription() const {
    return cookLootable ? cookLootable->GetLootDescription() : nullptr;
}

void ProductItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconName", iconName);
    fields.Attribute("actionVerb", actionVerb);
    fields.Children("level", levels);
    // Has to follow the reading of the levels, which it inspects. Other methods take the first
    // level without a check and rely on this rule.
    fields.Require(!levels.empty(), "a product needs a level");
}

Ptr<Item::BaseItem> ProductItemDescription::CreateItem() {
    return Make<ProductItem>(this);
}

// A named sprite wins over the ingredient's own icon. With neither, the result is null.
SceneObject* ProductItemDescription::CreateIcon(SceneObject* parent) {
    if (!iconName.empty()) {
        return MenuUtils::CreateSpriteIcon(iconName, parent);
    }
    IngredientItemDescription* ingredient = GetIngredientItemDescription();
    return ingredient ? ingredient->CreateIcon(parent) : nullptr;
}

IngredientItemDescription* ProductItemDescription::GetIngredientItemDescription() const {
    const LootDescription* loot = levels.front()->CookLootDescription();
    return loot ? As<IngredientItemDescription>(loot->GetPossibleItem()) : nullptr;
}

// Looks at the starting level only, so items that appear first in a higher level's loot aren't
// listed.
std::vector<ItemDescription*> ProductItemDescription::GetContainedItemDescriptions() const {
    const LootDescription* loot = levels.front()->CookLootDescription();
    return loot ? loot->GetPossibleItems() : std::vector<ItemDescription*>();
}

// A product whose first loot is no ingredient counts as a regular one.
bool ProductItemDescription::IsEventProduct() const {
    const IngredientItemDescription* ingredient = GetIngredientItemDescription();
    return ingredient && ingredient->IsEventIngredient();
}

int ProductItemDescription::ClampLevelIndex(int levelIndex) const {
    // With three levels, 5 becomes 2 and -1 becomes 0. An empty list would put the upper limit
    // below the lower one, which std::clamp doesn't allow.
    return std::clamp(levelIndex, 0, static_cast<int>(levels.size()) - 1);
}
