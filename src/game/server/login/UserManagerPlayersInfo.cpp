// What is known of other players: from the cache where that is fresh, and otherwise from the server.

#include <algorithm>
#include <utility>

#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/login/UserService.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/RelationshipItem.h"

namespace {

using Ids = UserManager::Ids;
using Players = UserManager::Players;

/// Everybody whom the friend bar shows.
struct FriendBarIds {
    bool IsEmpty() const {
        return users.empty() && guildMembers.empty() && facebook.empty() && google.empty() && apple.empty();
    }

    Ids users;
    Ids guildMembers;
    Ids facebook;
    Ids google;
    /// Kept with those of Game Center.
    Ids apple;
};

FriendBarIds StaleIds(const PlayerInfoCache& cache, const FriendBarIds& ids) {
    const DateTime now = NowUtc();
    return {.users = cache.GetInvalidatedUserIds(ids.users, now),
            .guildMembers = cache.GetInvalidatedUserIds(ids.guildMembers, now),
            .facebook = cache.GetInvalidatedFacebookIds(ids.facebook, now),
            .google = cache.GetInvalidatedGoogleIds(ids.google, now),
            .apple = cache.GetInvalidatedGameCenterIds(ids.apple, now)};
}

Players GetAllFriendNodes(const PlayerInfoCache& cache, const FriendBarIds& ids) {
    Players all;
    for (const Players& group :
         {cache.GetPlayers(ids.users), cache.GetPlayers(ids.guildMembers), cache.GetPlayersByFacebookId(ids.facebook),
          cache.GetPlayersByGoogleId(ids.google), cache.GetPlayersByGameCenterId(ids.apple)}) {
        for (const Ptr<FriendNode>& player : group) {
            if (std::ranges::find(all, player.Get(), &Ptr<FriendNode>::Get) == all.end()) {
                all.push_back(player);
            }
        }
    }
    return all;
}

/// The friend lists and the market offer them until the next answer.
void GiveRandomFriendIds(const std::vector<std::string>& randomFriendIds) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr) {
        relationships->randomFriendIds = randomFriendIds;
    }
}

}  // namespace

ServerRequest* UserManager::GetFriendBarInfo(PlayersCallback callback, const Ids& userIds, const Ids& guildMemberIds,
                                             const Ids& facebookIds, const Ids& googleIds, const Ids& appleIds) {
    const FriendBarIds ids = {userIds, guildMemberIds, facebookIds, googleIds, appleIds};
    const FriendBarIds stale = StaleIds(*playerInfoCache, ids);
    if (!isFirstRequest && stale.IsEmpty()) {
        FireOnGetPlayersInfoCallback(GetAllFriendNodes(*playerInfoCache, ids), callback);
        return nullptr;
    }
    const auto onAnswer = [this, ids, stale, callback = std::move(callback)](FriendBarInfoServerResponseNode* answer) {
        isFirstRequest = false;
        if (answer) {
            randomFriendIds.assign(answer->randomFriendIds.begin(), answer->randomFriendIds.end());
            GiveRandomFriendIds(randomFriendIds);
            UpdatePlayerInfoCache(&answer->friends);
            playerInfoCache->RegisterEmptyFacebookIds(stale.facebook, NowUtc());
            playerInfoCache->RegisterEmptyGoogleIds(stale.google, NowUtc());
            playerInfoCache->RegisterEmptyGameCenterIds(stale.apple, NowUtc());
        }
        FireOnGetPlayersInfoCallback(GetAllFriendNodes(*playerInfoCache, ids), callback);
    };
    return userService->GetFriendBarInfo(stale.users, stale.guildMembers, stale.facebook, stale.google, stale.apple,
                                         isFirstRequest, Bind(this, onAnswer));
}

ServerRequest* UserManager::GetFriendsFinderInfo(PlayersCallback callback, std::optional<SocialIdKind> platform,
                                                 const Ids& ids) {
    return GetCheckedFriendsFinderInfo(
        [callback = std::move(callback)](const Players& players, bool /*isFresh*/) { callback(players); }, platform,
        ids);
}

ServerRequest* UserManager::GetCheckedFriendsFinderInfo(CheckedPlayersCallback callback,
                                                        std::optional<SocialIdKind> platform, const Ids& ids) {
    if (!platform) {
        callback({}, false);
        return nullptr;
    }
    const SocialIdKind kind = *platform;
    const Ids stale = playerInfoCache->GetInvalidatedIds(kind, ids, NowUtc());
    if (stale.empty()) {
        callback(playerInfoCache->GetPlayers(kind, ids), true);
        return nullptr;
    }
    const auto onAnswer = [this, kind, ids, stale, callback = std::move(callback)](const Players* players) {
        // A failed request leaves the stale records as they were, and says so.
        if (players) {
            UpdatePlayerInfoCache(players);
            playerInfoCache->RegisterEmptyIds(kind, stale, NowUtc());
        }
        callback(playerInfoCache->GetPlayers(kind, ids), players != nullptr);
    };
    const auto staleOf = [&](SocialIdKind wanted) { return wanted == kind ? stale : Ids(); };
    return userService->GetFriendsFinderInfo(staleOf(SocialIdKind::Facebook), staleOf(SocialIdKind::Google),
                                             staleOf(SocialIdKind::GameCenter), Bind(this, onAnswer));
}

ServerRequest* UserManager::GetPlayersInfo(const Ids& userIds, PlayersCallback callback, bool forceUpdateAllIds) {
    const Ids wanted = forceUpdateAllIds ? userIds : playerInfoCache->GetInvalidatedUserIds(userIds, NowUtc());
    const auto onAnswer = [this, userIds, callback = std::move(callback)](const Players* players) {
        UpdatePlayerInfoCache(players);
        FireOnGetPlayersInfoCallback(playerInfoCache->GetPlayers(userIds), callback);
    };
    if (wanted.empty()) {
        onAnswer(nullptr);
        return nullptr;
    }
    return userService->GetPlayersInfo(wanted, Bind(this, onAnswer));
}

ServerRequest* UserManager::GetRandomPlayersInfo(int amount, SearchCallback callback) {
    const auto onAnswer = [this, callback](const Players* players) { OnPlayersFound(players, callback); };
    return userService->GetRandomPlayersInfo(amount, Bind(this, onAnswer));
}

ServerRequest* UserManager::GetFriendCodePlayersInfo(const std::string& friendCode, SearchCallback callback) {
    const auto onAnswer = [this, callback](const Players* players) { OnPlayersFound(players, callback); };
    return userService->GetFriendCodePlayersInfo(friendCode, Bind(this, onAnswer));
}

void UserManager::UpdatePlayerInfoCache(const Players* players) {
    if (players) {
        playerInfoCache->Update(*players, NowUtc());
    }
}

void UserManager::FireOnGetPlayersInfoCallback(const Players& players, const PlayersCallback& callback) {
    if (callback) {
        callback(players);
    }
    playerInfoUpdatedEvent.Fire(players);
}

void UserManager::OnPlayersFound(const Players* players, const SearchCallback& callback) {
    UpdatePlayerInfoCache(players);
    if (callback) {
        callback(players);
    }
    playerInfoUpdatedEvent.Fire(players ? *players : Players());
}
