/*
 * Describes a community event as read from XML: its time windows, its orders with weighted
 * ingredients, and its two ladders of levels. Orders are drawn at random here, both the first set
 * of an event and the replacement after a contribution. Points turn into levels in two ways: a
 * personal level uses up its points, while a global level is a threshold on one shared score. The
 * lookups rely on both ladders being sorted by level number, which happens on reading. The board's
 * looks and requirements are read here too.
 */
#include "game/events/community/CommunityEventDescriptions.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/loot/LootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Loots.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/ui/menus/MenuUtils.h"

void CommunityEventOrderIngredientDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("coin", coin);
    fields.Attribute("exp", exp);
    fields.Attribute("points", points);
    fields.Attribute("appearWeight", appearWeight, 1);
    fields.Attribute("minIngredients", minIngredients, 1);
    fields.Attribute("maxIngredients", maxIngredients, 1);
    fields.Attribute("ingredientId", itemDescriptionLoader);
    if (fields.IsReading()) {
        fields.Require(appearWeight >= 0, "an ingredient of a community order cannot weigh less than 0");
        fields.Require(minIngredients >= 1 && maxIngredients >= minIngredients,
                       "a community order asks for at least one unit, and its most is not below its least");
    }
}

std::string CommunityEventOrderIngredientDescription::ingredientItemDescriptionName() const {
    const ItemDescription* item = itemDescriptionLoader.Get();
    return item ? item->Name() : "";
}

IngredientItemDescription* CommunityEventOrderIngredientDescription::ingredientItemDescription() const {
    return As<IngredientItemDescription>(itemDescriptionLoader.Get());
}

// RangeInt leaves out its upper bound, so the + 1 lets the maximum be drawn: a range of 2 to 4
// becomes RangeInt(2, 5), which gives 2, 3 or 4.
int CommunityEventOrderIngredientDescription::GetRandomCount() const {
    return Utils::RandomUtils::RangeInt(minIngredients, maxIngredients + 1);
}

Ptr<CommunityEventOrderIngredient> CommunityEventOrderIngredientDescription::CreateIngredient(int orderId, int count) {
    // The constructor takes the count before the order id, the reverse of this method; both are
    // int, so a swap would still compile.
    return Make<CommunityEventOrderIngredient>(this, count, orderId);
}

void CommunityEventOrderDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("ingredient", ingredients);
    fields.Attribute("minLevel", minLevel);
}

CommunityEventOrderIngredientDescription* CommunityEventOrderDescription::GetOrderIngredientDescription(
    int ingredientId) const {
    for (const Ptr<CommunityEventOrderIngredientDescription>& ingredient : ingredients) {
        if (ingredient->ingredientItemDescriptionId() == ingredientId) {
            return ingredient;
        }
    }
    return nullptr;
}

// Draws one ingredient by weight among those whose item exists, meets its requirements and differs
// from the last one. When that leaves nothing to draw, the last ingredient is repeated with a
// fresh count, without checking its requirements again; with no last order the result is null. The
// order's own minLevel plays no part.
Ptr<CommunityEventOrderIngredient> CommunityEventOrderDescription::CreateRandomOrderIngredient(
    const CommunityEventOrderIngredient* lastIngredient) {
    const int lastItemId = lastIngredient && lastIngredient->ingredientDescription
                               ? lastIngredient->ingredientDescription->ingredientItemDescriptionId()
                               : 0;
    std::vector<CommunityEventOrderIngredientDescription*> candidates;
    int totalWeight = 0;
    for (const Ptr<CommunityEventOrderIngredientDescription>& ingredient : ingredients) {
        const IngredientItemDescription* item = ingredient->ingredientItemDescription();
        if (!item || !item->AreRequirementsSatisfied() ||
            (lastIngredient && ingredient->ingredientItemDescriptionId() == lastItemId)) {
            continue;
        }
        candidates.push_back(ingredient);
        // A negative weight counts as 0 here and in the walk below, so the total and the walk
        // agree.
        totalWeight += std::max(ingredient->appearWeight, 0);
    }
    CommunityEventOrderIngredientDescription* taken = nullptr;
    // Candidates that all weigh nothing are as good as none.
    if (totalWeight > 0) {
        // With weights 3, 0 and 5 the roll is 0 to 7. A roll of 2 takes the first; a roll of 3
        // leaves 0, passes the second, since 0 is not greater than 0, and takes the third. A
        // weight of 0 is thus never drawn.
        int remaining = Utils::RandomUtils::RangeInt(0, totalWeight);
        for (CommunityEventOrderIngredientDescription* candidate : candidates) {
            if (candidate->appearWeight > remaining) {
                taken = candidate;
                break;
            }
            remaining -= std::max(candidate->appearWeight, 0);
        }
    } else if (lastIngredient) {
        taken = lastIngredient->ingredientDescription;
    }
    return taken ? taken->CreateIngredient(id, taken->GetRandomCount()) : nullptr;
}

void CommunityEventLevelDescription::DeclareFields(XmlFields& fields) {
    EventLevelDescription::DeclareFields(fields);
    Lootable::DeclareField(fields, lootable, "loot");
}

namespace {

void SortByLevel(std::vector<Ptr<CommunityEventLevelDescription>>& levels) {
    // Stable, so two levels with the same number keep their order in the data, and FindLevel
    // returns the earlier one.
    std::ranges::stable_sort(levels, {}, &CommunityEventLevelDescription::level);
}

CommunityEventLevelDescription* FindLevel(const std::vector<Ptr<CommunityEventLevelDescription>>& levels, int level) {
    const auto found = std::ranges::find(levels, level, &CommunityEventLevelDescription::level);
    return found == levels.end() ? nullptr : found->Get();
}

}  // namespace

void CommunityEventDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Child("times", times);
    fields.Children("orders", "order", orders);
    fields.Children("personalLevels", "level", personalLevels);
    fields.Children("globalLevels", "level", globalLevels);
    fields.Attribute("badgePoints", badgePoints);
    if (fields.IsReading()) {
        // GetMaxPersonalLevel and GetMaxGlobalLevel take the last entry, and the point lookups
        // walk the lists in order, so both must be sorted before use.
        SortByLevel(personalLevels);
        SortByLevel(globalLevels);
    }
}

Ptr<Item::BaseItem> CommunityEventDescription::CreateItem() {
    return CreateCommunityEventItem();
}

Ptr<Item::BaseItem> CommunityEventDescription::CreateCommunityEventItem() {
    return Make<CommunityEventItem>(this);
}

SceneObject* CommunityEventDescription::CreateIcon(SceneObject* parent) {
    return iconPrefab.empty() || !parent ? nullptr : MenuUtils::CreateFromTemplate(Template(iconPrefab), parent);
}

std::vector<Ptr<TimeGroupDescription>> CommunityEventDescription::GetTimeGroupDescriptions() const {
    return {times};
}

CommunityEventLevelDescription* CommunityEventDescription::GetPersonalLevelDescription(int level) const {
    return FindLevel(personalLevels, level);
}

CommunityEventLevelDescription* CommunityEventDescription::GetGlobalLevelDescription(int level) const {
    return FindLevel(globalLevels, level);
}

CommunityEventLevelDescription* CommunityEventDescription::GetMaxPersonalLevel() const {
    return personalLevels.empty() ? nullptr : personalLevels.back().Get();
}

CommunityEventLevelDescription* CommunityEventDescription::GetMaxGlobalLevel() const {
    return globalLevels.empty() ? nullptr : globalLevels.back().Get();
}

int CommunityEventDescription::GetTotalPersonalPoints() const {
    // Personal levels are paid for one after another, so the total is a sum: 100, 150 and 200 make
    // 450. Global points are thresholds and must not be added up this way.
    int total = 0;
    for (const Ptr<CommunityEventLevelDescription>& level : personalLevels) {
        total += level->points;
    }
    return total;
}

CommunityEventOrderDescription* CommunityEventDescription::GetOrderDescription(int orderId) const {
    const auto found = std::ranges::find(orders, orderId, &CommunityEventOrderDescription::id);
    return found == orders.end() ? nullptr : found->Get();
}

CommunityEventOrderIngredientDescription* CommunityEventDescription::GetOrderIngredientDescription(int orderId,
                                                                                                   int itemId) const {
    const CommunityEventOrderDescription* order = GetOrderDescription(orderId);
    return order ? order->GetOrderIngredientDescription(itemId) : nullptr;
}

bool CommunityEventDescription::IsAnyOrderUnlocked(int level) const {
    return std::ranges::any_of(orders, [level](const auto& order) { return order->IsOrderUnlocked(level); });
}

// Spends the points level by level. With levels of 100, 150 and 200, 270 points leave 170, then
// 20, which gives the third level with pointsInLevel 20. Exactly 100 points give the second level
// with 0. Past the last level, 500 points give the third with 50 left over. With no levels the
// result is null and pointsInLevel holds all the points.
CommunityEventLevelDescription* CommunityEventDescription::GetPersonalLevelFromPoints(int points,
                                                                                      int& pointsInLevel) const {
    pointsInLevel = points;
    for (const Ptr<CommunityEventLevelDescription>& level : personalLevels) {
        if (pointsInLevel < level->points) {
            return level;
        }
        pointsInLevel -= level->points;
    }
    return GetMaxPersonalLevel();
}

// Finds the level being worked towards: with thresholds 1000, 5000 and 10000, a score of 5000
// gives the third, since a reached threshold counts as done. A score past the last one still gives
// the last, so the result alone does not tell whether that level is complete.
CommunityEventLevelDescription* CommunityEventDescription::GetGlobalLevelFromPoints(long long points) const {
    for (const Ptr<CommunityEventLevelDescription>& level : globalLevels) {
        if (level->points > points) {
            return level;
        }
    }
    return GetMaxGlobalLevel();
}

// Walks from the top so that the highest reached threshold wins: with 1000, 5000 and 10000, a
// score of 5000 gives the second level and 999 gives null.
CommunityEventLevelDescription* CommunityEventDescription::GetCompletedGlobalLevelFromPoints(long long points) const {
    for (auto level = globalLevels.rbegin(); level != globalLevels.rend(); ++level) {
        if ((*level)->points <= points) {
            return *level;
        }
    }
    return nullptr;
}

Ptr<Loots> CommunityEventDescription::CreateGlobalLoots(long long points) const {
    const CommunityEventLevelDescription* completed = GetCompletedGlobalLevelFromPoints(points);
    if (!completed) {
        return nullptr;
    }
    LootRewards rewards;
    for (const Ptr<CommunityEventLevelDescription>& level : globalLevels) {
        // A level without a loot adds nothing, and the levels after it still pay.
        if (level->lootable) {
            if (const LootDescription* loot = level->lootable->GetLootDescription()) {
                for (const Ptr<LootReward>& reward : loot->CreateLootRewards()) {
                    reward->MergeToList(rewards);
                }
            }
        }
        // Checked after the loot is added, so the completed level itself is paid too. With
        // thresholds 1000, 5000 and 10000, a score of 6000 pays the first two levels.
        if (level == completed) {
            break;
        }
    }
    if (rewards.empty()) {
        return nullptr;
    }
    return Make<Loots>(std::move(rewards));
}

// Orders above the player's level get an ingredient as well, as minLevel is not looked at here. An
// order with nothing to draw is left out, so the result may be shorter than orders.
std::vector<Ptr<CommunityEventOrderIngredient>> CommunityEventDescription::CreateCommunityEventStartOrderIngredients() {
    std::vector<Ptr<CommunityEventOrderIngredient>> started;
    for (const Ptr<CommunityEventOrderDescription>& order : orders) {
        if (Ptr<CommunityEventOrderIngredient> ingredient = order->CreateRandomOrderIngredient(nullptr)) {
            started.push_back(std::move(ingredient));
        }
    }
    return started;
}

void CommunityEventBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("communityEventStartScriptId", communityEventStartScriptId);
    fields.Attribute("lockedPrefab", lockedPrefab);
    fields.Attribute("activePrefab", activePrefab);
    fields.Attribute("preparePrefab", preparePrefab);
    fields.Child("requirements", requirements);
}

bool CommunityEventBuildingDescription::IsUnlockedFor(LocalPlayer* player) const {
    return !requirements || requirements->IsSatisfied(Make<Requirements::RequirementContext>(player));
}
