#include <gmock/gmock.h>

#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/debug/fakes/FakeServices.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

// The player's id is set to "me", which the tests use to find the player in scores and to see that
// friend lists leave the player out.
class FakeServicesTest : public PlayerFixture {
protected:
    FakeServicesTest() {
        FakeFriendGenerator::Reset();
        player.userId = "me";
    }
    ~FakeServicesTest() override { FakeFriendGenerator::Reset(); }
};

// One friend gets the single random id "20" along with the answer, and two friends get none. The
// offered id is a suggestion and creates nobody, so two fakes exist at the end.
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

// Two hundred owners sample the generator widely, since the contents depend on the owner's name.
// Active and finished sales together stay below the slot count, so a stall of 2 slots holds at
// most 1 sale.
TEST_F(FakeServicesTest, AFakeMarketNeverFillsAllItsSlotsAndIsTheSameForTheSameOwner) {
    for (int market = 0; market < 200; ++market) {
        const auto node = FakeTradingService::CreateFakeMarket("someone" + std::to_string(market));
        const int slots = node->freeSlots + node->friendSlots + node->premiumSlots;
        EXPECT_GE(slots, 2);
        EXPECT_LE(slots, 7);
        EXPECT_LT(static_cast<int>(node->active.size() + node->complete.size()), slots);
        for (const SaleNode* sale : node->active) {
            EXPECT_GE(sale->id, FakeTradingService::FIRST_ITEM_ID);
            EXPECT_LE(sale->id, FakeTradingService::LAST_ITEM_ID);
        }
    }
    const auto once = FakeTradingService::CreateFakeMarket("anna");
    const auto again = FakeTradingService::CreateFakeMarket("anna");
    EXPECT_EQ(once->ToJSONString(), again->ToJSONString());
}

TEST_F(FakeServicesTest, TheFriendsStallsAnswerForTheIdsAskedAndKeepWhatWasBoughtThere) {
    FakeTradingService trading;
    std::vector<std::string> answered;
    // The list contains a duplicate, an empty id and the player's own, and the answer must drop
    // all three while keeping the order.
    trading.GetPlayerFriendsMarket({"anna", "me", "", "anna", "ben"}, [&](MultipleMarketsResponseNode& answer) {
        for (const MarketFriendNode* market : answer.markets) {
            answered.push_back(*market->friendNode->userId);
            EXPECT_EQ(market->marketNode->userId, market->friendNode->userId);
        }
    });
    EXPECT_EQ(answered, (std::vector<std::string>{"anna", "ben"})) << "each once, and not the player's own";
    bool isAnswered = false;
    // Success is reported as a null error, and the flag starts false so that a callback that never
    // ran would fail too.
    trading.GetFriendMarkets({"carl"}, [&](ServerErrorNode* error) { isAnswered = error == nullptr; });
    EXPECT_TRUE(isAnswered);
    std::vector<std::string> cached;
    for (const auto& [id, market] : trading.friendMarketCache()) {
        cached.push_back(id);
    }
    EXPECT_EQ(cached, (std::vector<std::string>{"anna", "ben", "carl"}));

    // Anna's stall is sure to hold a sale.
    MarketNode* stall = nullptr;
    // A made-up market may have nothing for sale, so up to fifty names are tried until one does.
    for (int tries = 0; !stall && tries < 50; ++tries) {
        const std::string id = "anna" + std::to_string(tries);
        trading.GetFriendMarkets({id}, {});
        MarketNode* market = trading.friendMarketCache().at(id)->marketNode;
        if (!market->active.empty()) {
            stall = market;
        }
    }
    ASSERT_NE(stall, nullptr);
    // The sale is held in a Ptr and the count is taken beforehand, because the purchase changes
    // the lists they come from.
    const Ptr<SaleNode> sale = stall->active.front();
    const std::size_t complete = stall->complete.size();
    trading.PurchaseSale(*stall->userId, *sale, {}, {});
    // Asking for the market again must return the one that was bought from, not a new one made
    // from the same name, in which the sale would be back.
    trading.GetFriendMarkets({*stall->userId}, {});
    MarketNode* asked = trading.friendMarketCache().at(*stall->userId)->marketNode;
    EXPECT_TRUE(std::ranges::none_of(asked->active, [&](const SaleNode* each) { return each->slotId == sale->slotId; }))
        << "a sale bought is not for sale again";
    EXPECT_EQ(asked->complete.size(), complete + 1);
}

// Friends asked for become bookmarked and strangers don't, which keeps the two groups apart. The
// town shows eight stalls that stay the same until refreshed.
TEST_F(FakeServicesTest, TheTownsStallsAreStrangersAndAStrangerVisitedStaysAfterARefresh) {
    FakeTradingService trading;
    trading.GetPlayerFriendsMarket({"20", "101"}, {});
    const std::vector<std::string> friends = trading.GetMarketFriendIds();
    ASSERT_THAT(friends, testing::IsSupersetOf({"20", "101"})) << "the made-up friends are bookmarked";
    // Collects the ids inside the callback and returns them, so each call is a new look at the
    // town's stalls.
    const auto strangers = [&trading] {
        std::vector<std::string> ids;
        trading.GetCurrentWorldMarkets([&ids](MultipleMarketsResponseNode& answer) {
            for (const MarketFriendNode* market : answer.markets) {
                ids.push_back(*market->friendNode->userId);
            }
        });
        return ids;
    };
    const std::vector<std::string> first = strangers();
    ASSERT_EQ(first.size(), 8U);
    EXPECT_EQ(trading.worldMarketCache().size(), 8U);
    for (const std::string& id : first) {
        EXPECT_THAT(friends, testing::Not(testing::Contains(id)));
    }
    EXPECT_EQ(trading.GetMarketFriendIds(), friends) << "no stranger is bookmarked";
    EXPECT_EQ(strangers(), first) << "the same until a refresh";

    // The second list names the stranger to keep. That one moves from last place to first, while
    // the former first is replaced, and the town still has eight stalls.
    trading.RefreshWorldMarkets(friends, {first.back()}, MarketWorldRefreshType::PREMIUM, {});
    const std::vector<std::string> second = strangers();
    ASSERT_EQ(second.size(), 8U);
    EXPECT_EQ(second.front(), first.back()) << "the visited stranger";
    EXPECT_THAT(second, testing::Not(testing::Contains(first.front()))) << "new ones for the rest";
}

// Adding a premium slot works on the cached market, so the market is asked for first.
TEST_F(FakeServicesTest, TheOwnMarketIsMadeOnTheFirstAskAndTakesNewSlots) {
    FakeTradingService trading;
    trading.GetOrCreatePlayerMarket({});
    trading.AddPremiumSlot({});
    EXPECT_EQ(trading.playerMarketCache()->market->premiumSlots, 2);
    EXPECT_EQ(trading.playerMarketCache()->market->userId, "me");
    trading.InvalidatePlayerCache();
    EXPECT_EQ(trading.playerMarketCache(), nullptr);
    // Has no expectation of its own: with the cache just emptied, the call simply has to cope
    // without a market.
    trading.AddFriendSlot({});
}

TEST_F(FakeServicesTest, TheEventScoresNameThePlayer) {
    FakeBingoEventService bingo;
    // Starts at 0, so an answer that never came would fail the count as well. Exactly one score
    // may carry the player's id.
    int mine = 0;
    bingo.GetBingoGroup([&](BingoGroupResponseNode* answer) {
        ASSERT_EQ(answer->scores.size(), 8U);
        mine = static_cast<int>(std::ranges::count_if(
            answer->scores, [](const LeaderboardScoreNode* score) { return score->userId == "me"; }));
    });
    EXPECT_EQ(mine, 1);

    FakeCommunityEventService community;
    // The player comes last, after twenty others, with a fixed score, while the global score is
    // checked against a lower bound only.
    community.GetCommunityEventScores(600001, 0, [](Ptr<CommunityEventScoresResponseNode> answer) {
        ASSERT_EQ(answer->scores.size(), 21U);
        EXPECT_EQ(answer->scores.back()->userId, "me");
        EXPECT_EQ(answer->scores.back()->communityEventPoints, 1337);
        EXPECT_GE(answer->globalScore, 300000);
    });
}

}  // namespace
