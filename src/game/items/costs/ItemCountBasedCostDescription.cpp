/*
 * Picks a cost from a list of steps by how many of an item the player has; the base class then
 * pays or shows the picked cost.
 */
#include "game/items/costs/ItemCountBasedCostDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"

void ItemCountBasedCostDescription::CountAndCost::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("count", count);
    fields.Kind<CostXmlToTypeMappings>(cost);
}

void ItemCountBasedCostDescription::DeclareFields(XmlFields& fields) {
    WrapperCostDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemId);
    fields.Children("entry", countAndCosts);
}

CostDescription* ItemCountBasedCostDescription::GetActualCost(LocalPlayer& player) const {
    if (countAndCosts.empty()) {
        return nullptr;
    }
    // Counts beyond the last step change nothing, so that step's count is passed as the limit.
    const int owned = GetItemCount(player, countAndCosts.back()->count);
    // With steps at 0, 5 and 10 and 7 owned, the step at 5 wins. The last match counts, hence the
    // ascending order; below every step the first one applies.
    const CountAndCost* reached = countAndCosts.front();
    for (const CountAndCost* step : countAndCosts) {
        if (step->count <= owned) {
            reached = step;
        }
    }
    return reached->cost;
}

int ItemCountBasedCostDescription::GetItemCount(LocalPlayer& player, int maxCount) const {
    return player.GetItemCount(itemId, maxCount);
}
