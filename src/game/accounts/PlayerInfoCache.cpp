/*
 * Keeps the player records in one map by user id and one map for each social platform. Update
 * files a single shared element under each id the player has, so a lookup by any of them reaches
 * the same record, portrait and time. RegisterEmptyIds adds elements without a record to the
 * platform maps, which stops unknown ids from counting as invalidated until they age. The helpers
 * at the top work on whichever map they are given, and the public methods mostly pick the map.
 */
#include "game/accounts/PlayerInfoCache.h"

#include <algorithm>

#include "game/accounts/platforms/GameUser.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/FriendNodes.h"

namespace {

using Cache = OrderedMap<std::string, Ptr<PlayerInfoCacheElement>>;

PlayerInfoCacheElement* GetElementFromCache(const Cache& cache, const std::string& key) {
    const Ptr<PlayerInfoCacheElement>* element = cache.Find(key);
    return element ? element->Get() : nullptr;
}

// Null has two meanings here: the id is not in the map, or it is there as one without an account.
// Callers who must tell them apart need the element itself.
FriendNode* GetFromCache(const Cache& cache, const std::string& key) {
    const PlayerInfoCacheElement* element = GetElementFromCache(cache, key);
    return element ? element->friendNode.Get() : nullptr;
}

PlayerInfoCache::Players GetAllFromCache(const Cache& cache, const PlayerInfoCache::Ids& keys) {
    PlayerInfoCache::Players players;
    for (const std::string& key : keys) {
        if (FriendNode* player = GetFromCache(cache, key)) {
            players.emplace_back(player);
        }
    }
    return players;
}

// With a duration of 60 seconds, an entry stored at 100 is still good at 159 and invalidated at
// 160. Entries without an account age in the same way.
bool IsPlayerInvalidated(const Cache& cache, const std::string& key, DateTime now) {
    const PlayerInfoCacheElement* element = GetElementFromCache(cache, key);
    return !element || (now - element->lastUpdatedTime).TotalSeconds() >= ServerSettings().pollPlayersInfoDuration;
}

// The keys come by value, so the erasing works on a copy and the order of those left is kept.
PlayerInfoCache::Ids OnlyInvalidated(const Cache& cache, PlayerInfoCache::Ids keys, DateTime now) {
    std::erase_if(keys, [&](const std::string& key) { return !IsPlayerInvalidated(cache, key, now); });
    return keys;
}

// A player lacks the ids of platforms he never linked; he gets no entry there.
void StoreIfKeyed(Cache& cache, const OptionalText& key, PlayerInfoCacheElement* element) {
    if (key) {
        cache[*key] = element;
    }
}

}  // namespace

PlayerInfoCacheElement::PlayerInfoCacheElement(FriendNode* friendNode, DateTime lastUpdatedTime)
    : friendNode(friendNode), lastUpdatedTime(lastUpdatedTime) {}

FriendNode* PlayerInfoCache::GetPlayer(const std::string& userId) const {
    return GetFromCache(cacheByUserId, userId);
}

FriendNode* PlayerInfoCache::GetPlayer(SocialIdKind kind, const std::string& id) const {
    return GetFromCache(CacheOf(kind), id);
}

FriendNode* PlayerInfoCache::GetPlayer(SocialIdKind kind, const GameUser& user) const {
    return GetPlayer(kind, user.uid);
}

PlayerInfoCache::Players PlayerInfoCache::GetFriends(const LocalGameUser& user) const {
    Players players;
    for (const Ptr<GameUser>& friendUser : user.friends) {
        for (const SocialIdKind kind : {SocialIdKind::Facebook, SocialIdKind::Google, SocialIdKind::GameCenter}) {
            if (FriendNode* player = GetPlayer(kind, *friendUser)) {
                players.emplace_back(player);
                // One record for each friend: without the break, a friend found on two platforms
                // would be listed twice.
                break;
            }
        }
    }
    return players;
}

PlayerInfoCache::Ids PlayerInfoCache::GetFriendUserIds(const LocalGameUser& user) const {
    Ids ids;
    for (const Ptr<FriendNode>& player : GetFriends(user)) {
        // A record without a user id gives an empty string, so the result stays in step with
        // GetFriends, index by index.
        ids.push_back(player->userId.value_or(""));
    }
    return ids;
}

PlayerInfoCacheElement* PlayerInfoCache::GetPlayerInfoCacheElement(const std::string& userId) const {
    return GetElementFromCache(cacheByUserId, userId);
}

PlayerInfoCache::Players PlayerInfoCache::GetPlayers(const Ids& userIds) const {
    return GetAllFromCache(cacheByUserId, userIds);
}

PlayerInfoCache::Players PlayerInfoCache::GetPlayers(SocialIdKind kind, const Ids& ids) const {
    return GetAllFromCache(CacheOf(kind), ids);
}

PlayerInfoCache::Players PlayerInfoCache::GetAllPlayers() const {
    Players players;
    for (const auto& [userId, element] : cacheByUserId) {
        // Only Update writes to this map, and it stores real records, so no null is handed out
        // here.
        players.push_back(element->friendNode);
    }
    return players;
}

PlayerInfoCache::Ids PlayerInfoCache::GetInvalidatedUserIds(const Ids& userIds, DateTime now) const {
    return OnlyInvalidated(cacheByUserId, userIds, now);
}

PlayerInfoCache::Ids PlayerInfoCache::GetInvalidatedIds(SocialIdKind kind, const Ids& ids, DateTime now) const {
    return OnlyInvalidated(CacheOf(kind), ids, now);
}

bool PlayerInfoCache::HasInvalidatedUserIds(const Ids& userIds, DateTime now) const {
    return std::ranges::any_of(userIds,
                               [&](const std::string& id) { return IsPlayerInvalidated(cacheByUserId, id, now); });
}

bool PlayerInfoCache::HasInvalidatedIds(SocialIdKind kind, const Ids& ids, DateTime now) const {
    return std::ranges::any_of(ids, [&](const std::string& id) { return IsPlayerInvalidated(CacheOf(kind), id, now); });
}

void PlayerInfoCache::Update(const Players& friends, DateTime now) {
    for (const Ptr<FriendNode>& player : friends) {
        // A new element replaces the old one instead of changing it. The portrait kept in the old
        // element is therefore not carried over, and a platform id the player no longer has keeps
        // pointing to the old element.
        const auto element = Make<PlayerInfoCacheElement>(player, now);
        StoreIfKeyed(cacheByUserId, player->userId, element);
        StoreIfKeyed(CacheOf(SocialIdKind::Facebook), player->facebookId, element);
        StoreIfKeyed(CacheOf(SocialIdKind::Google), player->socialIdGoogle, element);
        StoreIfKeyed(CacheOf(SocialIdKind::GameCenter), player->socialIdGameCenter, element);
    }
}

void PlayerInfoCache::RegisterEmptyIds(SocialIdKind kind, const Ids& ids, DateTime now) {
    for (const std::string& id : ids) {
        // True for an unknown id and for one already noted as empty, which gets a fresh time. A
        // stored record stays, however old it is.
        if (!GetPlayer(kind, id)) {
            CacheOf(kind)[id] = Make<PlayerInfoCacheElement>(nullptr, now);
        }
    }
}
