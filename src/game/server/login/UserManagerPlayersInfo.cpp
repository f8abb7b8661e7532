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

/// The friend lists and the market offer them until the next answer.
void GiveRandomFriendIds(const std::vector<std::string>& randomFriendIds) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Without a local player or his relationship item, the ids are kept only in the manager's own
    // randomFriendIds.
    if (RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr) {
        relationships->randomFriendIds = randomFriendIds;
    }
}

}  // namespace

// The ids of one friend-bar question, used both for all that were asked for and for the stale part
// of them. GetFriendBarInfo fills it by position, and all five lists have the same type, so a
// changed order of fields would still compile and mix up the platforms.
struct UserManager::FriendBarIds {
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

UserManager::FriendBarIds UserManager::GetStaleIds(const FriendBarIds& ids) const {
    const PlayerInfoCache& cache = *playerInfoCache;
    // Taken once, so that all five lists are judged by the same moment.
    const DateTime now = NowUtc();
    return {.users = cache.GetInvalidatedUserIds(ids.users, now),
            .guildMembers = cache.GetInvalidatedUserIds(ids.guildMembers, now),
            .facebook = cache.GetInvalidatedFacebookIds(ids.facebook, now),
            .google = cache.GetInvalidatedGoogleIds(ids.google, now),
            .apple = cache.GetInvalidatedGameCenterIds(ids.apple, now)};
}

// Collects the cached players of all five lists, each player once and at his first place. If the
// users give A and B and the Facebook ids give B and C, the result is A, B, C. Players are
// compared as objects and not by id, so this relies on the cache giving the same object for a
// player whichever kind of id finds him.
Players UserManager::GetAllFriendNodes(const FriendBarIds& ids) const {
    const PlayerInfoCache& cache = *playerInfoCache;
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

ServerRequest* UserManager::GetFriendBarInfo(PlayersCallback callback, const Ids& userIds, const Ids& guildMemberIds,
                                             const Ids& facebookIds, const Ids& googleIds, const Ids& appleIds) {
    const FriendBarIds ids = {userIds, guildMemberIds, facebookIds, googleIds, appleIds};
    const FriendBarIds stale = GetStaleIds(ids);
    // The first request goes to the server even with nothing stale, because its answer also brings
    // the random friends.
    if (!isFirstRequest && stale.IsEmpty()) {
        // Here the callback runs before this method returns, so a caller must be ready for it
        // before it has the return value.
        FireOnGetPlayersInfoCallback(GetAllFriendNodes(ids), callback);
        return nullptr;
    }
    // The lists are captured by copy, since the answer comes after this method and the caller's
    // references are gone.
    const auto onAnswer = [this, ids, stale, callback = std::move(callback)](FriendBarInfoServerResponseNode* answer) {
        OnGetFriendBarInfo(answer, ids, stale, callback);
    };
    // Only the stale ids are sent. The callback still gets everybody in ids, the fresh ones from
    // the cache.
    return userService->GetFriendBarInfo(stale.users, stale.guildMembers, stale.facebook, stale.google, stale.apple,
                                         isFirstRequest, Bind(this, onAnswer));
}

void UserManager::OnGetFriendBarInfo(FriendBarInfoServerResponseNode* answer, const FriendBarIds& ids,
                                     const FriendBarIds& stale, const PlayersCallback& callback) {
    // A failed request counts as well: later ones no longer ask for new random friends, and go out
    // only for stale ids.
    isFirstRequest = false;
    if (answer) {
        randomFriendIds.assign(answer->randomFriendIds.begin(), answer->randomFriendIds.end());
        GiveRandomFriendIds(randomFriendIds);
        // The answer's players go in first, because the calls below pass the whole stale lists and
        // not just the ids that found nobody.
        UpdatePlayerInfoCache(&answer->friends);
        // Ids that the server knows no player for are not asked again until they are stale.
        playerInfoCache->RegisterEmptyFacebookIds(stale.facebook, NowUtc());
        playerInfoCache->RegisterEmptyGoogleIds(stale.google, NowUtc());
        playerInfoCache->RegisterEmptyGameCenterIds(stale.apple, NowUtc());
    }
    // After a failure this hands over whatever the cache still holds for the ids, so the callback
    // cannot tell the two cases apart.
    FireOnGetPlayersInfoCallback(GetAllFriendNodes(ids), callback);
}

ServerRequest* UserManager::GetFriendsFinderInfo(PlayersCallback callback, std::optional<SocialIdKind> platform,
                                                 const Ids& ids) {
    return GetCheckedFriendsFinderInfo(
        [callback = std::move(callback)](const Players& players, bool /*isFresh*/) { callback(players); }, platform,
        ids);
}

// Asks about one platform only. Unlike the friend bar's answers, these go to the callback alone
// and do not fire playerInfoUpdatedEvent.
ServerRequest* UserManager::GetCheckedFriendsFinderInfo(CheckedPlayersCallback callback,
                                                        std::optional<SocialIdKind> platform, const Ids& ids) {
    if (!platform) {
        // Nobody was looked up, so the empty list is marked as not fresh.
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
        OnGetFriendsFinderInfo(players, kind, ids, stale, callback);
    };
    // Puts the stale ids in the place of their own platform and leaves the other two empty. For
    // Google the service gets an empty list, the stale ids, and an empty list. It captures by
    // reference, which is allowed because it is used only before this method returns; onAnswer
    // outlives the method and so holds copies.
    const auto staleOf = [&](SocialIdKind wanted) { return wanted == kind ? stale : Ids(); };
    return userService->GetFriendsFinderInfo(staleOf(SocialIdKind::Facebook), staleOf(SocialIdKind::Google),
                                             staleOf(SocialIdKind::GameCenter), Bind(this, onAnswer));
}

void UserManager::OnGetFriendsFinderInfo(const Players* players, SocialIdKind kind, const Ids& ids, const Ids& stale,
                                         const CheckedPlayersCallback& callback) {
    // A failed request leaves the stale records as they were, and says so.
    if (players) {
        UpdatePlayerInfoCache(players);
        playerInfoCache->RegisterEmptyIds(kind, stale, NowUtc());
    }
    callback(playerInfoCache->GetPlayers(kind, ids), players != nullptr);
}

ServerRequest* UserManager::GetPlayersInfo(const Ids& userIds, PlayersCallback callback, bool forceUpdateAllIds) {
    // If a, b and c are wanted and only b is stale, only b is sent, but the callback gets all
    // three as far as the cache has them. Forcing sends fresh ids too, though an empty list still
    // sends nothing.
    const Ids wanted = forceUpdateAllIds ? userIds : playerInfoCache->GetInvalidatedUserIds(userIds, NowUtc());
    if (wanted.empty()) {
        // Null stands for no new records, as after a failed request: the cache is left alone and
        // answers as it is.
        OnGetPlayersInfo(nullptr, userIds, callback);
        return nullptr;
    }
    const auto onAnswer = [this, userIds, callback = std::move(callback)](const Players* players) {
        OnGetPlayersInfo(players, userIds, callback);
    };
    return userService->GetPlayersInfo(wanted, Bind(this, onAnswer));
}

void UserManager::OnGetPlayersInfo(const Players* players, const Ids& userIds, const PlayersCallback& callback) {
    UpdatePlayerInfoCache(players);
    FireOnGetPlayersInfoCallback(playerInfoCache->GetPlayers(userIds), callback);
}

// A search does not consult the cache first, but the players it finds are stored there.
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

// The callback comes before the event, and the event fires even when the cache alone has answered.
void UserManager::FireOnGetPlayersInfoCallback(const Players& players, const PlayersCallback& callback) {
    if (callback) {
        callback(players);
    }
    playerInfoUpdatedEvent.Fire(players);
}

void UserManager::OnPlayersFound(const Players* players, const SearchCallback& callback) {
    UpdatePlayerInfoCache(players);
    if (callback) {
        // The searcher gets the server's own list, or null for a failure; the event below cannot
        // carry null and gets an empty list instead.
        callback(players);
    }
    playerInfoUpdatedEvent.Fire(players ? *players : Players());
}
