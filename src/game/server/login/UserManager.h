#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/server/login/VisitFriendSource.h"

class FriendBarInfoServerResponseNode;
class FriendNode;
class InventoryResultNode;
class LocalPlayerNode;
class PlayerInfoCache;
class ServerRequest;
class UserServiceInterface;
enum class SocialIdKind;

/// Logs in to the game server, reloads the game on the player's own world or on another's, and fetches what may be
/// known of other players.
///
/// It survives every scene change, and is created after the application controller and the balance data's manager.
class UserManager : public Utils::SingletonBehaviour<UserManager> {
public:
    using Ids = std::vector<std::string>;
    using Players = std::vector<Ptr<FriendNode>>;
    using PlayersCallback = std::function<void(const Players&)>;
    /// Gets null when the request failed.
    using SearchCallback = std::function<void(const Players*)>;

    static constexpr const char* LOCKOUT_TIMER_KEY = "UserManager.Lockout";

    /// Some manager has begun a log-in: the local player is out of date until he is loaded again.
    static Event<>& LogInBeganEvent();

    // The log-in.

    /// Starts over. It ends with readyEvent, or behind a dialog.
    void Begin();
    /// Takes the next step that is pending, if there is one.
    void ExecuteNextInFlow();
    bool IsReady() const { return isReady; }
    /// Whether the account makes test purchases, and so is left out of the analytics.
    bool IsSandbox() const { return isSandbox; }

    bool IsGameLockoutTimerActive() const;
    /// For a while, even across restarts, the maintenance dialog is shown without asking the server.
    void LockOutGame();

    // Reloads.

    void ReloadGameForLocalPlayer();
    /// Null, after a dialog, when the friend plays a newer version of the game.
    ServerRequest* ReloadGameForPlayer(const FriendNode& friendNode, VisitFriendSource source);
    ServerRequest* ReloadGameForPlayer(const std::string& userId, VisitFriendSource source);
    void ReloadGameForNpc(VisitFriendSource source);
    /// Null while the game data describe no such world.
    Ptr<LocalPlayerNode> CreateDefaultNpcPlayerNode() const;
    /// The callback gets null when the request failed.
    ServerRequest* GetPlayerItems(const std::string& userId, std::function<void(LocalPlayerNode*)> callback);
    void ShowLoadingScreen();
    void HideLoadingScreen();

    // Other players. Each returns its request, or null when the cache has already answered.

    PlayerInfoCache* GetPlayerInfoCache() const { return playerInfoCache; }
    /// Those that the last friend-bar answer offered; a reload since may have left the player without them.
    const Ids& RandomFriendIds() const { return randomFriendIds; }
    /// True until the friend bar has had its first answer.
    bool IsFirstRequest() const { return isFirstRequest; }

    ServerRequest* GetFriendBarInfo(PlayersCallback callback, const Ids& userIds, const Ids& guildMemberIds,
                                    const Ids& facebookIds, const Ids& googleIds, const Ids& appleIds);
    /// Finds nobody on a platform without a kind of id.
    ServerRequest* GetFriendsFinderInfo(PlayersCallback callback, std::optional<SocialIdKind> platform, const Ids& ids);
    /// The same, telling whether the records are fresh: the server answered, or the cache needed nothing from it.
    using CheckedPlayersCallback = std::function<void(const Players& players, bool isFresh)>;
    ServerRequest* GetCheckedFriendsFinderInfo(CheckedPlayersCallback callback, std::optional<SocialIdKind> platform,
                                               const Ids& ids);
    ServerRequest* GetPlayersInfo(const Ids& userIds, PlayersCallback callback, bool forceUpdateAllIds = false);
    ServerRequest* GetRandomPlayersInfo(int amount, SearchCallback callback);
    ServerRequest* GetFriendCodePlayersInfo(const std::string& friendCode, SearchCallback callback);

    void OnCreated() override;

    /// The server has answered the log-in with a usable record.
    Event<InventoryResultNode*> getItemsEvent;
    /// The record is in, the game data are current, and the game is enabled.
    Event<> readyEvent;
    Event<const Players&> playerInfoUpdatedEvent;

    /// Lets the world market refresh itself once. The market clears it.
    bool autoRefreshWorldMarketIfExpired = true;

private:
    void GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests);
    void OnGetOrCreateItems(InventoryResultNode* record);
    void OnBalanceDataUpdated();
    void OnReady();
    void OnSceneLoaded(const std::string& sceneName);
    void OnLogin();

    void OnReloadGameForStranger(LocalPlayerNode* record, VisitFriendSource source);

    /// Everybody whom the friend bar shows, by the kind of id.
    struct FriendBarIds;

    FriendBarIds GetStaleIds(const FriendBarIds& ids) const;
    Players GetAllFriendNodes(const FriendBarIds& ids) const;
    void UpdatePlayerInfoCache(const Players* players);
    void FireOnGetPlayersInfoCallback(const Players& players, const PlayersCallback& callback);

    // The server's answers; a failed request gives null.
    void OnGetFriendBarInfo(FriendBarInfoServerResponseNode* answer, const FriendBarIds& ids, const FriendBarIds& stale,
                            const PlayersCallback& callback);
    void OnGetFriendsFinderInfo(const Players* players, SocialIdKind kind, const Ids& ids, const Ids& stale,
                                const CheckedPlayersCallback& callback);
    void OnGetPlayersInfo(const Players* players, const Ids& userIds, const PlayersCallback& callback);
    /// Of a search, random or by friend code.
    void OnPlayersFound(const Players* players, const SearchCallback& callback);

    Ptr<UserServiceInterface> userService;
    Ptr<PlayerInfoCache> playerInfoCache;
    /// Those of the last friend-bar answer.
    Ids randomFriendIds;
    bool isFirstRequest = true;
    bool hasRequestedItems = false;
    bool hasGotItems = false;
    bool isReady = false;
    bool isSandbox = false;
    /// By the frames' time, which stands still while the game is paused.
    double beganAt = 0;
};
