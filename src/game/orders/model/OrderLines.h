#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/model/OrderIngredient.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/OrderNodes.h"

/// What the restaurant's orders and the truck's order do alike with their lines and their reward. `Line` is an
/// OrderIngredient, and `create` makes one of the order's own kind from an ingredient, null for a stale line, and a
/// count.
namespace OrderLines {

template <class Line>
Line* Find(const std::vector<Ptr<Line>>& lines, const IngredientItemDescription* ingredient) {
    for (Line* line : lines) {
        if (line->ingredientItemDescription.Get() == ingredient) {
            return line;
        }
    }
    return nullptr;
}

/// Returns the line that holds the units: a new one, unless `aggregate` finds one to add them to.
template <class Line, class Create>
Line* Add(std::vector<Ptr<Line>>& lines, IngredientItemDescription* ingredient, int count, bool aggregate,
          Create create) {
    if (Line* line = aggregate ? Find(lines, ingredient) : nullptr) {
        line->count += count;
        return line;
    }
    return lines.emplace_back(create(ingredient, count));
}

/// Never less than 1.
inline int ApplyRewardMultiplyer(int reward, float multiplier) {
    return std::max(1, static_cast<int>(std::floor(static_cast<float>(reward) * multiplier)));
}

inline int CoinsOf(const Loots& rewards) {
    const LootCoinReward* reward = rewards.GetReward<LootCoinReward>();
    return reward ? reward->amount : 0;
}

inline int ExpOf(const Loots& rewards) {
    const LootExpReward* reward = rewards.GetReward<LootExpReward>();
    return reward ? reward->amount : 0;
}

/// Fills in the record's reward and lines.
template <class Line>
void Write(OrderItemNode& node, Loots& rewards, const std::vector<Ptr<Line>>& lines) {
    node.loots = As<LootsNode>(rewards.WriteSaveData());
    node.ingredients = {};
    for (Line* line : lines) {
        node.ingredients.push_back(line->WriteNode());
    }
}

/// Appends the record's lines, a stale one for an id that names no ingredient, and takes its reward if it has one.
template <class Line, class Create>
void Read(const OrderItemNode& node, Ptr<Loots>& rewards, std::vector<Ptr<Line>>& lines, Create create) {
    if (node.loots) {
        rewards = Make<Loots>();
        rewards->ReadSaveData(*node.loots);
    }
    for (const OrderIngredientNode* saved : node.ingredients) {
        if (saved) {
            auto* ingredient = DescriptionDatabase::FindDescription<IngredientItemDescription>(saved->id);
            lines.emplace_back(create(ingredient, saved->count))->ReadSaveData(*saved);
        }
    }
}

}  // namespace OrderLines
