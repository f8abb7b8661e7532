#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"

class FriendNode;
class GameUser;
class GuildManager;
class LocalPlayer;
class ServerErrorNode;
class ServerRequest;

/// Who the player's friends are: those of the social network and of the platform, the members of his guild, the
/// players he has bookmarked and the random players that the server last offered. Their records come from the players'
/// cache, one object for each player, so a player found twice is listed once.
///
/// One for the run, made on first use.
class FriendManager {
public:
    using Ids = std::vector<std::string>;
    using Players = std::vector<Ptr<FriendNode>>;
    using FriendsCallback = std::function<void(const Players&)>;

    static FriendManager& Instance();
    /// Listens to both platforms' friend loads.
    FriendManager();

    /// No source of friends is still loading.
    bool IsFriendsReady() const;

    /// Without the player himself; empty outside a guild.
    Ids GetGuildPlayerIds() const;
    Ids GetFriendUserIds() const;
    Players GetFriendNodes() const;
    /// The friends, then the random players who are not among them.
    Players GetFriendAndRandomPlayerNodes() const;
    bool IsGuildFriend(const std::string& userId) const;
    bool IsFacebookFriend(const std::string& userId) const;
    bool IsPlatformFriend(const std::string& userId) const;
    bool IsFriend(const std::string& userId) const;

    /// The player's own id on the current platform: his Google or Game Center id, the local user's under the null
    /// platform; none under another or for no player.
    std::optional<std::string> GetPlatformId(const LocalPlayer* localPlayer) const;
    /// Under the platform game services or Game Center; nothing under another.
    void SetPlatformId(LocalPlayer* localPlayer, const std::string& value) const;
    /// The record of a user of the current platform, by his Google or Game Center id; null under another.
    FriendNode* GetPlaformFriend(const GameUser& gameUser) const;

    /// Whether the friend bar must ask the server: always before its first answer, and then when a record is stale.
    bool ShouldGetFriendsInfo() const;
    bool ShouldGetFriendsInfo(const Ids& userIds, const Ids& facebookFriendIds, const Ids& platformFriendIds) const;
    /// False, without calling back, when every record is current. A true result may come with a null request and a
    /// callback that has already run.
    bool TryGetFriendsInfo(FriendsCallback callback, ServerRequest*& request);

    /// When every source has finished loading.
    Event<> FriendsReadyEvent;

private:
    Ids GetBookmarkedIds() const;
    /// The guild's, then the bookmarked, without repeats.
    Ids GetUserIdsToRefresh() const;
    void ListenToGuild();
    void CheckFriendsReady();

    /// What the platforms' events hold on to.
    Ptr<Managed> lifeline = Make<Managed>();
    Ref<GuildManager> heardGuildManager;
};
