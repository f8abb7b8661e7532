#pragma once

#include "game/server/saves/Savable.h"

class FoodBuildingCompletedProductNode;
class FoodBuildingDescription;
class FoodBuildingProductDescription;
class FoodBuildingProductNode;
class Loots;
class ProductItemDescription;
class ProductLevelDescription;

namespace Item {
class Appointment;
}

/// A product that is cooking or waits its turn. It keeps the mastery level at which it was queued.
class FoodBuildingQueuedProduct : public Managed, public Savable {
public:
    FoodBuildingQueuedProduct(FoodBuildingDescription* building, FoodBuildingProductDescription* product,
                              int levelIndex);

    /// Null for no record, and for a product that the building no longer offers.
    static Ptr<FoodBuildingQueuedProduct> FromNode(FoodBuildingDescription* building,
                                                   const FoodBuildingProductNode* node);
    Ptr<FoodBuildingProductNode> WriteNode() const;
    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;

    ProductItemDescription* GetProductItemDescription() const;
    ProductLevelDescription* GetProductLevelDescription() const;
    /// In seconds.
    float CookTime() const;

    const Ptr<FoodBuildingDescription> foodBuildingDescription;
    Ptr<FoodBuildingProductDescription> productDescription;
    int levelIndex;
};

/// A product that waits to be collected, with the timer that it cooked by and the loot that it rolled.
class FoodBuildingCompletedProduct : public Managed {
public:
    FoodBuildingCompletedProduct(ProductItemDescription* product, Item::Appointment* appointment, Loots* loots);

    /// Null for an unknown product.
    static Ptr<FoodBuildingCompletedProduct> FromNode(const FoodBuildingCompletedProductNode* node);
    Ptr<FoodBuildingCompletedProductNode> WriteNode() const;

    /// That of the first stored ingredient in the loot; 0 when there is none.
    int GetStorageId() const;

    const Ptr<ProductItemDescription> productItemDescription;
    const Ptr<Item::Appointment> appointment;
    const Ptr<Loots> loots;
};
