#pragma once

#include <string>
#include <vector>

#include "game/events/bingo/BingoEventService.h"
#include "game/events/chefchallenge/ChefChallengeService.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/market/trading/TradingService.h"
#include "game/server/login/UserService.h"

class FriendNode;
class LeaderboardScoreNode;
class MarketNode;

// Services that answer at once from made-up players, in place of the game's server, for playing offline. Each
// answers inside the call, fills only the fields named and leaves the rest at their defaults.

/// Players come from the fake friend generator; the log-in itself answers with nothing.
class FakeUserService : public UserServiceInterface {
public:
    static constexpr int RANDOM_FRIEND_BAR_IDS = 2;

    ServerRequest* GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& pendingRequests,
                                    LogInCallback callback) override;
    ServerRequest* GetPlayerItems(const std::string& otherUserId, RecordCallback callback) override;
    ServerRequest* GetRandomPlayersInfo(int amount, PlayersCallback callback) override;
    ServerRequest* GetPlayersInfo(const Ids& userIds, PlayersCallback callback) override;
    ServerRequest* GetFriendCodePlayersInfo(const std::string& friendCode, PlayersCallback callback) override;
    ServerRequest* GetFriendsFinderInfo(const Ids& facebookIds, const Ids& googleIds, const Ids& gameCenterIds,
                                        PlayersCallback callback) override;
    ServerRequest* GetFriendBarInfo(const Ids& userIds, const Ids& guildMemberIds, const Ids& facebookIds,
                                    const Ids& googleIds, const Ids& gameCenterIds, bool refreshRandomFriends,
                                    FriendBarCallback callback) override;
};

/// Eight strangers, one of whom is the player.
class FakeBingoEventService : public BingoEventServiceInterface {
public:
    static constexpr int GET_LEADERBOARD_PLAYER_COUNT = 8;

    /// Stranger i is called after the text hash of i, and has 400 to 9999 points.
    static std::vector<Ptr<LeaderboardScoreNode>> StrangerScores();

    void GetBingoGroup(GroupCallback onGetGroup) override;
    void GetBingoGroupSnapshot(int eventId, std::int64_t startTime, GroupCallback onGetGroupSnapshot) override;
};

/// Eight strangers; the player takes the first place of a snapshot while his challenge counts for the leaderboard.
class FakeChefChallengeService : public ChefChallengeServiceInterface {
public:
    static constexpr int GET_LEADERBOARD_PLAYER_COUNT = 8;

    void GetChallengeGroup(GroupCallback onGetChallengeGroup) override;
    void GetChallengeGroupSnapshot(std::int64_t startTime, GroupCallback onGetChallengeGroupSnapshot) override;
};

/// Twenty bookmarked fake friends and the player, who always has 1337 points.
class FakeCommunityEventService : public CommunityEventService {
public:
    static constexpr int FAKE_SCORE_COUNT = 20;
    static constexpr int PLAYER_POINTS = 1337;

    void GetCommunityEventScores(int eventId, std::int64_t startTime, ScoresCallback onScores) override;
};

/// Stalls of made-up players, with a few sales of the first ten ingredients: each is made from its owner's id when it
/// is first asked for and kept from then on, as the server keeps them, and each request answers for the ids it names.
/// The town's strangers are made-up players who are nobody's friends. The player's own market is kept by the game.
class FakeTradingService : public ITradingService {
public:
    static constexpr int GET_FAKE_RESULT_WORLD_MARKETS_AMOUNT = 8;
    static constexpr int GET_FAKE_RESULT_PLAYER_FRIEND_MARKETS_AMOUNT = 2;
    static constexpr int GET_FAKE_RESULT_FRIEND_MARKETS_AMOUNT = 2;
    static constexpr int FIRST_ITEM_ID = 41001;
    static constexpr int LAST_ITEM_ID = 41010;
    /// The town's strangers are numbered above the made-up friends' ids.
    static constexpr int FIRST_STRANGER_ID = 101;

    /// 2 to 7 slots, of which the active and the complete sales never fill all; the same for the same id.
    static Ptr<MarketNode> CreateFakeMarket(const std::string& userId);

    SingleMarketResponseNode* playerMarketCache() const override { return playerMarket; }
    const MarketMap& friendMarketCache() const override { return friendMarkets; }
    const MarketMap& worldMarketCache() const override { return worldMarkets; }
    void AddFriendSlot(ErrorHandler handler) override;
    void AddPremiumSlot(ErrorHandler handler) override;
    void CancelSale(SaleNode& sale, ErrorHandler handler) override;
    void CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& questRewards) override;
    void CreateSale(const SaleNode& sale, SaleHandler handler) override;
    void GetCurrentWorldMarkets(MultipleHandler handler) override;
    void GetFriendMarkets(const std::vector<std::string>& friendIds, ErrorHandler handler) override;
    std::vector<std::string> GetMarketFriendIds() const override;
    void GetOrCreatePlayerMarket(SingleHandler handler) override;
    void GetPlayerFriendsMarket(const std::vector<std::string>& friendIds, MultipleHandler handler) override;
    void GetStrangerMarket(const std::string& strangerId, SingleHandler handler) override;
    void InvalidatePlayerCache() override { playerMarket = nullptr; }
    void NPCPurchaseSale(SaleNode& sale, int buyerId, SingleHandler handler) override;
    void PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                      const LootsNode& questRewards) override;
    void RefreshWorldMarkets(const std::vector<std::string>& friendIds,
                             const std::vector<std::string>& persistentUserIds, MarketWorldRefreshType refreshType,
                             RefreshHandler handler) override;

private:
    /// The stall of that player, made when it is first asked for; a stranger's owner is bookmarked by nobody.
    MarketFriendNode& StallOf(const std::string& userId, bool isStranger);
    /// The stalls of the ids named, each once, but for the player's own.
    std::vector<Ptr<MarketFriendNode>> FriendStallsOf(const std::vector<std::string>& friendIds);
    /// The town's strangers from now on: those kept first, then new ones, none of them a friend.
    void DrawStrangers(const std::vector<std::string>& friendIds, const std::vector<std::string>& keptIds);

    Ptr<SingleMarketResponseNode> playerMarket;
    MarketMap friendMarkets;
    MarketMap worldMarkets;
    MarketMap stalls;
    std::vector<std::string> strangerIds;
    int nextStrangerId = FIRST_STRANGER_ID;
};
