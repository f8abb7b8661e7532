/*
 * Gathers the player's friends from the social network, the current platform and the guild, and
 * decides when their records must be fetched again. Ids come from the platform managers, the guild
 * and the bookmarks, while the records come from the user manager's cache. Load events of the
 * platforms and the guild lead to CheckFriendsReady, which fires FriendsReadyEvent when nothing is
 * loading. TryGetFriendsInfo sends a request only if ShouldGetFriendsInfo finds a reason. A
 * manager that does not exist counts as having no friends and nothing to load.
 */
#include "game/social/friends/FriendManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/base/PerRun.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/GooglePlayGameServicesSocialPlatformManager.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"

namespace {

using Ids = FriendManager::Ids;
using Players = FriendManager::Players;

// Null without a user manager; callers treat that as an empty cache.
const PlayerInfoCache* FindCache() {
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache() : nullptr;
}

// Keeps the order and the first occurrence: a, b with b, c appended becomes a, b, c.
void AppendNew(Ids& ids, const Ids& more) {
    for (const std::string& id : more) {
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    }
}

void AppendNew(Players& players, const Players& more) {
    for (const Ptr<FriendNode>& player : more) {
        // Nodes are compared by address, not by user id, so a player counts as a duplicate only
        // when both lists hold the same node object.
        if (std::ranges::find(players, player.Get(), &Ptr<FriendNode>::Get) == players.end()) {
            players.push_back(player);
        }
    }
}

SocialPlatformManager* SocialNetworkManager() {
    const MainController* controller = MainController::Instance();
    return controller ? controller->GetFacebookSocialPlatformManager() : nullptr;
}

SocialPlatformManager* PlatformManager() {
    return SocialPlatformManager::Default();
}

/// The platform whose ids the server keeps for the platform's friends, if the current one is such.
std::optional<SocialIdKind> PlatformIdKind() {
    // The kind follows from the manager's actual type. No value means that the server keeps no
    // separate ids for this platform, and callers then leave platform friends out.
    SocialPlatformManager* platform = PlatformManager();
    if (As<GooglePlayGameServicesSocialPlatformManager>(platform)) {
        return SocialIdKind::Google;
    }
    if (As<GameCenterSocialPlatformManager>(platform)) {
        return SocialIdKind::GameCenter;
    }
    return std::nullopt;
}

Players FriendNodesOf(const SocialPlatformManager* manager) {
    const PlayerInfoCache* cache = FindCache();
    return manager && cache ? cache->GetFriends(*manager->localGameUser) : Players();
}

Ids FriendIdsOf(const SocialPlatformManager* manager) {
    return manager ? manager->GetFriendIds() : Ids();
}

Players GetSocialNetworkFriendNodes() {
    return FriendNodesOf(SocialNetworkManager());
}

Players GetPlatformFriendNodes() {
    return FriendNodesOf(PlatformManager());
}

}  // namespace

// Go through this call each time instead of keeping the reference, because it is also what
// subscribes to a new world's guild manager.
FriendManager& FriendManager::Instance() {
    FriendManager& manager = PerRun<FriendManager>();
    manager.ListenToGuild();
    return manager;
}

// The guild manager comes with each world, and is heard from the first time that the friends are asked for after it.
void FriendManager::ListenToGuild() {
    GuildManager* guilds = GuildManager::Instance();
    // The comparison prevents a second subscription to the same manager, which would run the check
    // twice for each answer.
    if (guilds && guilds != heardGuildManager.Get()) {
        heardGuildManager = guilds;
        // The error argument is ignored: a failed answer also ends the wait, so readiness is
        // checked all the same.
        guilds->getPlayerGuildInfoEvent.Subscribe(lifeline, [this](ServerErrorNode*) { CheckFriendsReady(); });
    }
}

FriendManager::FriendManager() {
    // Only managers that exist when this object is first created are subscribed to.
    for (SocialPlatformManager* manager : {SocialNetworkManager(), PlatformManager()}) {
        if (manager) {
            manager->friendsLoadedEvent.Subscribe(lifeline, [this](bool) { CheckFriendsReady(); });
        }
    }
}

// All sources must be idle. If the social network is done but the guild's info is still being
// fetched, the friends are not ready.
bool FriendManager::IsFriendsReady() const {
    const GuildManager* guilds = GuildManager::Instance();
    return std::ranges::none_of(
               std::array{SocialNetworkManager(), PlatformManager()},
               [](const SocialPlatformManager* manager) { return manager && manager->isFriendsLoading; }) &&
           !(guilds && guilds->IsGettingPlayerGuildInfo());
}

std::optional<std::string> FriendManager::GetPlatformId(const LocalPlayer* localPlayer) const {
    const SocialPlatformManager* platform = PlatformManager();
    if (!localPlayer || !platform) {
        return std::nullopt;
    }
    switch (PlatformIdKind().value_or(SocialIdKind::Facebook)) {
        case SocialIdKind::Google:
            return localPlayer->googleId;
        case SocialIdKind::GameCenter:
            return localPlayer->gameCenterId;
        case SocialIdKind::Facebook:
            break;
    }
    // The null platform has no id field on the player, so its local user's own id is used.
    if (As<NullSocialPlatformManager>(platform)) {
        return platform->localGameUser->uid;
    }
    return std::nullopt;
}

void FriendManager::SetPlatformId(LocalPlayer* localPlayer, const std::string& value) const {
    if (!localPlayer) {
        return;
    }
    // On a platform without a kind the value is dropped, since the player has no field for it.
    if (const std::optional<SocialIdKind> kind = PlatformIdKind()) {
        (*kind == SocialIdKind::Google ? localPlayer->googleId : localPlayer->gameCenterId) = value;
    }
}

FriendNode* FriendManager::GetPlaformFriend(const GameUser& gameUser) const {
    const PlayerInfoCache* cache = FindCache();
    const std::optional<SocialIdKind> kind = PlatformIdKind();
    return cache && kind ? cache->GetPlayer(*kind, gameUser) : nullptr;
}

// Called after each load, so the event may fire more than once in a run and listeners must cope
// with repeats.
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
    // The player is a member of his own guild, but not his own friend. Without a local player this
    // removes empty ids, as the next line does in any case.
    std::erase(ids, player ? player->userId : std::string());
    std::erase(ids, std::string());
    return ids;
}

Ids FriendManager::GetBookmarkedIds() const {
    const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem();
    return relationships ? relationships->GetNonNpcRelationshipIds() : Ids();
}

// Bookmarked players are refreshed together with guild members although a bookmark alone does not
// make a friend: IsFriend and GetFriendUserIds leave bookmarks out. A bookmarked guild member
// appears once.
Ids FriendManager::GetUserIdsToRefresh() const {
    Ids ids = GetGuildPlayerIds();
    AppendNew(ids, GetBookmarkedIds());
    return ids;
}

Ids FriendManager::GetFriendUserIds() const {
    Ids ids;
    for (const Players& players : {GetSocialNetworkFriendNodes(), GetPlatformFriendNodes()}) {
        for (const FriendNode* player : players) {
            // Duplicates are dropped by id here, so someone who is a friend on both networks and
            // in the guild is listed once, at his first place.
            AppendNew(ids, {player->userId.value_or("")});
        }
    }
    AppendNew(ids, GetGuildPlayerIds());
    return ids;
}

Players FriendManager::GetFriendNodes() const {
    // The order of the result is social network, then platform, then guild.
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
    // A reload since the friend bar's answer may have left the player without the strangers that it offered.
    const UserManager* users = UserManager::Instance();
    if (relationships && cache) {
        // The stored strangers win whenever there are any. The user manager's list is used only if
        // the stored one is empty and the manager exists, which also guards the call on the next
        // line.
        const bool isKept = !relationships->randomFriendIds.empty() || !users;
        AppendNew(players, cache->GetPlayers(isKept ? relationships->randomFriendIds : users->RandomFriendIds()));
    }
    return players;
}

bool FriendManager::IsGuildFriend(const std::string& userId) const {
    const Ids guild = GetGuildPlayerIds();
    return std::ranges::find(guild, userId) != guild.end();
}

bool FriendManager::IsFacebookFriend(const std::string& userId) const {
    const Players friends = GetSocialNetworkFriendNodes();
    // A record without a user id matches nothing, not even an empty id.
    return std::ranges::any_of(friends, [&](const FriendNode* player) { return player->userId == userId; });
}

bool FriendManager::IsPlatformFriend(const std::string& userId) const {
    const Players friends = GetPlatformFriendNodes();
    return std::ranges::any_of(friends, [&](const FriendNode* player) { return player->userId == userId; });
}

bool FriendManager::IsFriend(const std::string& userId) const {
    return IsGuildFriend(userId) || IsFacebookFriend(userId) || IsPlatformFriend(userId);
}

// Collects the current ids and leaves the decision to the overload, which TryGetFriendsInfo calls
// with lists it has already gathered.
bool FriendManager::ShouldGetFriendsInfo() const {
    return ShouldGetFriendsInfo(GetUserIdsToRefresh(), FriendIdsOf(SocialNetworkManager()),
                                FriendIdsOf(PlatformManager()));
}

bool FriendManager::ShouldGetFriendsInfo(const Ids& userIds, const Ids& facebookFriendIds,
                                         const Ids& platformFriendIds) const {
    const UserManager* users = UserManager::Instance();
    if (!users) {
        return false;
    }
    // Comes before the test for empty lists, so the first request goes out even for a player
    // without any friends.
    if (users->IsFirstRequest()) {
        return true;
    }
    if (userIds.empty() && facebookFriendIds.empty() && platformFriendIds.empty()) {
        return false;
    }
    const PlayerInfoCache& cache = *users->GetPlayerInfoCache();
    // One moment serves all the checks, so that every list is judged against the same time.
    const DateTime now = NowUtc();
    if (cache.HasInvalidatedUserIds(userIds, now) || cache.HasInvalidatedFacebookIds(facebookFriendIds, now)) {
        return true;
    }
    const std::optional<SocialIdKind> platformKind = PlatformIdKind();
    // Platform ids count only where a kind is known. Elsewhere, stale platform friends alone do
    // not cause a request.
    return platformKind && cache.HasInvalidatedIds(*platformKind, platformFriendIds, now);
}

// On true, request points at what was sent and the callback has been handed on. On false, request
// is null and the callback is never called, so the caller must not wait for it.
bool FriendManager::TryGetFriendsInfo(FriendsCallback callback, ServerRequest*& request) {
    request = nullptr;
    const Ids guildIds = GetGuildPlayerIds();
    const Ids bookmarkedIds = GetBookmarkedIds();
    const Ids facebookIds = FriendIdsOf(SocialNetworkManager());
    const Ids platformIds = FriendIdsOf(PlatformManager());
    // The check takes guild and bookmarked ids as one merged list, while the request below sends
    // them separately.
    if (!ShouldGetFriendsInfo(GetUserIdsToRefresh(), facebookIds, platformIds)) {
        return false;
    }
    // The market fetches its friends' sales again with the new friends.
    if (TradingManager* market = TradingManager::Instance()) {
        market->ForceTradingDataAppointmentSkip();
    }
    // Under another platform the server is told of no platform friends.
    const std::optional<SocialIdKind> platformKind = PlatformIdKind();
    // At most one of the two lists is filled: under Google Play the platform's ids go into
    // googleIds and appleIds stays empty.
    const Ids googleIds = platformKind == SocialIdKind::Google ? platformIds : Ids();
    const Ids appleIds = platformKind == SocialIdKind::GameCenter ? platformIds : Ids();
    // The user manager exists at this point, since ShouldGetFriendsInfo returns false without one.
    request = UserManager::Instance()->GetFriendBarInfo(std::move(callback), bookmarkedIds, guildIds, facebookIds,
                                                        googleIds, appleIds);
    return true;
}
