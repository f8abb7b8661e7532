#pragma once

#include <optional>
#include <vector>

#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemCategory.h"
#include "game/items/ItemDescription.h"

class ThemeTagGroupDescription;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
class RequirementsRef;
}  // namespace Requirements

NAMED_ENUM(ItemTypeTag, None, Limited, Permanent, Hidden, HiddenNPC, HiddenBingoPrize, HiddenBundle, HiddenQuestPrize);

/// Anything that a shop sells: where it is listed, who may buy it, and when.
class ShopItemDescription : public ItemDescription, public ITimeGroupInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetDiffToolCategory() const override;

    bool IsHiddenInShop() const;

    /// What it takes to buy the item. Null for nothing.
    Requirements::RequirementGroup* GetRequirements() const;
    /// The player level among those requirements, or 1.
    int Level() const;
    bool AreAppearRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// The appear requirements count too.
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    bool IsLevelRequirementSatisfied(int& level) const;

    // The times come from the theme tags. An item without any is always available, never new, and has no dates.

    TimeGroupDescription* GetAvailableTimeGroup(DateTime time) const;
    bool IsAvailableNow(DateTime now) const;
    bool IsNew(DateTime now) const;
    std::optional<DateTime> GetIntroductionDate(DateTime time) const;
    std::optional<DateTime> GetExpireDate(DateTime time) const;
    std::optional<DateTime> GetUpcomingAvailableTime(DateTime now) const;
    /// The end of the window that is open now.
    std::optional<DateTime> GetExpireTime(DateTime now) const;
    std::optional<TimeSpan> GetTimeSinceAvailable(DateTime now) const;
    /// None also for a window without an end.
    std::optional<TimeSpan> GetAvailableTimeLeft(DateTime now) const;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    int shopOrder = 0;
    bool keyItemShopIndicator = false;
    Ptr<Requirements::RequirementsRef> requirementsRef;
    Ptr<Requirements::RequirementGroup> appearRequirements;
    ItemCategory category = ItemCategory::None;
    ItemSubcategory subcategory = ItemSubcategory::None;
    Ptr<ThemeTagGroupDescription> themeTagGroup;
    ItemTypeTag itemTypeTag = ItemTypeTag::None;

private:
    void DeclareRequirements(XmlFields& fields);
};
