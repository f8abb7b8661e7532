/*
 * Maps a shop item to and from XML and answers whether it may be shown, bought or called new.
 * DeclareFields serves reading, writing and comparing, so its branches depend on which of the
 * three is running. Requirement checks go through GetRequirements(), which resolves the reference
 * that was read. Every date query first lets GetAvailableTimeGroup() pick one time group for the
 * given moment, then asks that group alone.
 */
#include "game/world/catalogue/ShopItemDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementsRef.h"
#include "game/world/catalogue/ThemeTagDescription.h"

using Requirements::PlayerLevelRequirement;
using Requirements::RequirementContext;
using Requirements::RequirementGroup;

namespace {

constexpr int kFirstLevel = 1;
constexpr int kDaysNew = 21;

const PlayerLevelRequirement* FindLevelRequirement(const RequirementGroup* group) {
    return group ? group->FindRequirement<PlayerLevelRequirement>() : nullptr;
}

/// An empty group is not written, and a missing one is compared as an empty one.
void ShowGroup(XmlFields& fields, std::string_view name, Ptr<RequirementGroup> group) {
    if (!group) {
        group = Make<RequirementGroup>();
    }
    if (!fields.IsWriting() || !group->requirements.empty()) {
        fields.Child(name, group).Compared();
    }
}

}  // namespace

void ShopItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("keyItemShopIndicator", keyItemShopIndicator);
    fields.Attribute("category", category, ItemCategory::None);
    fields.Attribute("subcategory", subcategory, ItemSubcategory::None);
    // Reading has to visit the attribute regardless, because the field still holds its initial 0
    // then. Otherwise an order of 0 or less is left out.
    if (fields.IsReading() || shopOrder > 0) {
        fields.Attribute("shopOrder", shopOrder);
    }
    if (fields.IsReading() || fields.IsWriting() || themeTagGroup) {
        fields.Child("themeTags", themeTagGroup).Compared();
    } else {
        Ptr<ThemeTagGroupDescription> noTags = Make<ThemeTagGroupDescription>();
        fields.Child("themeTags", noTags).Compared();
    }
    fields.Attribute("itemType", itemTypeTag, ItemTypeTag::None).Compared("itemTypeTag");
    DeclareRequirements(fields);
}

void ShopItemDescription::DeclareRequirements(XmlFields& fields) {
    // Reading fills the members directly and returns, since ShowGroup works on a copy. The other
    // modes show the resolved group, not the reference.
    if (fields.IsReading()) {
        fields.Child("requirements", "requirementsRef", requirementsRef);
        fields.Child("appearRequirements", appearRequirements);
        return;
    }
    ShowGroup(fields, "requirements", GetRequirements());
    ShowGroup(fields, "appearRequirements", appearRequirements);
}

std::string ShopItemDescription::GetDiffToolCategory() const {
    // The parentheses matter: + binds tighter than ?:, so without them only the subcategory would
    // get the suffix.
    return (subcategory == ItemSubcategory::None ? EnumName(category) : EnumName(subcategory)) + "_Item";
}

bool ShopItemDescription::IsHiddenInShop() const {
    // None counts as hidden too, so an item without a type tag is not shown.
    return itemTypeTag != ItemTypeTag::Limited && itemTypeTag != ItemTypeTag::Permanent;
}

RequirementGroup* ShopItemDescription::GetRequirements() const {
    return requirementsRef ? requirementsRef->GetRequirementGroup() : nullptr;
}

int ShopItemDescription::Level() const {
    // Only the requirements for buying are searched. A level among the appear requirements does
    // not count here.
    const PlayerLevelRequirement* requirement = FindLevelRequirement(GetRequirements());
    return requirement ? requirement->level : kFirstLevel;
}

bool ShopItemDescription::AreAppearRequirementsSatisfied(const RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(appearRequirements, context);
}

bool ShopItemDescription::AreRequirementsSatisfied(const RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(GetRequirements(), context) && AreAppearRequirementsSatisfied(context);
}

bool ShopItemDescription::IsLevelRequirementSatisfied(int& level) const {
    // Set before the check, so the caller has the level to display even when the result is false.
    level = Level();
    return Requirements::IsSatisfiedNullChecked(FindLevelRequirement(GetRequirements()));
}

TimeGroupDescription* ShopItemDescription::GetAvailableTimeGroup(DateTime time) const {
    return themeTagGroup ? themeTagGroup->GetTimeGroup(time) : nullptr;
}

bool ShopItemDescription::IsAvailableNow(DateTime now) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(now);
    // No time group means no restriction. With one, a window must be open at this moment.
    return !times || times->GetActiveTime(now);
}

bool ShopItemDescription::IsNew(DateTime now) const {
    const std::optional<TimeSpan> age = GetTimeSinceAvailable(now);
    // The age counts from the start of the open window, so an item returning after a break is new
    // again. At 20 days and 23 hours it still is, at exactly 21 days no longer.
    return age && *age < TimeSpan::FromDays(kDaysNew);
}

std::optional<DateTime> ShopItemDescription::GetIntroductionDate(DateTime time) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(time);
    return times ? times->IntroductionDate() : std::nullopt;
}

std::optional<DateTime> ShopItemDescription::GetExpireDate(DateTime time) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(time);
    return times ? times->ExpireDate() : std::nullopt;
}

std::optional<DateTime> ShopItemDescription::GetUpcomingAvailableTime(DateTime now) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(now);
    return times ? times->GetUpcomingStartDateTime(now) : std::nullopt;
}

std::optional<DateTime> ShopItemDescription::GetExpireTime(DateTime now) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(now);
    return times ? times->GetActiveEndDateTime(now) : std::nullopt;
}

std::optional<TimeSpan> ShopItemDescription::GetTimeSinceAvailable(DateTime now) const {
    const TimeGroupDescription* times = GetAvailableTimeGroup(now);
    const std::optional<DateTime> start = times ? times->GetActiveStartDateTime(now) : std::nullopt;
    return start ? std::optional(now - *start) : std::nullopt;
}

std::optional<TimeSpan> ShopItemDescription::GetAvailableTimeLeft(DateTime now) const {
    const std::optional<DateTime> end = GetExpireTime(now);
    // DateTime::Max() stands for a window that never ends, for which a remaining time would be
    // meaningless.
    return end && *end < DateTime::Max() ? std::optional(*end - now) : std::nullopt;
}

std::vector<Ptr<TimeGroupDescription>> ShopItemDescription::GetTimeGroupDescriptions() const {
    return themeTagGroup ? themeTagGroup->GetTimeGroups() : std::vector<Ptr<TimeGroupDescription>>();
}
