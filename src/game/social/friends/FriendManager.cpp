#include "game/social/friends/FriendManager.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"

namespace {

using Ids = FriendManager::Ids;
using Players = FriendManager::Players;

const PlayerInfoCache* FindCache() {
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache() : nullptr;
}

void AppendNew(Ids& ids, const Ids& more) {
    for (const std::string& id : more) {
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
}

void AppendNew(Players& players, const Players& more) {
    for (const Ptr<FriendNode>& player : more) {
        if (std::ranges::find(players, player.Get(), &Ptr<FriendNode>::Get) == players.end()) {
            players.push_back(player);
        }
    }
}

// TODO(accounts): the friends of the social network's and of the platform's managers, which are read from their
// localGameUser through PlayerInfoCache::GetFriends, with their GetFriendIds for the friend bar's request.
Players GetSocialNetworkFriendNodes() {
    return {};
}

Players GetPlatformFriendNodes() {
    return {};
}

}  // namespace

FriendManager& FriendManager::Instance() {
    return PerRun<FriendManager>();
}

bool FriendManager::IsFriendsReady() const {
    // TODO(accounts): neither platform manager's isFriendsLoading.
    // TODO(guilds): nor the guild manager's isGettingPlayerGuildInfo; its event, and the platforms' friendsLoadedEvent,
    // call CheckFriendsReady.
    return true;
}

void FriendManager::CheckFriendsReady() {
    if (IsFriendsReady()) {
        FriendsReadyEvent.Fire();
    }
}

Ids FriendManager::GetGuildPlayerIds() const {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    if (!guild) {
        return {};
    }
    const LocalPlayer* player = MainController::GetLocalPlayer();
    Ids ids = guild->GetAllPlayerIds();
    std::erase(ids, player ? player->userId : std::string());
    std::erase(ids, std::string());
    return ids;
}

Ids FriendManager::GetBookmarkedIds() const {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    return relationships ? relationships->GetNonNpcRelationshipIds() : Ids();
}

Ids FriendManager::GetUserIdsToRefresh() const {
    Ids ids = GetGuildPlayerIds();
    AppendNew(ids, GetBookmarkedIds());
    return ids;
}

Ids FriendManager::GetFriendUserIds() const {
    Ids ids;
    for (const Players& players : {GetSocialNetworkFriendNodes(), GetPlatformFriendNodes()}) {
        for (const FriendNode* player : players) {
            AppendNew(ids, {player->userId.value_or("")});
        }
    }
    AppendNew(ids, GetGuildPlayerIds());
    return ids;
}

Players FriendManager::GetFriendNodes() const {
    Players players = GetSocialNetworkFriendNodes();
    AppendNew(players, GetPlatformFriendNodes());
    if (const PlayerInfoCache* cache = FindCache()) {
        AppendNew(players, cache->GetPlayers(GetGuildPlayerIds()));
    }
    return players;
}

Players FriendManager::GetFriendAndRandomPlayerNodes() const {
    Players players = GetFriendNodes();
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    const PlayerInfoCache* cache = FindCache();
    if (relationships && cache) {
        AppendNew(players, cache->GetPlayers(relationships->randomFriendIds));
    }
    return players;
}

bool FriendManager::IsGuildFriend(const std::string& userId) const {
    const Ids guild = GetGuildPlayerIds();
    return std::ranges::find(guild, userId) != guild.end();
}

bool FriendManager::IsFacebookFriend(const std::string& userId) const {
    const Players friends = GetSocialNetworkFriendNodes();
    return std::ranges::any_of(friends, [&](const FriendNode* player) { return player->userId == userId; });
}

bool FriendManager::IsPlatformFriend(const std::string& userId) const {
    const Players friends = GetPlatformFriendNodes();
    return std::ranges::any_of(friends, [&](const FriendNode* player) { return player->userId == userId; });
}

bool FriendManager::IsFriend(const std::string& userId) const {
    return IsGuildFriend(userId) || IsFacebookFriend(userId) || IsPlatformFriend(userId);
}

bool FriendManager::ShouldGetFriendsInfo() const {
    return ShouldGetFriendsInfo(GetUserIdsToRefresh(), {}, {});
}

bool FriendManager::ShouldGetFriendsInfo(const Ids& userIds, const Ids& facebookFriendIds,
                                         const Ids& platformFriendIds) const {
    const UserManager* users = UserManager::Instance();
    if (!users) {
        return false;
    }
    if (users->IsFirstRequest()) {
        return true;
    }
    if (userIds.empty() && facebookFriendIds.empty() && platformFriendIds.empty()) {
        return false;
    }
    const PlayerInfoCache& cache = *users->GetPlayerInfoCache();
    const DateTime now = NowUtc();
    // TODO(accounts): platformFriendIds by Google id under the platform game services, by Game Center id under Game
    // Center, and not at all under another platform.
    return !cache.GetInvalidatedUserIds(userIds, now).empty() ||
           !cache.GetInvalidatedIds(SocialIdKind::Facebook, facebookFriendIds, now).empty();
}

bool FriendManager::TryGetFriendsInfo(FriendsCallback callback, ServerRequest*& request) {
    request = nullptr;
    const Ids guildIds = GetGuildPlayerIds();
    const Ids bookmarkedIds = GetBookmarkedIds();
    if (!ShouldGetFriendsInfo(GetUserIdsToRefresh(), {}, {})) {
        return false;
    }
    // TODO(market): TradingManager::ForceTradingDataAppointmentSkip, so that the market fetches its friends' sales
    // again.
    request = UserManager::Instance()->GetFriendBarInfo(std::move(callback), bookmarkedIds, guildIds, {}, {}, {});
    return true;
}
