#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"

#include "engine/base/TimeSpan.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/GuildEventNodes.h"

namespace {

double SecondsSince(DateTime time) {
    return (NowUtc() - time).TotalSeconds();
}

}  // namespace

void GuildEventLeaderboardGroupCache::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildGroupEvent.UnsubscribeAll(this);
    }
}

bool GuildEventLeaderboardGroupCache::CanRefresh() const {
    if (isRefreshing) {
        return true;
    }
    const GuildManager* guilds = GuildManager::Instance();
    const GuildEventManager* events = GuildEventManager::Instance();
    if (!guilds || !guilds->IsPlayerInGuild() || !events || !events->IsPlayerGuildEligibleForLeaderboard()) {
        return false;
    }
    return SecondsSince(lastRefreshTime) >= ServerSettings().pollGuildGroupDuration;
}

void GuildEventLeaderboardGroupCache::Refresh() {
    if (isRefreshing || !CanRefresh()) {
        return;
    }
    lastRefreshTime = NowUtc();
    isRefreshing = true;
    GuildManager* guilds = GuildManager::Instance();
    guilds->getGuildGroupEvent.Subscribe(this, &GuildEventLeaderboardGroupCache::OnGuildGroup);
    guilds->GetGuildGroup();
}

void GuildEventLeaderboardGroupCache::OnGuildGroup(GuildGroupResponseNode* answer) {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildGroupEvent.UnsubscribeAll(this);
    }
    isRefreshing = false;
    guildsResponseNode = answer;
    GuildEventManager::SetGuildGroupId(answer && answer->guildGroupId ? *answer->guildGroupId : "");
    RefreshedEvent.Fire();
}

void GuildEventLeaderboardGroupCache::Reset() {
    guildsResponseNode = nullptr;
    lastRefreshTime = DateTime::Min();
}

int GuildEventLeaderboardGroupCache::GetPlayerGuildRank() const {
    const GuildManager* guilds = GuildManager::Instance();
    if (!guildsResponseNode || guildsResponseNode->error || !guilds || !guilds->PlayerGuild()) {
        return 0;
    }
    const std::string& own = guilds->PlayerGuild()->guildId;
    int rank = 0;
    for (const GuildSummaryNode* guild : guildsResponseNode->guilds) {
        ++rank;
        if (guild && guild->id && *guild->id == own) {
            return rank;
        }
    }
    return 0;
}

int GuildEventLeaderboardGroupCache::GetGuildCount() const {
    return guildsResponseNode ? static_cast<int>(guildsResponseNode->guilds.size()) : 0;
}

std::optional<std::vector<Ptr<GuildSummary>>> GuildEventLeaderboardGroupCache::CreateGuilds() const {
    if (!guildsResponseNode) {
        return std::nullopt;
    }
    return GuildSummary::CreateGuildListFromGuildNodes(guildsResponseNode->guilds);
}

void GuildEventTopGuildsCache::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildEventTopGuildsEvent.UnsubscribeAll(this);
    }
}

bool GuildEventTopGuildsCache::CanRefresh() const {
    return isRefreshing || SecondsSince(lastRefreshTime) >= ServerSettings().pollGuildEventTopGuildsDuration;
}

void GuildEventTopGuildsCache::Refresh() {
    if (isRefreshing || !CanRefresh()) {
        return;
    }
    GuildManager* guilds = GuildManager::Instance();
    const GuildEventManager* events = GuildEventManager::Instance();
    DateTime startTime;
    GuildEventDescription* event = events ? events->GetTopGuildsEventDescription(startTime) : nullptr;
    if (!guilds || !event) {
        return;
    }
    lastRefreshTime = NowUtc();
    isRefreshing = true;
    guilds->getGuildEventTopGuildsEvent.Subscribe(this, &GuildEventTopGuildsCache::OnTopGuilds);
    guilds->GetGuildEventTopGuilds(event->id, startTime);
}

void GuildEventTopGuildsCache::OnTopGuilds(GuildEventTopGuildsResponseNode* answer) {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildEventTopGuildsEvent.UnsubscribeAll(this);
    }
    isRefreshing = false;
    topGuildsResponseNode = answer;
    RefreshedEvent.Fire();
}

void GuildEventTopGuildsCache::Reset() {
    topGuildsResponseNode = nullptr;
    lastRefreshTime = DateTime::Min();
}

std::optional<std::vector<Ptr<TopGuildNode>>> GuildEventTopGuildsCache::CreateTopGuilds() const {
    if (!topGuildsResponseNode) {
        return std::nullopt;
    }
    return std::vector<Ptr<TopGuildNode>>(topGuildsResponseNode->guilds.begin(), topGuildsResponseNode->guilds.end());
}
