#pragma once

#include <string>
#include <vector>

#include "game/items/ItemComponentDescription.h"
#include "game/items/ItemDescriptionLoader.h"
#include "game/world/buildings/BuildingLevelDescription.h"

class CostGroupDescription;
class IngredientItemDescription;
class ResourcesBox;
class SupplyShedComponent;

/// <level>: one level of the supply shed.
class SupplyShedLevelDescription : public BuildingLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Shown while a box is under way.
    std::string busyBuildingPrefab;
    int slotCount = 0;
};

/// <boxCount>: from this player level on, so many boxes of one ingredient may be in the shed at once.
class BoxCountDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int count = 0;
    int playerLevel = 0;
};

/// <resourcesBox>: a box that can be ordered.
class ResourcesBoxDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 for none.
    int IngredientItemId() const { return ingredientLoader.DescriptionId(); }
    /// A blank one without an id, and null when the id names no ingredient.
    IngredientItemDescription* GetIngredientItemDescription() const;
    Ptr<ResourcesBox> CreateResourcesBox(SupplyShedComponent* component, int slotId);
    int GetMaxBoxCount(int playerLevel) const;

    int itemCount = 0;
    /// In seconds.
    float orderDuration = 0;
    Ptr<CostGroupDescription> costs;
    /// In rising order of level.
    std::vector<Ptr<BoxCountDescription>> boxCounts;

private:
    ItemDescriptionLoader ingredientLoader;
};

/// <supplyShed>: the building orders boxes of ingredients.
class SupplyShedDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The first box of that ingredient, or null.
    ResourcesBoxDescription* FindResourcesBox(int ingredientId) const;

    std::vector<Ptr<SupplyShedLevelDescription>> levels;
    /// In the order of the menu.
    std::vector<Ptr<ResourcesBoxDescription>> resourcesBoxes;
};
