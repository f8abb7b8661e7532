#pragma once

#include <vector>

#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/items/ItemCategory.h"

namespace Item {
class BaseItem;
class BuildingItem;
}  // namespace Item

namespace Requirements {

/// From this level on, the player may own so many.
class ItemCountBasedRequirementEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int itemCount = 0;
    Ptr<PlayerLevelRequirement> playerLevelRequirement;
};

/// Holds while the local player's level allows one more of an item, or of the buildings of a category.
class ItemCountBasedRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    bool PossibleToUnsatisfy(const RequirementContext* /*context*/ = nullptr) const override { return true; }
    virtual bool IsMatchingBuildingItem(const Item::BuildingItem& /*building*/) const { return true; }

    /// At most the largest entry's count; by item id, the stash is added to that.
    int GetItemCount() const;

    /// What it takes to own one more than `itemCount`. Null when no level allows that.
    PlayerLevelRequirement* GetPlayerLevelRequirement(int itemCount) const;
    PlayerLevelRequirement* GetCurrentPlayerLevelRequirement() const;
    PlayerLevelRequirement* GetFirstPlayerLevelRequirement() const;

    int GetItemCountAtLevel(int level) const;
    /// The entry that starts at exactly this level, or -1.
    int FindEntryIndexAtLevel(int level) const;
    int GetItemCountIncreaseAtLevel(int level) const;

    /// The game data list them by rising count.
    std::vector<Ptr<ItemCountBasedRequirementEntryDescription>> entries;
    int itemId = 0;
    /// None filters nothing.
    ItemCategory category = ItemCategory::None;
    ItemSubcategory subcategory = ItemSubcategory::None;
    int maxCount = 0;

private:
    bool IsCounted(const Item::BaseItem& item) const;
};

}  // namespace Requirements
