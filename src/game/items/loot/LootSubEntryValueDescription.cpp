/*
 * Handles loot given as an amount: coins, exp, bond exp, social exp and the two kinds of cash. The
 * shared base reads a range and draws from it, and each subclass wraps an amount in its own reward
 * type. Two kinds of matching exist: RewardTypeEquals goes by the reward's class, while
 * IsIdenticalToReward also looks at the amount and expects the lower end of the range.
 */
#include "game/items/loot/LootSubEntryValueDescription.h"

#include <typeinfo>

#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/rewards/LootBondExpReward.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootExpReward.h"
#include "game/social/relationships/LootSocialExpReward.h"

void LootSubEntryValueDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryDescription::DeclareFields(fields);
    // Either end alone stands for both.
    std::optional<int> lower = min != 0 || max != 0 ? std::optional(min) : std::nullopt;
    // The upper end is left out when it equals the lower, so 3 to 3 is declared as min 3 alone.
    // The lower end is left out only when both are 0: a range of 0 to 5 must keep its 0, or it
    // would be read back as 5 to 5.
    std::optional<int> upper = min != max ? std::optional(max) : std::nullopt;
    fields.Attribute("min", lower);
    fields.Attribute("max", upper);
    if (fields.IsReading()) {
        // Order matters, since max falls back on the min just set. Min 5 alone gives 5 to 5, max 5
        // alone gives the same, and neither gives 0 to 0.
        min = lower.value_or(upper.value_or(0));
        max = upper.value_or(min);
    }
}

int LootSubEntryValueDescription::GetValue() const {
    // RangeInt leaves out its upper end, so 1 is added to make max itself possible: 2 to 4 asks
    // for RangeInt(2, 5). A plain addition would overflow if max were the largest int. When max is
    // not above min, nothing is drawn and min is the value.
    return min < max ? Utils::RandomUtils::RangeInt(min, Utils::MathUtils::SafeAddIntValue(max, 1)) : min;
}

bool LootSubEntryValueDescription::IsIdenticalToReward(const LootReward* reward) const {
    const auto* value = As<LootValueReward>(reward);
    // For a range of 2 to 4 only an amount of 2 matches, though a roll may give 3 or 4. The kind
    // of value is not looked at here; the coin and cash classes add that in their overrides.
    return value && value->amount == min;
}

std::string LootSubEntryValueDescription::RangeDisplay(const std::string& label) const {
    // With the label "coins", a range of 2 to 4 and weight 1, this reads "coins: 2-4 / weight: 1".
    return label + ": " + std::to_string(min) + "-" + std::to_string(max) + " / " +
           LootSubEntryDescription::GetLootDiffToolDisplay();
}

Ptr<LootReward> LootSubEntryCoinDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootCoinReward>(amount);
}

bool LootSubEntryCoinDescription::IsIdenticalToReward(const LootReward* reward) const {
    return RewardTypeEquals(reward) && LootSubEntryValueDescription::IsIdenticalToReward(reward);
}

bool LootSubEntryCoinDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootCoinReward>(reward) != nullptr;
}

Ptr<LootReward> LootSubEntryExpDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootExpReward>(amount);
}

bool LootSubEntryExpDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootExpReward>(reward) != nullptr;
}

Ptr<LootReward> LootSubEntryBondExpDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootBondExpReward>(amount);
}

bool LootSubEntryBondExpDescription::RewardTypeEquals(const LootReward* reward) const {
    // An exact type match, so a reward of a class derived from LootBondExpReward is refused, where
    // As would accept it. The null test must come first, because typeid throws on a dereferenced
    // null pointer.
    return reward && typeid(*reward) == typeid(LootBondExpReward);
}

Ptr<LootReward> LootSubEntrySocialExpDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootSocialExpReward>(amount);
}

bool LootSubEntrySocialExpDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootSocialExpReward>(reward) != nullptr;
}

Ptr<LootReward> LootSubEntryPromoCashDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootPromoCashReward>(amount);
}

bool LootSubEntryPromoCashDescription::IsIdenticalToReward(const LootReward* reward) const {
    // Narrower than RewardTypeEquals: the reward must be promo cash, not just cash.
    return As<LootPromoCashReward>(reward) && LootSubEntryValueDescription::IsIdenticalToReward(reward);
}

bool LootSubEntryPromoCashDescription::RewardTypeEquals(const LootReward* reward) const {
    // Tests for the common cash class, so promo and paid entries answer alike for the same reward.
    return As<LootCashReward>(reward) != nullptr;
}

Ptr<LootReward> LootSubEntryPaidCashDescription::CreateLootRewardWithAmount(int amount) const {
    return Make<LootPaidCashReward>(amount);
}

bool LootSubEntryPaidCashDescription::IsIdenticalToReward(const LootReward* reward) const {
    // Tells paid cash from promo cash before the amounts are compared, since equal amounts of the
    // two are not the same reward.
    return As<LootPaidCashReward>(reward) && LootSubEntryValueDescription::IsIdenticalToReward(reward);
}

bool LootSubEntryPaidCashDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootCashReward>(reward) != nullptr;
}
