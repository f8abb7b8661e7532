#pragma once

#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/items/ItemDescription.h"

class IngredientItemDescription;
class LootDescription;
class Lootable;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <thought>: what the avatar grows in a slot. Its cost is the price of planting it, and its loot the harvest.
class ThoughtDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    /// That of its ingredient.
    SceneObject* CreateIcon(SceneObject* parent) override;

    LootDescription* GetLootDescription() const;
    /// What it grows. Both are null when its loot has no item.
    ItemDescription* GetContainedItemDescription() const;
    IngredientItemDescription* GetContainedIngredientItemDescription() const;
    /// What planting is paid in. Null when its price holds no item.
    ItemDescription* GetCostItemDescription() const;

    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// 0 when it asks for no level.
    int GetLevelRequirement() const;

    int durationSeconds = 0;
    /// Its place in the menu.
    int order = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<Lootable> lootable;
};

/// Every thought, in the order of the game data.
class ThoughtDatabase : public Database {
public:
    ThoughtDatabase();

    static ThoughtDatabase& Instance() { return GetInstance<ThoughtDatabase>(); }

    /// The first that grows it, or null.
    ThoughtDescription* FindThoughtDescription(const IngredientItemDescription* ingredient) const;

    const std::vector<Ptr<ThoughtDescription>> thoughtDescriptions;
};
