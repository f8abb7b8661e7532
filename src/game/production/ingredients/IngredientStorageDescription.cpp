/*
 * Reads a storage and its upgrades from the game data, makes the owned storage item and its icon,
 * and finds the upgrade for a level.
 */
#include "game/production/ingredients/IngredientStorageDescription.h"

#include <algorithm>

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/storage/IngredientStorage.h"

void IngredientStorageUpgradeDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("capacity", capacity);
    fields.Attribute("buildingPrefab", buildingPrefab);
    fields.Child("costs", costs);
}

void IngredientStorageDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Children("upgrade", upgrades);
    Lootable::DeclareField(fields, upgradeLootable, "upgradeLoot");
}

Ptr<Item::BaseItem> IngredientStorageDescription::CreateItem() {
    return Make<Item::IngredientStorage>(this);
}

SceneObject* IngredientStorageDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

// Matches the level attribute and not the position, so the upgrades may come in any order and with
// gaps. With levels 1, 2 and 4, asking for 4 gives the third entry and asking for 3 gives null,
// which callers have to expect. If two upgrades share a level, the first one wins.
IngredientStorageUpgradeDescription* IngredientStorageDescription::GetUpgradeDescription(int level) const {
    const auto found = std::ranges::find_if(upgrades, [level](const auto& upgrade) { return upgrade->level == level; });
    return found == upgrades.end() ? nullptr : found->Get();
}
