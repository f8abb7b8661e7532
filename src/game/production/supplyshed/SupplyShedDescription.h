#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingLevelDescription.h"

class IngredientItemDescription;

/// One level of the shed.
class SupplyShedLevelDescription : public BuildingLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The look while a box is on its way.
    std::string busyBuildingPrefab;
    int slotCount = 0;
};

/// <resourcesBox>: a delivery of one ingredient.
class ResourcesBoxDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    DescriptionLink<IngredientItemDescription> ingredientItemDescription;
    int itemCount = 0;
    /// In seconds.
    float orderDuration = 0;
    Ptr<CostGroupDescription> costs;
};

/// <supplyShed>: boxes of ingredients can be ordered to the building.
class SupplyShedDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The first box of that ingredient, or null.
    ResourcesBoxDescription* FindResourcesBox(int ingredientId) const;

    std::vector<Ptr<SupplyShedLevelDescription>> levels;
    std::vector<Ptr<ResourcesBoxDescription>> resourcesBoxes;
};
