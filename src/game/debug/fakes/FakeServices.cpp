#include "game/debug/fakes/FakeServices.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/actors/GameActorItem.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/relationships/RelationshipItem.h"

namespace {

constexpr int kLowestPoints = 400;
constexpr int kHighestPoints = 9999;

/// Both ends included.
int Draw(int lowest, int highest) {
    return Random::Range(lowest, highest + 1);
}

std::string LocalUserId() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : "";
}

}  // namespace

ServerRequest* FakeUserService::GetOrCreateItems(const std::vector<Ptr<ServerRequest>>& /*pendingRequests*/,
                                                 LogInCallback callback) {
    if (callback) {
        InventoryResultNode answer;
        callback(&answer);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetPlayerItems(const std::string& /*otherUserId*/, RecordCallback callback) {
    if (callback) {
        callback(nullptr);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetRandomPlayersInfo(int amount, PlayersCallback callback) {
    if (callback) {
        const std::vector<Ptr<FriendNode>> players = FakeFriendGenerator::GetRandomFriends(amount);
        callback(&players);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetPlayersInfo(const Ids& userIds, PlayersCallback callback) {
    if (callback) {
        const std::vector<Ptr<FriendNode>> players = FakeFriendGenerator::GetFriendNodes(userIds);
        callback(&players);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetFriendCodePlayersInfo(const std::string& /*friendCode*/, PlayersCallback callback) {
    return GetRandomPlayersInfo(1, std::move(callback));
}

ServerRequest* FakeUserService::GetFriendsFinderInfo(const Ids& /*facebookIds*/, const Ids& /*googleIds*/,
                                                     const Ids& /*gameCenterIds*/, PlayersCallback callback) {
    if (callback) {
        const std::vector<Ptr<FriendNode>> none;
        callback(&none);
    }
    return nullptr;
}

ServerRequest* FakeUserService::GetFriendBarInfo(const Ids& userIds, const Ids& /*guildMemberIds*/,
                                                 const Ids& /*facebookIds*/, const Ids& /*googleIds*/,
                                                 const Ids& /*gameCenterIds*/, bool /*refreshRandomFriends*/,
                                                 FriendBarCallback callback) {
    if (callback) {
        FriendBarInfoServerResponseNode answer;
        answer.friends = FakeFriendGenerator::GetFriendNodes(userIds);
        answer.randomFriendIds = FakeFriendGenerator::GetRandomFriendIds(RANDOM_FRIEND_BAR_IDS);
        callback(&answer);
    }
    return nullptr;
}

std::vector<Ptr<LeaderboardScoreNode>> FakeBingoEventService::StrangerScores() {
    std::vector<Ptr<LeaderboardScoreNode>> scores;
    for (int index = 0; index < GET_LEADERBOARD_PLAYER_COUNT; ++index) {
        const auto score = Make<LeaderboardScoreNode>();
        score->userId = std::to_string(FakeFriendGenerator::TextHash(std::to_string(index)));
        score->points = Draw(kLowestPoints, kHighestPoints);
        scores.push_back(score);
    }
    return scores;
}

void FakeBingoEventService::GetBingoGroup(GroupCallback onGetGroup) {
    BingoGroupResponseNode answer;
    answer.scores = StrangerScores();
    answer.scores[static_cast<std::size_t>(Random::Range(0, GET_LEADERBOARD_PLAYER_COUNT))]->userId = LocalUserId();
    if (onGetGroup) {
        onGetGroup(&answer);
    }
}

void FakeBingoEventService::GetBingoGroupSnapshot(int /*eventId*/, std::int64_t /*startTime*/,
                                                  GroupCallback onGetGroupSnapshot) {
    BingoGroupResponseNode answer;
    answer.scores = StrangerScores();
    answer.scores.front()->points = Draw(kLowestPoints, kHighestPoints);
    answer.scores.front()->userId = LocalUserId();
    if (onGetGroupSnapshot) {
        onGetGroupSnapshot(&answer);
    }
}

void FakeChefChallengeService::GetChallengeGroup(GroupCallback onGetChallengeGroup) {
    ChallengeGroupResponseNode answer;
    answer.scores = FakeBingoEventService::StrangerScores();
    answer.scores[static_cast<std::size_t>(Random::Range(0, GET_LEADERBOARD_PLAYER_COUNT))]->userId = LocalUserId();
    if (onGetChallengeGroup) {
        onGetChallengeGroup(&answer);
    }
}

void FakeChefChallengeService::GetChallengeGroupSnapshot(std::int64_t /*startTime*/,
                                                         GroupCallback onGetChallengeGroupSnapshot) {
    ChallengeGroupResponseNode answer;
    answer.scores = FakeBingoEventService::StrangerScores();
    const ChefChallengeManager* challenges = ChefChallengeManager::Instance();
    const ChefChallengeItem* challenge = challenges ? challenges->chefChallengeItem() : nullptr;
    if (challenge && challenge->IsEligibleForLeaderboard()) {
        answer.scores.front()->points = challenge->GetCumulativeHeatPoints();
        answer.scores.front()->userId = LocalUserId();
    }
    if (onGetChallengeGroupSnapshot) {
        onGetChallengeGroupSnapshot(&answer);
    }
}

void FakeCommunityEventService::GetCommunityEventScores(int /*eventId*/, std::int64_t /*startTime*/,
                                                        ScoresCallback onScores) {
    constexpr int kHighestLevel = 99;
    constexpr int kHighestFriendPoints = 999;
    constexpr int kLowestGlobalScore = 300000;
    constexpr int kHighestGlobalScore = 4999999;
    const auto answer = Make<CommunityEventScoresResponseNode>();
    answer->scores = {};
    for (int index = 0; index < FAKE_SCORE_COUNT; ++index) {
        const Ptr<FriendNode> node = FakeFriendGenerator::GenerateBookmarkedFakeFriend(std::to_string(index));
        node->level = Draw(1, kHighestLevel);
        node->communityEventPoints = Draw(1, kHighestFriendPoints);
        answer->scores.push_back(node);
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        const auto own = Make<FriendNode>();
        own->userId = player->userId;
        own->level = player->LevelNumber();
        if (Item::GameActorItem* avatar = player->GetGameActorItem()) {
            own->gameActor = avatar->CreateNode();
        }
        own->communityEventPoints = PLAYER_POINTS;
        answer->scores.push_back(own);
    }
    answer->globalScore = Draw(kLowestGlobalScore, kHighestGlobalScore);
    if (onScores) {
        onScores(answer);
    }
}

Ptr<MarketNode> FakeTradingService::CreateFakeMarket(const std::string& userId) {
    constexpr int kHighestPrice = 99;
    constexpr int kLowestPrice = 10;
    constexpr int kMostCount = 4;
    const auto market = Make<MarketNode>();
    market->freeSlots = Draw(2, 3);
    market->friendSlots = Draw(0, 2);
    market->premiumSlots = Draw(0, 2);
    market->userId = userId;
    const int total = market->freeSlots + market->friendSlots + market->premiumSlots;
    std::vector<Ptr<SaleNode>> sales;
    for (int slot = 0; slot < total; ++slot) {
        const auto sale = Make<SaleNode>();
        sale->id = Draw(FIRST_ITEM_ID, LAST_ITEM_ID);
        sale->slotId = slot;
        sale->price = Draw(kLowestPrice, kHighestPrice);
        sale->count = Draw(1, kMostCount);
        sales.push_back(sale);
    }
    const int active = Draw(0, total - 1);
    const int complete = Draw(0, total - active - 1);
    market->active = std::vector<Ptr<SaleNode>>(sales.begin(), sales.begin() + active);
    market->complete = std::vector<Ptr<SaleNode>>(sales.begin() + active, sales.begin() + active + complete);
    return market;
}

std::vector<Ptr<MarketFriendNode>> FakeTradingService::CreateFakeMarkets(int count) {
    std::vector<Ptr<MarketFriendNode>> markets;
    for (FriendNode* friendNode : FakeFriendGenerator::GetRandomFriends(count)) {
        const auto market = Make<MarketFriendNode>();
        market->friendNode = friendNode;
        market->marketNode = CreateFakeMarket(friendNode->userId.value_or(""));
        markets.push_back(market);
    }
    return markets;
}

void FakeTradingService::StoreFriendMarkets(const std::vector<Ptr<MarketFriendNode>>& markets) {
    for (MarketFriendNode* market : markets) {
        friendMarkets[market->marketNode->userId.value_or("")] = market;
    }
}

void FakeTradingService::GetOrCreatePlayerMarket(SingleHandler handler) {
    playerMarket = Make<SingleMarketResponseNode>();
    playerMarket->market = Make<MarketNode>();
    playerMarket->market->userId = LocalUserId();
    playerMarket->market->freeSlots = 1;
    playerMarket->market->friendSlots = 1;
    playerMarket->market->premiumSlots = 1;
    playerMarket->market->active = {};
    playerMarket->market->complete = {};
    if (handler) {
        handler(*playerMarket);
    }
}

void FakeTradingService::AddFriendSlot(ErrorHandler handler) {
    // Without a fetched market there is no slot to add to.
    if (playerMarket && playerMarket->market) {
        ++playerMarket->market->friendSlots;
    }
    if (handler) {
        handler(nullptr);
    }
}

void FakeTradingService::AddPremiumSlot(ErrorHandler handler) {
    if (playerMarket && playerMarket->market) {
        ++playerMarket->market->premiumSlots;
    }
    if (handler) {
        handler(nullptr);
    }
}

void FakeTradingService::CancelSale(SaleNode& /*sale*/, ErrorHandler handler) {
    if (handler) {
        handler(nullptr);
    }
}

void FakeTradingService::CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& /*questRewards*/) {
    if (handler) {
        handler(nullptr, &sale);
    }
}

void FakeTradingService::CreateSale(const SaleNode& sale, SaleHandler handler) {
    if (handler) {
        const auto copy = Make<SaleNode>(sale);
        handler(nullptr, copy);
    }
}

void FakeTradingService::GetCurrentWorldMarkets(MultipleHandler handler) {
    worldMarkets.clear();
    MultipleMarketsResponseNode answer;
    answer.markets = CreateFakeMarkets(GET_FAKE_RESULT_WORLD_MARKETS_AMOUNT);
    for (MarketFriendNode* market : answer.markets) {
        worldMarkets[market->marketNode->userId.value_or("")] = market;
    }
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::GetFriendMarkets(const std::vector<std::string>& /*friendIds*/, ErrorHandler handler) {
    StoreFriendMarkets(CreateFakeMarkets(GET_FAKE_RESULT_FRIEND_MARKETS_AMOUNT));
    if (handler) {
        handler(nullptr);
    }
}

void FakeTradingService::GetPlayerFriendsMarket(const std::vector<std::string>& /*friendIds*/,
                                                MultipleHandler handler) {
    MultipleMarketsResponseNode answer;
    answer.markets = CreateFakeMarkets(GET_FAKE_RESULT_PLAYER_FRIEND_MARKETS_AMOUNT);
    StoreFriendMarkets(answer.markets);
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::GetStrangerMarket(const std::string& strangerId, SingleHandler handler) {
    SingleMarketResponseNode answer;
    answer.market = CreateFakeMarket(strangerId);
    if (handler) {
        handler(answer);
    }
}

void FakeTradingService::NPCPurchaseSale(SaleNode& /*sale*/, int buyerId, SingleHandler handler) {
    GetStrangerMarket(std::to_string(buyerId), std::move(handler));
}

void FakeTradingService::PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                                      const LootsNode& /*questRewards*/) {
    SingleMarketResponseNode answer;
    answer.market = CreateFakeMarket(sellerId);
    if (handler) {
        handler(answer, &sale);
    }
}

void FakeTradingService::RefreshWorldMarkets(const std::vector<std::string>& /*friendIds*/,
                                             const std::vector<std::string>& /*persistentUserIds*/,
                                             MarketWorldRefreshType refreshType, RefreshHandler handler) {
    if (handler) {
        handler(nullptr, refreshType);
    }
}

std::vector<std::string> FakeTradingService::GetMarketFriendIds() const {
    std::vector<std::string> ids;
    const auto collect = [&ids](const std::string& id) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const FriendNode* friendNode : FriendManager::Instance().GetFriendNodes()) {
        collect(friendNode->userId.value_or(""));
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        if (const RelationshipItem* relationships = player->GetRelationshipItem()) {
            for (const std::string& id : relationships->GetNonNpcRelationshipIds()) {
                collect(id);
            }
            for (const std::string& id : relationships->randomFriendIds) {
                collect(id);
            }
        }
    }
    return ids;
}
