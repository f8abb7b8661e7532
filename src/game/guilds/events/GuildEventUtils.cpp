/*
 * Holds the shared rules for who earns a club event's prize, how clubs and players are ranked,
 * what leaving a club would cost, and what analytics events say about it all. The prize rule has
 * one source, the count of orders left, which requirements and the leave warning both use through
 * the eligibility check. Nothing is stored here: results come from the arguments and the current
 * managers. Missing data mostly leads to a neutral answer, such as rank 0 or a parameter left out.
 */
#include "game/guilds/events/GuildEventUtils.h"

#include <algorithm>

#include "engine/base/EnumNames.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"

namespace GuildEventUtils {

int GetEligibleForPrizeOrdersLeft(const GuildSummary* guild, const LocalPlayer& player) {
    if (!guild) {
        // Any value above zero would do to keep a player without a club from being eligible.
        return 1;
    }
    const LeagueDescription* league = guild->leagueDescription();
    const int threshold = league ? league->prizeOrderThreshold : 0;
    const int orders = player.guildEventData ? player.guildEventData->orders : 0;
    // May be negative: a threshold of 5 with 3 orders served leaves 2, with 7 served it gives -2.
    // Callers that show the number must allow for that.
    return threshold - orders;
}

bool IsPlayerEligibleForPrize(const GuildSummary* guild, const LocalPlayer& player) {
    // Meeting the threshold exactly leaves 0 and is enough.
    return GetEligibleForPrizeOrdersLeft(guild, player) < 1;
}

// The rank is the place in the list, so it is right only if the snapshot lists its clubs best
// first; points are not compared here.
int GetPlayerGuildRank(const GuildGroupSnapshotResponseNode& snapshot) {
    if (!snapshot.guildId) {
        return 0;
    }
    int rank = 0;
    for (const GuildScoreSnapshotNode* guild : snapshot.guildScores) {
        // Counted before the entry is tested, so null entries and those without an id still take
        // up a place: the player's club after two such entries has rank 3.
        ++rank;
        if (guild && guild->id && *guild->id == *snapshot.guildId) {
            return rank;
        }
    }
    return 0;
}

int ComparePlayerScores(const PlayerScoreSnapshotNode& a, const PlayerScoreSnapshotNode& b) {
    // Points decide alone when they differ: 120 against 90 gives -1, which puts `a` first. Names
    // are looked up only for a tie.
    if (a.points != b.points) {
        return a.points > b.points ? -1 : 1;
    }
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    const FriendNode* infoA = cache && a.id ? cache->GetPlayer(*a.id) : nullptr;
    const FriendNode* infoB = cache && b.id ? cache->GetPlayer(*b.id) : nullptr;
    // Zero means no preference, not that the two are the same player.
    if (!infoA || !infoB) {
        return 0;
    }
    return FriendNodeExtensions::GetFullName(*infoA).compare(FriendNodeExtensions::GetFullName(*infoB));
}

void SortScores(std::vector<Ptr<PlayerScoreSnapshotNode>>& scores) {
    std::ranges::stable_sort(scores, [](const PlayerScoreSnapshotNode* a, const PlayerScoreSnapshotNode* b) {
        // Null entries go to the end: a set entry comes before a null one, and two nulls count as
        // equal. This also keeps the comparison below from dereferencing null.
        if (!a || !b) {
            return a && !b;
        }
        return ComparePlayerScores(*a, *b) < 0;
    });
}

// Describes an event from its snapshot, not from live state, so it also fits one that is over; the
// hours remaining are always sent as 0. The points are left out when no player is given or none of
// the rows carries the player's id.
void PopulateAnalyticsEvent(AnalyticsEvent& event, const GuildGroupSnapshotResponseNode& snapshot, int guildEventId,
                            const LocalPlayer* player) {
    using Param = AnalyticsEventParameter;
    const auto* description = DescriptionDatabase::FindDescription<GuildEventDescription>(guildEventId);
    event.AddParam(Param::guildEventName, description ? description->Name() : "");
    event.AddParam(Param::guildID, snapshot.guildId.value_or(""));
    event.AddParam(Param::guildEventRank, GetPlayerGuildRank(snapshot));
    event.AddParam(Param::hoursRemaining, 0);
    if (player) {
        for (const PlayerScoreSnapshotNode* score : snapshot.playerScores) {
            if (score && score->id && *score->id == player->userId) {
                event.AddParam(Param::guildEventPtsBalance, score->points);
            }
        }
    }
}

std::optional<std::string> LeaveWarningTextId() {
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildManager* guilds = GuildManager::Instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!events || !guilds || !player) {
        return std::nullopt;
    }
    // Tested before the waiting prizes, so a player who would lose both is warned only about the
    // running event.
    if (events->IsGuildEventActive() && IsPlayerEligibleForPrize(guilds->PlayerGuild(), *player)) {
        return "LoseEventBadge";
    }
    if (!player->FindAllItemsWithType<GuildEventPendingPrizeItem>().empty()) {
        return "LosePrize";
    }
    return std::nullopt;
}

// Adds up to three independent groups: the running event, the player's club and the club's rank. A
// missing source leaves out its own parameters and does not stop the others. The rank comes from
// the live leaderboard cache here, not from a snapshot.
void PopulateOrderAnalyticsEvent(AnalyticsEvent& event) {
    using Param = AnalyticsEventParameter;
    const GuildEventManager* events = GuildEventManager::Instance();
    GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    if (active) {
        const GuildEventDescription* description = active->guildEventDescription();
        event.AddParam(Param::guildEventName, description ? description->Name() : "");
        event.AddParam(Param::guildEventMilestoneReached, active->GetCurrentMilestoneForAnalytics());
        event.AddParam(Param::guildEventPtsBalance, active->Points());
    }
    const GuildManager* guilds = GuildManager::Instance();
    if (const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr) {
        event.AddParam(Param::guildEventGuildPtsBalance, guild->points);
        event.AddParam(Param::guildID, guild->guildId);
        event.AddParam(Param::guildName, guild->name);
        event.AddParam(Param::guildPlayStyle, EnumName(guild->playstyle));
        if (const LeagueDescription* league = guild->leagueDescription()) {
            event.AddParam(Param::leagueLevel, league->Name());
        }
    }
    if (const GuildEventLeaderboardGroupCache* cache = events ? events->leaderboardGroupCache() : nullptr) {
        event.AddParam(Param::guildEventRank, cache->GetPlayerGuildRank());
    }
}

}  // namespace GuildEventUtils
