/*
 * Ties the number of items a player owns to the level needed for more. Each entry pairs a count
 * with a level requirement, and the first entry above the owned count supplies the one that
 * IsSatisfied tests. Nothing here sorts the entries, and the lookups go by list order, so counts
 * and levels have to rise along the list.
 */
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingItem.h"

namespace Requirements {

void ItemCountBasedRequirementEntryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("itemCount", itemCount);
    fields.Child("playerLevelRequirement", playerLevelRequirement);
}

void ItemCountBasedRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("itemId", itemId).Compared("itemIdRequirement");
    fields.Attribute("category", category, ItemCategory::None);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
    fields.Children("entry", entries).Compared();
    if (fields.IsReading()) {
        // Starts again from 0 so that no earlier maximum survives. No entry lies above maxCount,
        // so every owned count from there on gives the same answer: no further requirement.
        maxCount = 0;
        for (const auto& entry : entries) {
            maxCount = std::max(maxCount, entry->itemCount);
        }
    }
}

bool ItemCountBasedRequirement::IsSatisfied(const RequirementContext* context) const {
    // Without a player the count would be 0 and the first entry would be tested, hence the check.
    // Once every entry is reached there is no next one, and the answer is false.
    const PlayerLevelRequirement* next = TestedPlayer() ? GetCurrentPlayerLevelRequirement() : nullptr;
    return next && next->IsSatisfied(context);
}

int ItemCountBasedRequirement::GetItemCount() const {
    LocalPlayer* player = TestedPlayer();
    // An itemId below 1 means none is given. With no category either, IsCounted would let
    // buildings of every kind through, so the count is 0 instead.
    if (!player || (itemId < 1 && category == ItemCategory::None && subcategory == ItemSubcategory::None)) {
        return 0;
    }
    const int owned = player->GetItemCount([this](Item::BaseItem& item) { return IsCounted(item); }, maxCount);
    // The stash is looked up by id, so a count by category leaves it out.
    return itemId < 1 ? owned : owned + player->GetItemCountInStash(itemId);
}

bool ItemCountBasedRequirement::IsCounted(const Item::BaseItem& item) const {
    const auto* building = As<Item::BuildingItem>(&item);
    // An id takes precedence, and the categories are then ignored. Items that are not buildings
    // can be counted only this way.
    if (itemId >= 1) {
        return item.description->id == itemId && (!building || IsMatchingBuildingItem(*building));
    }
    if (!building) {
        return false;
    }
    const BuildingItemDescription* kind = building->GetBuildingItemDescription();
    return (category == ItemCategory::None || kind->category == category) &&
           (subcategory == ItemSubcategory::None || kind->subcategory == subcategory) &&
           IsMatchingBuildingItem(*building);
}

PlayerLevelRequirement* ItemCountBasedRequirement::GetPlayerLevelRequirement(int itemCount) const {
    for (const auto& entry : entries) {
        // With counts 1, 3 and 5, owning 3 gives the entry for 5, and owning 5 gives none.
        if (entry->itemCount > itemCount) {
            return entry->playerLevelRequirement;
        }
    }
    return nullptr;
}

PlayerLevelRequirement* ItemCountBasedRequirement::GetCurrentPlayerLevelRequirement() const {
    return entries.empty() ? nullptr : GetPlayerLevelRequirement(GetItemCount());
}

PlayerLevelRequirement* ItemCountBasedRequirement::GetFirstPlayerLevelRequirement() const {
    return entries.empty() ? nullptr : entries.front()->playerLevelRequirement.Get();
}

int ItemCountBasedRequirement::GetItemCountAtLevel(int level) const {
    int count = 0;
    for (const auto& entry : entries) {
        if (entry->playerLevelRequirement && entry->playerLevelRequirement->level <= level) {
            // The last entry within the level wins. With counts 1, 3 and 5 at levels 2, 4 and 7,
            // level 5 gives 3 and level 1 gives 0.
            count = entry->itemCount;
        }
    }
    return count;
}

int ItemCountBasedRequirement::FindEntryIndexAtLevel(int level) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [level](const auto& entry) {
        return entry->playerLevelRequirement && entry->playerLevelRequirement->level == level;
    });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

int ItemCountBasedRequirement::GetItemCountIncreaseAtLevel(int level) const {
    const int index = FindEntryIndexAtLevel(level);
    if (index < 0) {
        return 0;
    }
    // With those same entries level 4 adds 3 - 1 = 2, and the first entry adds its whole count. A
    // level without an entry of its own, such as 5, has already returned 0.
    return entries[index]->itemCount - (index == 0 ? 0 : entries[index - 1]->itemCount);
}

}  // namespace Requirements
