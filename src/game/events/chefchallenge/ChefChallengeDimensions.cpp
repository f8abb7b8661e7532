/*
 * Reports the chef challenge to analytics, both as parameters added to a single event and as
 * custom dimensions. The dimensions find the local player's item through `ActiveItem` and yield
 * nothing between challenges. Rank comes from the cached leaderboard, so it depends on standings
 * having arrived, and for that reason its dimension has a `HasValue` of its own.
 */
#include "game/events/chefchallenge/ChefChallengeDimensions.h"

#include <fmt/format.h>

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"

// Pads month and day with zeros: 7 March 2024 gives "CC.2024.03.07".
std::string FormatChefChallengeDateToAnalyticsId(DateTime date) {
    return fmt::format("CC.{:04}.{:02}.{:02}", date.Year(), date.Month(), date.Day());
}

namespace AnalyticsEventUtils {

void AddChefChallengeParameters(AnalyticsEvent& event, LocalPlayer* player, std::optional<DateTime> startTime) {
    const ChefChallengeItem* item = player ? player->GetChefChallengeItem() : nullptr;
    if (!item) {
        return;
    }
    // Levels start at 1, so one less is the number of milestones already passed: 0 on level 1, 3
    // on level 4.
    event.AddParam(AnalyticsEventParameter::Extra_Param_2, item->Level() - 1);
    // ChefChallengeItem::End sets the item's start back to the epoch, so an event about a
    // challenge that has ended needs `startTime` passed in to carry the right id.
    event.AddParam(AnalyticsEventParameter::_Number_or_ID,
                   FormatChefChallengeDateToAnalyticsId(startTime.value_or(item->StartTime())));
    event.AddParam(AnalyticsEventParameter::Extra_Param_1, GetCachedChefChallengeLeaderboardRank(player));
}

}  // namespace AnalyticsEventUtils

ChefChallengeItem* ChefChallengeCustomDimensionDescription::ActiveItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    ChefChallengeItem* item = player ? player->FindItemWithType<ChefChallengeItem>() : nullptr;
    return item && item->IsActive(NowUtc()) ? item : nullptr;
}

OptionalText ChefChallengeHeatPointsCustomDimensionDescription::GetValue() const {
    const ChefChallengeItem* item = ActiveItem();
    return item ? OptionalText(std::to_string(item->GetCumulativeHeatPoints())) : std::nullopt;
}

OptionalText ChefChallengeIdCustomDimensionDescription::GetValue() const {
    const ChefChallengeItem* item = ActiveItem();
    return item ? OptionalText(FormatChefChallengeDateToAnalyticsId(item->StartTime())) : std::nullopt;
}

OptionalText ChefChallengeMilestoneCustomDimensionDescription::GetValue() const {
    const ChefChallengeItem* item = ActiveItem();
    return item ? OptionalText(std::to_string(item->Level() - 1)) : std::nullopt;
}

OptionalText ChefChallengeQualifyCustomDimensionDescription::GetValue() const {
    const ChefChallengeItem* item = ActiveItem();
    return item ? YesOrNo(item->IsEligibleForLeaderboard()) : std::nullopt;
}

// Separates "not known yet" from "known to be empty". Before a start there is no value; an
// unqualified player has one at once, without waiting for standings; a qualified player has one
// only when the cache holds a response.
bool ChefChallengeRankCustomDimensionDescription::HasValue() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const ChefChallengeItem* item = player ? player->FindItemWithType<ChefChallengeItem>() : nullptr;
    if (!item || !item->HasStarted()) {
        return false;
    }
    if (!item->IsEligibleForLeaderboard()) {
        return true;
    }
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    // The cast is unchecked, so the manager's `leaderboardCache` must be a
    // ChefChallengeLeaderboardCache or null.
    const ChefChallengeLeaderboardCache* cache =
        manager ? static_cast<ChefChallengeLeaderboardCache*>(manager->leaderboardCache) : nullptr;
    return cache && cache->Response();
}

OptionalText ChefChallengeRankCustomDimensionDescription::GetValue() const {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeLeaderboardCache* cache =
        manager ? static_cast<ChefChallengeLeaderboardCache*>(manager->leaderboardCache) : nullptr;
    // HasValue can be true while this still gives nothing, as for an unqualified player with no
    // cached scores, or for a challenge that has started but is past its end.
    if (!ActiveItem() || !cache || !cache->HasScores()) {
        return std::nullopt;
    }
    return std::to_string(cache->GetPlayerRank());
}

void RegisterChefChallengeDimensions() {
    XmlToTypeMappings::AddMapping<ChefChallengeHeatPointsCustomDimensionDescription>(
        "chefChallengeHeatPointsCustomDimension");
    XmlToTypeMappings::AddMapping<ChefChallengeIdCustomDimensionDescription>("chefChallengeIdCustomDimension");
    XmlToTypeMappings::AddMapping<ChefChallengeMilestoneCustomDimensionDescription>(
        "chefChallengeMilestoneCustomDimension");
    XmlToTypeMappings::AddMapping<ChefChallengeQualifyCustomDimensionDescription>(
        "chefChallengeQualifyCustomDimension");
    XmlToTypeMappings::AddMapping<ChefChallengeRankCustomDimensionDescription>("chefChallengeRankCustomDimension");
}
