#pragma once

#include <string>
#include <vector>

#include "game/items/ItemDescription.h"

class Lootable;

/// <upgrade>: one level of a storage.
class IngredientStorageUpgradeDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    int capacity = 0;
    /// The price of reaching this level. Without one it is free.
    Ptr<CostGroupDescription> costs;
    /// Without one, the building keeps the model of the level below.
    std::string buildingPrefab;
};

/// <ingredientStorage>: where ingredients are kept. Its levels are listed in rising order, from 1.
class IngredientStorageDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// Null when there is no such level.
    IngredientStorageUpgradeDescription* GetUpgradeDescription(int level) const;

    std::vector<Ptr<IngredientStorageUpgradeDescription>> upgrades;
    Ptr<Lootable> upgradeLootable;
    std::string iconPrefab;
};
