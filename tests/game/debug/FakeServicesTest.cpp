#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/debug/fakes/FakeServices.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

class FakeServicesTest : public PlayerFixture {
protected:
    FakeServicesTest() {
        FakeFriendGenerator::Reset();
        player.userId = "me";
    }
    ~FakeServicesTest() override { FakeFriendGenerator::Reset(); }
};

TEST_F(FakeServicesTest, TheFriendBarGetsRandomIdsOnlyWhileFewerThanTwoFakesExist) {
    FakeUserService users;
    std::vector<std::string> randomIds;
    int friends = 0;
    const auto answer = [&](FriendBarInfoServerResponseNode* node) {
        randomIds = node->randomFriendIds;
        friends = static_cast<int>(node->friends.size());
    };
    users.GetFriendBarInfo({"anna"}, {}, {}, {}, {}, false, answer);
    EXPECT_EQ(friends, 1);
    EXPECT_EQ(randomIds, (std::vector<std::string>{"20"}));
    users.GetFriendBarInfo({"anna", "ben"}, {}, {}, {}, {}, false, answer);
    EXPECT_EQ(friends, 2);
    EXPECT_TRUE(randomIds.empty());
    EXPECT_EQ(FakeFriendGenerator::fakeFriendsGenerated().size(), 2U);
}

TEST_F(FakeServicesTest, AFakeMarketNeverFillsAllItsSlots) {
    for (int market = 0; market < 200; ++market) {
        const auto node = FakeTradingService::CreateFakeMarket("someone");
        const int slots = node->freeSlots + node->friendSlots + node->premiumSlots;
        EXPECT_GE(slots, 2);
        EXPECT_LE(slots, 7);
        EXPECT_LT(static_cast<int>(node->active.size() + node->complete.size()), slots);
        for (const SaleNode* sale : node->active) {
            EXPECT_GE(sale->id, FakeTradingService::FIRST_ITEM_ID);
            EXPECT_LE(sale->id, FakeTradingService::LAST_ITEM_ID);
        }
    }
}

TEST_F(FakeServicesTest, TheMarketsAnswerFromFakeFriendsAndKeepThePlayersOwn) {
    FakeTradingService trading;
    int worldMarkets = 0;
    trading.GetCurrentWorldMarkets(
        [&](MultipleMarketsResponseNode& answer) { worldMarkets = static_cast<int>(answer.markets.size()); });
    EXPECT_EQ(worldMarkets, 8);
    EXPECT_EQ(trading.worldMarketCache().size(), 8U);
    trading.GetOrCreatePlayerMarket({});
    trading.AddPremiumSlot({});
    EXPECT_EQ(trading.playerMarketCache()->market->premiumSlots, 2);
    EXPECT_EQ(trading.playerMarketCache()->market->userId, "me");
    trading.InvalidatePlayerCache();
    EXPECT_EQ(trading.playerMarketCache(), nullptr);
    trading.AddFriendSlot({});
}

TEST_F(FakeServicesTest, TheEventScoresNameThePlayer) {
    FakeBingoEventService bingo;
    int mine = 0;
    bingo.GetBingoGroup([&](BingoGroupResponseNode* answer) {
        ASSERT_EQ(answer->scores.size(), 8U);
        mine = static_cast<int>(std::ranges::count_if(
            answer->scores, [](const LeaderboardScoreNode* score) { return score->userId == "me"; }));
    });
    EXPECT_EQ(mine, 1);

    FakeCommunityEventService community;
    community.GetCommunityEventScores(600001, 0, [](Ptr<CommunityEventScoresResponseNode> answer) {
        ASSERT_EQ(answer->scores.size(), 21U);
        EXPECT_EQ(answer->scores.back()->userId, "me");
        EXPECT_EQ(answer->scores.back()->communityEventPoints, 1337);
        EXPECT_GE(answer->globalScore, 300000);
    });
}

}  // namespace
