/*
 * Reads the shared order settings and the weighted order templates from the game data, and draws
 * loot from them. A template's entries say how many lines of which difficulty an order gets, and
 * its loot chances carry ids. GetLootId draws such an id, and FindLoot resolves an id against the
 * list in the order description.
 */
#include "game/orders/truck/FoodTruckOrderDescriptions.h"

#include <fmt/format.h>

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/orders/truck/FoodTruckOrderItem.h"

FoodTruckOrderItemDescription* FoodTruckOrderItemDescription::Instance() {
    return DescriptionDatabase::FindDescription<FoodTruckOrderItemDescription>(ZarvoConstants::FOOD_TRUCK_ORDER_ID);
}

void FoodTruckOrderItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("rewardMultiplier", rewardMultiplier, 1.0f);
    fields.Attribute("goldenRewardMultiplier", goldenRewardMultiplier);
    fields.Attribute("heat", heat);
    fields.Attribute("helpSocialExp", helpSocialExp);
    fields.Attribute("maxFoodTruckHelpRequest", maxFoodTruckHelpRequest);
    fields.Seconds("duration", duration);
    fields.Seconds("cooldown", cooldown);
    fields.Children("loots", "loot", loots);
    fields.Child("specialLoot", specialLoot);
}

Ptr<Item::BaseItem> FoodTruckOrderItemDescription::CreateItem() {
    return Make<FoodTruckOrderItem>(this);
}

// The first match wins, and the loot stays in the list's ownership. An id that a template names
// but the list lacks gives null.
LootDescription* FoodTruckOrderItemDescription::FindLoot(int lootId) const {
    for (LootDescription* loot : loots) {
        if (loot->id == lootId) {
            return loot;
        }
    }
    return nullptr;
}

void TemplateEntry::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("slots", slotCount);
    fields.AnyCaseAttribute("difficulty", difficulty, IngredientDifficulty::EASY);
}

std::string TemplateEntry::ToString() const {
    return fmt::format("{} {}", slotCount, EnumName(difficulty));
}

void FoodTruckLootChanceDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("lootId", lootId);
    fields.Attribute("weight", weight);
}

void FoodTruckOrderTemplateDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // The attribute called "order" holds the pool, which DrawTemplate compares with the truck's
    // current difficulty.
    fields.Attribute("order", difficultyType, FoodTruckOrderDifficultyType::NEWBIE);
    fields.Attribute("slots", slots, 2);
    fields.Attribute("weight", weight, 1);
    fields.Children("lootChance", lootChances);
    fields.Children("entry", entries);
}

// The draw goes by relative weight: with chances of 1 and 3, the second comes up about three times
// in four. Two calls can differ, so a caller that needs one lasting outcome must keep the id.
std::optional<int> FoodTruckOrderTemplateDescription::GetLootId() const {
    const Ptr<FoodTruckLootChanceDescription> chance = Utils::RandomUtils::PickRandomWeightableFloat(lootChances);
    return chance ? std::optional(chance->lootId) : std::nullopt;
}

std::string FoodTruckOrderTemplateDescription::ToString() const {
    std::string entryTexts;
    for (const TemplateEntry* entry : entries) {
        // Each entry leaves its separator behind, so two entries read "3 EASY, 1 EASY, " with the
        // last comma kept.
        entryTexts += entry->ToString() + ", ";
    }
    return fmt::format("[FoodTruckOrderTemplateDescription: id{}, orderType={}, slots={}, weight={}, entries={}]", id,
                       EnumName(difficultyType), slots, weight, entryTexts);
}
