#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"

class FriendNode;
class GameUser;
class LocalGameUser;
class Texture;

/// The platforms by whose ids a player can be found.
enum class SocialIdKind { Facebook, Google, GameCenter };

/// One stored player, or one social id that is known to have no account.
class PlayerInfoCacheElement : public Managed {
public:
    PlayerInfoCacheElement(FriendNode* friendNode, DateTime lastUpdatedTime);

    /// Null for an id without an account.
    Ptr<FriendNode> friendNode;
    /// The portrait, once somebody has drawn it.
    Ptr<Texture> avatarImage;
    DateTime lastUpdatedTime;
};

/// What the server last said of other players, by user id and by social id. An id is invalidated when it is unknown,
/// or when its entry is as old as the server setting `pollPlayersInfoDuration`.
class PlayerInfoCache : public Managed {
    static constexpr SocialIdKind Facebook = SocialIdKind::Facebook;
    static constexpr SocialIdKind Google = SocialIdKind::Google;
    static constexpr SocialIdKind GameCenter = SocialIdKind::GameCenter;

public:
    using Ids = std::vector<std::string>;
    using Players = std::vector<Ptr<FriendNode>>;

    /// Null when there is none.
    FriendNode* GetPlayer(const std::string& userId) const;
    FriendNode* GetFacebookIdFriend(const std::string& facebookId) const { return GetPlayer(Facebook, facebookId); }
    FriendNode* GetGoogleIdFriend(const std::string& googleId) const { return GetPlayer(Google, googleId); }
    FriendNode* GetGameCenterIdFriend(const std::string& gameCenterId) const {
        return GetPlayer(GameCenter, gameCenterId);
    }
    PlayerInfoCacheElement* GetPlayerInfoCacheElement(const std::string& userId) const;
    /// By the platform user's id, in the map of that platform.
    FriendNode* GetFacebookFriend(const GameUser& user) const { return GetPlayer(Facebook, user); }
    FriendNode* GetGoogleFriend(const GameUser& user) const { return GetPlayer(Google, user); }
    FriendNode* GetGameCenterFriend(const GameUser& user) const { return GetPlayer(GameCenter, user); }
    /// The records of the user's platform friends, in their order: by social network id, else Google id, else Game
    /// Center id; friends without one are left out.
    Players GetFriends(const LocalGameUser& user) const;
    Ids GetFriendUserIds(const LocalGameUser& user) const;

    /// In the order of the ids, without those that have no record.
    Players GetPlayers(const Ids& userIds) const;
    Players GetPlayersByFacebookId(const Ids& ids) const { return GetPlayers(Facebook, ids); }
    Players GetPlayersByGoogleId(const Ids& ids) const { return GetPlayers(Google, ids); }
    Players GetPlayersByGameCenterId(const Ids& ids) const { return GetPlayers(GameCenter, ids); }
    Players GetAllPlayers() const;

    Ids GetInvalidatedUserIds(const Ids& userIds, DateTime now) const;
    Ids GetInvalidatedFacebookIds(const Ids& ids, DateTime now) const { return GetInvalidatedIds(Facebook, ids, now); }
    Ids GetInvalidatedGoogleIds(const Ids& ids, DateTime now) const { return GetInvalidatedIds(Google, ids, now); }
    Ids GetInvalidatedGameCenterIds(const Ids& ids, DateTime now) const {
        return GetInvalidatedIds(GameCenter, ids, now);
    }
    bool HasInvalidatedUserIds(const Ids& userIds, DateTime now) const;
    bool HasInvalidatedFacebookIds(const Ids& ids, DateTime now) const { return HasInvalidatedIds(Facebook, ids, now); }
    bool HasInvalidatedGoogleIds(const Ids& ids, DateTime now) const { return HasInvalidatedIds(Google, ids, now); }
    bool HasInvalidatedGameCenterIds(const Ids& ids, DateTime now) const {
        return HasInvalidatedIds(GameCenter, ids, now);
    }

    void Update(const Players& friends, DateTime now);
    /// Notes that the ids have no account, except those that have a record.
    void RegisterEmptyFacebookIds(const Ids& ids, DateTime now) { RegisterEmptyIds(Facebook, ids, now); }
    void RegisterEmptyGoogleIds(const Ids& ids, DateTime now) { RegisterEmptyIds(Google, ids, now); }
    void RegisterEmptyGameCenterIds(const Ids& ids, DateTime now) { RegisterEmptyIds(GameCenter, ids, now); }

    // The same, for a caller that holds the platform as a value.
    FriendNode* GetPlayer(SocialIdKind kind, const std::string& id) const;
    FriendNode* GetPlayer(SocialIdKind kind, const GameUser& user) const;
    Players GetPlayers(SocialIdKind kind, const Ids& ids) const;
    Ids GetInvalidatedIds(SocialIdKind kind, const Ids& ids, DateTime now) const;
    bool HasInvalidatedIds(SocialIdKind kind, const Ids& ids, DateTime now) const;
    void RegisterEmptyIds(SocialIdKind kind, const Ids& ids, DateTime now);

private:
    using Cache = OrderedMap<std::string, Ptr<PlayerInfoCacheElement>>;

    Cache& CacheOf(SocialIdKind kind) { return cacheBySocialId.at(static_cast<std::size_t>(kind)); }
    const Cache& CacheOf(SocialIdKind kind) const { return cacheBySocialId.at(static_cast<std::size_t>(kind)); }

    Cache cacheByUserId;
    std::array<Cache, 3> cacheBySocialId;
};
