/*
 * Carries queued and finished products between live objects and their stored forms. Records hold
 * plain ids, so loading looks each id up again: a queued product in its own building's list, a
 * finished one in the whole description database. Both FromNode functions answer null when that
 * lookup fails, so whoever loads a list has to drop the nulls. Queued products can also go through
 * a binary stream, where the order of reads must mirror the order of writes.
 */
#include "game/production/foodbuildings/FoodBuildingProducts.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Appointment.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/server/saves/SerializerUtils.h"

FoodBuildingQueuedProduct::FoodBuildingQueuedProduct(FoodBuildingDescription* building,
                                                     FoodBuildingProductDescription* product, int levelIndex)
    : foodBuildingDescription(building), productDescription(product), levelIndex(levelIndex) {}

Ptr<FoodBuildingQueuedProduct> FoodBuildingQueuedProduct::FromNode(FoodBuildingDescription* building,
                                                                   const FoodBuildingProductNode* node) {
    FoodBuildingProductDescription* product = node ? building->FindProduct(node->id) : nullptr;
    if (!product || !product->productItemDescription) {
        return nullptr;
    }
    // The level in the record passes through the product's own clamp, because the levels in the
    // description may differ from those at the time of saving.
    const int levelIndex = product->productItemDescription->ClampLevelIndex(node->levelIndex);
    return Make<FoodBuildingQueuedProduct>(building, product, levelIndex);
}

Ptr<FoodBuildingProductNode> FoodBuildingQueuedProduct::WriteNode() const {
    const auto node = Make<FoodBuildingProductNode>();
    node->id = productDescription->ProductId();
    node->levelIndex = levelIndex;
    return node;
}

// The order is header, product id, level. An id of 0 stands for no product, which ReadSaveData
// recognises by testing for less than 1.
void FoodBuildingQueuedProduct::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(productDescription ? productDescription->ProductId() : 0);
    writer.WriteInt32(levelIndex);
}

void FoodBuildingQueuedProduct::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    const int productId = reader.ReadInt32();
    productDescription = productId < 1 ? nullptr : foodBuildingDescription->FindProduct(productId);
    // Read even when no product was found; otherwise the stream would stand four bytes short for
    // whatever is read next.
    levelIndex = reader.ReadInt32();
}

ProductItemDescription* FoodBuildingQueuedProduct::GetProductItemDescription() const {
    return &*productDescription->productItemDescription;
}

// Clamps again at each lookup, since levelIndex is a public field and ReadSaveData stores it as it
// comes. Needs a product description with an item description, the two things that FromNode
// checks.
ProductLevelDescription* FoodBuildingQueuedProduct::GetProductLevelDescription() const {
    const ProductItemDescription* product = GetProductItemDescription();
    return product->levels[product->ClampLevelIndex(levelIndex)];
}

float FoodBuildingQueuedProduct::CookTime() const {
    return GetProductLevelDescription()->cookTime;
}

FoodBuildingCompletedProduct::FoodBuildingCompletedProduct(ProductItemDescription* product,
                                                           Item::Appointment* appointment, Loots* loots)
    : productItemDescription(product), appointment(appointment), loots(loots) {}

Ptr<FoodBuildingCompletedProduct> FoodBuildingCompletedProduct::FromNode(const FoodBuildingCompletedProductNode* node) {
    auto* product = node ? DescriptionDatabase::FindDescription<ProductItemDescription>(node->id) : nullptr;
    if (!product) {
        return nullptr;
    }
    const auto completed = Make<FoodBuildingCompletedProduct>(product, Make<Item::Appointment>(), Make<Loots>());
    completed->appointment->ReadNode(node->appointment);
    // A record without loot leaves the new, empty Loots in place, so loots is set either way.
    if (node->loots) {
        completed->loots->ReadSaveData(*node->loots);
    }
    return completed;
}

Ptr<FoodBuildingCompletedProductNode> FoodBuildingCompletedProduct::WriteNode() const {
    const auto node = Make<FoodBuildingCompletedProductNode>();
    node->id = productItemDescription->id;
    node->appointment = appointment->WriteNode();
    node->loots = Loots::WriteLootsNode(loots->rewards);
    return node;
}

// Rewards that are not items, items that are not ingredients and ingredients without a storage are
// passed over. With rewards of coins, an ingredient of storage 0 and one of storage 2, the answer
// is 2.
int FoodBuildingCompletedProduct::GetStorageId() const {
    for (const LootReward* reward : loots->rewards) {
        const auto* item = As<LootItemReward>(reward);
        const auto* ingredient = item ? As<IngredientItemDescription>(item->itemDescription) : nullptr;
        if (ingredient && ingredient->storageId > 0) {
            return ingredient->storageId;
        }
    }
    return 0;
}
