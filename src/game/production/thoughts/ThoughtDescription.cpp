/*
 * Reads a thought from XML and works out what it yields, costs and requires. What it yields is not
 * stored: it is found by going from the lootable to its loot, to the possible item and to the
 * ingredient, with null passed on where a step has nothing. The icon and ThoughtDatabase's search
 * by ingredient both rest on this chain.
 */
#include "game/production/thoughts/ThoughtDescription.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/production/ingredients/IngredientItemDescription.h"

void ThoughtDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.DurationSeconds(durationSeconds);
    fields.Attribute("order", order);
    fields.Child("requirements", requirements);
    Lootable::DeclareField(fields, lootable);
}

SceneObject* ThoughtDescription::CreateIcon(SceneObject* parent) {
    IngredientItemDescription* ingredient = GetContainedIngredientItemDescription();
    return ingredient ? ingredient->CreateIcon(parent) : nullptr;
}

LootDescription* ThoughtDescription::GetLootDescription() const {
    return lootable ? lootable->GetLootDescription() : nullptr;
}

// Only an item cost counts here; a thought without costs, or with costs of other kinds only, gives
// null.
ItemDescription* ThoughtDescription::GetCostItemDescription() const {
    const ItemCostDescription* cost = Cost() ? Cost()->GetCost<ItemCostDescription>() : nullptr;
    return cost ? cost->GetItemDescription() : nullptr;
}

ItemDescription* ThoughtDescription::GetContainedItemDescription() const {
    const LootDescription* loot = GetLootDescription();
    return loot ? loot->GetPossibleItem() : nullptr;
}

// The cast gives null if the loot is some other kind of item, and CreateIcon then makes no icon.
IngredientItemDescription* ThoughtDescription::GetContainedIngredientItemDescription() const {
    return As<IngredientItemDescription>(GetContainedItemDescription());
}

bool ThoughtDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}

// Gives 0 if no player level is asked for.
int ThoughtDescription::GetLevelRequirement() const {
    const auto* level = requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    return level ? level->level : 0;
}

ThoughtDatabase::ThoughtDatabase() : thoughtDescriptions(DescriptionDatabase::FindDescriptions<ThoughtDescription>()) {}

ThoughtDescription* ThoughtDatabase::FindThoughtDescription(const IngredientItemDescription* ingredient) const {
    for (ThoughtDescription* thought : thoughtDescriptions) {
        // The null check matters: a thought that contains no ingredient also gives null, and would
        // match a null argument. If several thoughts contain the ingredient, the first one is
        // returned.
        if (ingredient && thought->GetContainedIngredientItemDescription() == ingredient) {
            return thought;
        }
    }
    return nullptr;
}
