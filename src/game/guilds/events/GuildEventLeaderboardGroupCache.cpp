/*
 * Asks the server for the club's own group and for the top clubs, and reads ranks, counts and
 * lists out of the last answer. In both caches SendRequest subscribes to a GuildManager event and
 * sends the request; the handler then unsubscribes and passes the answer to OnAnswer. The readers
 * work on LastAnswer() and send nothing themselves. The group handler also stores the group's id
 * through GuildEventManager, where it outlives this cache.
 */
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"

#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/GuildEventNodes.h"

namespace {

// Without a manager startTime is left unwritten, so the pointer has to be tested before the date
// is used.
const GuildEventDescription* TopGuildsEvent(DateTime& startTime) {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events ? events->GetTopGuildsEventDescription(startTime) : nullptr;
}

}  // namespace

void GuildEventLeaderboardGroupCache::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildGroupEvent.UnsubscribeAll(this);
    }
}

bool GuildEventLeaderboardGroupCache::IsPlayerEligible() const {
    const GuildManager* guilds = GuildManager::Instance();
    const GuildEventManager* events = GuildEventManager::Instance();
    return guilds && guilds->IsPlayerInGuild() && events && events->IsPlayerGuildEligibleForLeaderboard();
}

int GuildEventLeaderboardGroupCache::PollSeconds() const {
    return ServerSettings().pollGuildGroupDuration;
}

void GuildEventLeaderboardGroupCache::SendRequest() {
    GuildManager* guilds = GuildManager::Instance();
    // Subscribing comes before the request, so an answer cannot arrive unheard.
    guilds->getGuildGroupEvent.Subscribe(this, &GuildEventLeaderboardGroupCache::OnGuildGroup);
    guilds->GetGuildGroup();
}

void GuildEventLeaderboardGroupCache::OnGuildGroup(GuildGroupResponseNode* answer) {
    // Each SendRequest subscribes anew, so a subscription ends with the answer it was made for.
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildGroupEvent.UnsubscribeAll(this);
    }
    // A null answer or one without a group id passes an empty text, which deletes the stored id.
    // This is done before OnAnswer, so whatever that sets off already finds the new id.
    GuildEventManager::SetGuildGroupId(answer && answer->guildGroupId ? *answer->guildGroupId : "");
    OnAnswer(answer);
}

GuildGroupResponseNode* GuildEventLeaderboardGroupCache::GuildsResponseNode() const {
    return As<GuildGroupResponseNode>(LastAnswer());
}

int GuildEventLeaderboardGroupCache::GetPlayerGuildRank() const {
    const GuildGroupResponseNode* answer = GuildsResponseNode();
    const GuildManager* guilds = GuildManager::Instance();
    if (!answer || answer->error || !guilds || !guilds->PlayerGuild()) {
        return 0;
    }
    const std::string& own = guilds->PlayerGuild()->guildId;
    int rank = 0;
    for (const GuildSummaryNode* guild : answer->guilds) {
        // Counted before the entry is tested, so a null entry or one without an id still takes a
        // place: in the list {other, null, own} the club's rank is 3.
        ++rank;
        if (guild && guild->id && *guild->id == own) {
            return rank;
        }
    }
    return 0;
}

int GuildEventLeaderboardGroupCache::GetGuildCount() const {
    const GuildGroupResponseNode* answer = GuildsResponseNode();
    // Counts the same entries as the rank does, null ones included, so a rank never exceeds this
    // count.
    return answer ? static_cast<int>(answer->guilds.size()) : 0;
}

std::optional<std::vector<Ptr<GuildSummary>>> GuildEventLeaderboardGroupCache::CreateGuilds() const {
    const GuildGroupResponseNode* answer = GuildsResponseNode();
    if (!answer) {
        return std::nullopt;
    }
    return GuildSummary::CreateGuildListFromGuildNodes(answer->guilds);
}

void GuildEventTopGuildsCache::OnDestroyed() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildEventTopGuildsEvent.UnsubscribeAll(this);
    }
}

bool GuildEventTopGuildsCache::IsPlayerEligible() const {
    DateTime startTime;
    return GuildManager::Instance() && TopGuildsEvent(startTime);
}

int GuildEventTopGuildsCache::PollSeconds() const {
    return ServerSettings().pollGuildEventTopGuildsDuration;
}

void GuildEventTopGuildsCache::SendRequest() {
    DateTime startTime;
    // Relies on IsPlayerEligible having found both the manager and an event, as both are used here
    // without another test.
    const GuildEventDescription* event = TopGuildsEvent(startTime);
    GuildManager* guilds = GuildManager::Instance();
    guilds->getGuildEventTopGuildsEvent.Subscribe(this, &GuildEventTopGuildsCache::OnTopGuilds);
    guilds->GetGuildEventTopGuilds(event->id, startTime);
}

void GuildEventTopGuildsCache::OnTopGuilds(GuildEventTopGuildsResponseNode* answer) {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getGuildEventTopGuildsEvent.UnsubscribeAll(this);
    }
    OnAnswer(answer);
}

std::optional<std::vector<Ptr<TopGuildNode>>> GuildEventTopGuildsCache::CreateTopGuilds() const {
    const auto* answer = As<GuildEventTopGuildsResponseNode>(LastAnswer());
    if (!answer) {
        return std::nullopt;
    }
    return std::vector<Ptr<TopGuildNode>>(answer->guilds.begin(), answer->guilds.end());
}
