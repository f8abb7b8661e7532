#pragma once

#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/items/ItemDescription.h"

class IngredientItemDescription;
class Lootable;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <thought>: something that the avatar can grow. Its cost is the price of planting it.
class ThoughtDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The first item of its loot. Both are null when there is none.
    ItemDescription* GetContainedItemDescription() const;
    IngredientItemDescription* GetContainedIngredientItemDescription() const;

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

    /// The first that grows the ingredient, or null.
    ThoughtDescription* FindThoughtDescription(const IngredientItemDescription* ingredient) const;

    const std::vector<Ptr<ThoughtDescription>> thoughtDescriptions;
};
