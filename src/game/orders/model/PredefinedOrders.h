#pragma once

#include <vector>

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/production/ingredients/IngredientItemDescription.h"

/// <ingredient>: one line of a hand-written order.
class PredefinedOrderIngredientDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    DescriptionLink<IngredientItemDescription> ingredientItemDescription;
    int count = 1;
};

/// <predefinedOrder>: a hand-written order, which is given once.
class OrderItemPredefinedOrderDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    /// The lines, not the units, that it takes from the storage.
    int GetIngredientCount(int storageId) const;

    /// From 0 up it comes for certain, the lower ranks first. A negative rank leaves it to chance.
    int appearRank = -1;
    int weight = 1;
    /// When positive, the character who places it.
    int npcId = 0;
    std::vector<Ptr<PredefinedOrderIngredientDescription>> ingredients;
};

/// <uniqueItemCount>: how many different ingredients a random order may hold.
class OrderItemUniqueItemCountDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    int weight = 1;
    int count = 0;
};
