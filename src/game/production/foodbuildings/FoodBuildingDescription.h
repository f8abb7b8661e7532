#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingLevelDescription.h"

class IngredientItemDescription;
class ProductItemDescription;

/// <queueSlot>: one more place in the queue. Without a cost it cannot be bought.
class FoodBuildingQueueSlotDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool AreRequirementsSatisfied() const;

    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::RequirementGroup> requirements;
};

/// How the building looks once the mastery levels of its products add up to `masteryLevel`.
class FoodBuildingLevelDescription : public BuildingLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string busyBuildingPrefab;
    int masteryLevel = 0;
};

/// A product that the building offers, with its recipe.
class FoodBuildingProductDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int ProductId() const { return productItemDescription.DescriptionId(); }
    /// Null when the product is unknown, or makes no ingredient.
    IngredientItemDescription* GetIngredient() const;
    bool IsEventProduct() const;

    DescriptionLink<ProductItemDescription> productItemDescription;
    /// Never null once it has been read.
    Ptr<CostGroupDescription> cost;
};

/// <foodBuilding>: the building cooks these products, one at a time.
class FoodBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// By the id of the product item. Null when the building does not offer it.
    FoodBuildingProductDescription* FindProduct(int productId) const;
    bool HasGuildEventProduct(int guildEventId) const;
    bool HasBingoEventProduct(int bingoEventId) const;

    int MaxAdditionalQueueSize() const { return static_cast<int>(queueSlots.size()); }
    int MaxQueueSize() const { return queueSize + MaxAdditionalQueueSize(); }

    /// The free places to wait in, beside the one that is cooking.
    int queueSize = 0;
    std::string productReadySound;
    /// They are bought in this order.
    std::vector<Ptr<FoodBuildingQueueSlotDescription>> queueSlots;
    /// In rising order.
    std::vector<Ptr<FoodBuildingLevelDescription>> levels;
    std::vector<Ptr<FoodBuildingProductDescription>> products;
};
