/*
 * Works out the texts of the club and club event dimensions, asking the managers and the local
 * player afresh at each call. A few helpers reduce a missing manager, club or running event to
 * null, and most getters turn that null into an empty value. The two requirements at the end share
 * one lookup of the joined dimension, which takes the live value or the stored one. The last
 * function ties the classes to the XML names by which the game data ask for them.
 */
#include "game/guilds/events/GuildEventDimensions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/GuildEventNodes.h"

namespace {

// Null without a guild manager as well as without a club, so a caller cannot tell the two apart
// from this result alone.
Guild* OwnGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds ? guilds->PlayerGuild() : nullptr;
}

/// Null while no event runs.
GuildEventItem* RunningEvent() {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events && events->IsGuildEventActive() ? events->activeGuildEventItem() : nullptr;
}

/// The group's cache, while the player's club is in the standings of the running event.
const GuildEventLeaderboardGroupCache* EligibleGroup() {
    // The club is tested before its eligibility. The callers still test the returned cache for
    // null.
    const GuildEventManager* events = GuildEventManager::Instance();
    if (!events || !OwnGuild() || !events->IsPlayerGuildEligibleForLeaderboard()) {
        return nullptr;
    }
    return events->leaderboardGroupCache();
}

// The wide parameter takes the int counts and ranks as well as the iterator difference of the
// player's place.
OptionalText Number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// Before the club's information arrives, a null club may only mean "not known yet"; the joined
// dimension would then already deny a membership that exists.
bool FoodClubCustomDimensionDescription::HasValue() const {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds && guilds->HasGotPlayerGuildInfo();
}

OptionalText FoodClubIdCustomDimensionDescription::GetValue() const {
    const Guild* guild = OwnGuild();
    // The explicit OptionalText gives both branches one type; a plain string and std::nullopt have
    // none in common.
    return guild ? OptionalText(guild->guildId) : std::nullopt;
}

OptionalText FoodClubNameCustomDimensionDescription::GetValue() const {
    const Guild* guild = OwnGuild();
    return guild ? OptionalText(guild->name) : std::nullopt;
}

OptionalText FoodClubJoinedCustomDimensionDescription::GetValue() const {
    // Having no club is an answer here, not a missing value, so this getter gives a text either
    // way.
    return YesOrNo(OwnGuild() != nullptr);
}

OptionalText FoodClubMemberCountCustomDimensionDescription::GetValue() const {
    const Guild* guild = OwnGuild();
    return guild ? Number(guild->size()) : std::nullopt;
}

OptionalText FoodClubQualifiedCustomDimensionDescription::GetValue() const {
    const GuildEventManager* events = GuildEventManager::Instance();
    // A running event implies that its manager exists, so `events` needs no null test of its own
    // below. Outside an event the value is empty rather than a "no".
    if (!OwnGuild() || !RunningEvent()) {
        return std::nullopt;
    }
    return YesOrNo(events->IsPlayerGuildEligibleForLeaderboard());
}

OptionalText FoodClubCompetitorsCustomDimensionDescription::GetValue() const {
    const GuildEventLeaderboardGroupCache* group = EligibleGroup();
    return group ? Number(group->GetGuildCount()) : std::nullopt;
}

OptionalText FoodClubRankCustomDimensionDescription::GetValue() const {
    const GuildEventLeaderboardGroupCache* group = EligibleGroup();
    // Zero stands both for no group and for a club without a place; ranks count from 1, so
    // anything lower gives no value.
    const int rank = group ? group->GetPlayerGuildRank() : 0;
    return rank > 0 ? Number(rank) : std::nullopt;
}

OptionalText FoodClubPlayerRankCustomDimensionDescription::GetValue() const {
    const Guild* guild = OwnGuild();
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!guild || !RunningEvent() || !cache || !player) {
        return std::nullopt;
    }
    const std::vector<std::string> ids = guild->GetAllPlayerIds();
    const PlayerInfoCache::Players members = cache->GetPlayers(ids);
    // A partial list would place the player too high: with 30 ids but only 28 records, someone in
    // fifth place could come out third. The rank is therefore withheld until every member is
    // found.
    if (members.size() < ids.size()) {
        return std::nullopt;
    }
    // The nodes are built by the leaderboard's own members panel, so the rank starts from the same
    // scores as that panel.
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores = GuildEventLeaderboardMembersPanel::CreateScoreNodes(members);
    GuildEventUtils::SortScores(scores);
    const auto own = std::ranges::find(scores, player->userId, &PlayerScoreSnapshotNode::id);
    // The iterator difference counts from zero, hence the 1: the top scorer has 0 + 1 = 1. A
    // player who is not among the scores gets no value.
    return own == scores.end() ? std::nullopt : Number(own - scores.begin() + 1);
}

OptionalText EventLevelCustomDimension::GetValue() const {
    const GuildEventItem* event = RunningEvent();
    return event ? OptionalText(event->GetCurrentMilestoneForAnalytics()) : std::nullopt;
}

OptionalText EventIdCustomDimension::GetValue() const {
    const GuildEventItem* event = RunningEvent();
    return event ? OptionalText(event->description->Name()) : std::nullopt;
}

OptionalText EventPointsCustomDimension::GetValue() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Unlike the level and id above, this does not ask for a running event: the points are
    // reported for as long as the player holds event data.
    return player && player->guildEventData ? Number(player->guildEventData->points) : std::nullopt;
}

OptionalText EventBadgeUnlockedCustomDimension::GetValue() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const Guild* guild = OwnGuild();
    // The eligibility check takes the club and the player by dereference, so both must exist
    // first. Anything missing gives an empty value, not a "no".
    if (!RunningEvent() || !guild || !player || !player->guildEventData) {
        return std::nullopt;
    }
    return YesOrNo(GuildEventUtils::IsPlayerEligibleForPrize(guild, *player));
}

namespace Requirements {
namespace {

/// None without the dimension in the game data.
std::optional<OptionalText> JoinedValue() {
    // Two optionals are nested: the outer one is empty when the dimension does not exist, the
    // inner one when it exists but holds no value. Both requirements below depend on that
    // difference.
    const auto* dimension =
        CustomDimensionDatabase::Instance().FindDescription<FoodClubJoinedCustomDimensionDescription>();
    if (!dimension) {
        return std::nullopt;
    }
    // Without the manager GetValue would see no club and deny the membership, so the stored value
    // is used unless both player and manager are there.
    return MainController::GetLocalPlayer() && GuildManager::Instance() ? dimension->GetValue()
                                                                        : dimension->LoadValue();
}

}  // namespace

bool FoodClubJoinedCustomDimensionRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const std::optional<OptionalText> value = JoinedValue();
    // An existing dimension with an empty value compares unequal to the text, which gives false
    // here.
    return value && *value == PersistedCustomDimensionDescription::kYes;
}

bool FoodClubNotJoinedCustomDimensionRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const std::optional<OptionalText> value = JoinedValue();
    // This is not the plain negation of the requirement above: without the dimension both are
    // false, while an empty inner value makes this one true.
    return value && *value != PersistedCustomDimensionDescription::kYes;
}

}  // namespace Requirements

// The name dimension gets no mapping here. Requirements go into the same table as dimensions, so
// the names must differ across both kinds.
void RegisterGuildEventDimensions() {
    XmlToTypeMappings::AddMapping<FoodClubIdCustomDimensionDescription>("foodClubId");
    XmlToTypeMappings::AddMapping<FoodClubJoinedCustomDimensionDescription>("foodClubJoinedCustomDimension");
    XmlToTypeMappings::AddMapping<FoodClubMemberCountCustomDimensionDescription>("foodClubMemberCountCustomDimension");
    XmlToTypeMappings::AddMapping<FoodClubCompetitorsCustomDimensionDescription>("foodClubCompetitorsCustomDimension");
    XmlToTypeMappings::AddMapping<FoodClubQualifiedCustomDimensionDescription>("foodClubQualifiedCustomDimension");
    XmlToTypeMappings::AddMapping<FoodClubRankCustomDimensionDescription>("foodClubRankCustomDimension");
    XmlToTypeMappings::AddMapping<FoodClubPlayerRankCustomDimensionDescription>("foodClubPlayerRankCustomDimension");
    XmlToTypeMappings::AddMapping<EventLevelCustomDimension>("eventLevelCustomDimension");
    XmlToTypeMappings::AddMapping<EventIdCustomDimension>("eventIdCustonDimension");
    XmlToTypeMappings::AddMapping<EventPointsCustomDimension>("eventPointsCustomDimension");
    XmlToTypeMappings::AddMapping<EventBadgeUnlockedCustomDimension>("eventBadgeUnlockedCustomDimension");
    XmlToTypeMappings::AddMapping<Requirements::FoodClubJoinedCustomDimensionRequirement>(
        "foodClubJoinedCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<Requirements::FoodClubNotJoinedCustomDimensionRequirement>(
        "foodClubNotJoinedCustomDimensionRequirement");
}
