#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/utils/RandomUtils.h"
#include "game/items/ItemDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/orders/ingredients/IngredientFoodTruckDescription.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"

/// <foodTruckOrder>: what all of the truck's orders have in common.
class FoodTruckOrderItemDescription : public ItemDescription {
public:
    /// Null when the game data lacks it.
    static FoodTruckOrderItemDescription* Instance();

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// Null when there is none.
    LootDescription* FindLoot(int lootId) const;

    float rewardMultiplier = 1;
    float goldenRewardMultiplier = 0;
    /// For each delivered line.
    int heat = 0;
    /// For a friend who delivers a line.
    int helpSocialExp = 0;
    int maxFoodTruckHelpRequest = 0;
    /// The seconds that the truck stays, and that it is away.
    float duration = 0;
    float cooldown = 0;
    /// A normal order pays the one that its template picks; a golden order pays the special one.
    std::vector<Ptr<LootDescription>> loots;
    Ptr<LootDescription> specialLoot;
};

/// One <entry> of a template: so many equal lines, of an ingredient that no other entry gets.
class TemplateEntry : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string ToString() const;

    int slotCount = 0;
    IngredientDifficulty difficulty = IngredientDifficulty::EASY;
};

/// One <lootChance> of a template. It names one of the order description's loots.
class FoodTruckLootChanceDescription : public Description, public Utils::IWeightableFloat {
public:
    void DeclareFields(XmlFields& fields) override;
    float GetWeight() const override { return weight; }

    int lootId = 0;
    float weight = 0;
};

/// <orderTemplate>: the shape of an order, without its ingredients.
class FoodTruckOrderTemplateDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    /// Drawn anew at each call. None when the chances add up to nothing.
    std::optional<int> GetLootId() const;
    std::string ToString() const;

    FoodTruckOrderDifficultyType difficultyType = FoodTruckOrderDifficultyType::NEWBIE;
    /// Only a note for whoever tunes the data: the entries decide.
    int slots = 2;
    int weight = 1;
    std::vector<Ptr<FoodTruckLootChanceDescription>> lootChances;
    std::vector<Ptr<TemplateEntry>> entries;
};
