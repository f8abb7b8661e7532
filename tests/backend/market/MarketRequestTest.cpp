/*
 * Tests the market's requests by calling their handlers directly, with no server or HTTP in
 * between. The fixture holds one store and two players with empty records; Send finds a handler by
 * its method name, runs it for a given player and returns its answer. Refusal does the same but
 * turns a thrown refusal into its error code, so that a test can check the steps that succeed and
 * those that are turned away alike. Sales stay in the store between calls, so the order of calls
 * within a test matters: a sale is put up, then bought or cancelled, and once bought it is
 * collected.
 */
#include <gmock/gmock.h>

#include <string>

#include "backend/Handlers.h"
#include "backend/store/Accounts.h"
#include "backend/store/MarketSales.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"

using namespace Backend;
using testing::SizeIs;

namespace {

class MarketRequestTest : public testing::Test {
protected:
    // Both players are created in the store while the members are being initialised. That works
    // because store is declared above them: C++ initialises members in the order of their
    // declaration, not of this list.
    MarketRequestTest()
        : seller(Player::Create(store, "seller", {"{}", JsonValue::Object()})),
          buyer(Player::Create(store, "buyer", {"{}", JsonValue::Object()})) {}

    // A refusal leaves here as an exception. A test that calls Send directly therefore fails when
    // the request is refused, which is how the tests check a step that has to succeed.
    JsonValue Send(const char* method, const Player& caller, JsonValue given = JsonValue::Object()) {
        parameters = std::move(given);
        Call call{.store = store, .parameters = parameters, .player = caller, .newPlayer = newPlayer};
        return FindFunction("ProcessMarketRequest", method)->handle(call);
    }

    /// The code it was refused with, or 0.
    int Refusal(const char* method, const Player& caller, JsonValue given) {
        // Other exceptions are let through and fail the test. The type is written with its
        // namespace because inside this class the plain name Refusal means this method.
        try {
            Send(method, caller, std::move(given));
        } catch (const Backend::Refusal& refusal) {
            return refusal.Record()["errorCode"].AsInt();
        }
        return 0;
    }

    // The price is for the whole lot: 3 flour for 30 is 10 each, within the highest price of 20
    // each. Slots are numbered from 0.
    static JsonValue Flour(int slot = 0, int price = 30) {
        return JsonValue::Object({{"id", 41101}, {"count", 3}, {"price", price}, {"slotId", slot}});
    }

    /// A player whose record has his level and gems, as the game writes them.
    Player PlayerAt(const std::string& installation, int level, int gems = 0) {
        // The level is stored as the id of a level, so level 9 becomes 12001 - 1 + 9 = 12009. The
        // gems are an item whose first component holds the count.
        const JsonValue items = JsonValue::Array(
            {JsonValue::Object({{"_t", "PlayerPropertiesItemNode"}, {"levelId", kFirstLevelId - 1 + level}}),
             JsonValue::Object(
                 {{"id", kGemsId}, {"components", JsonValue::Array({JsonValue::Object({{"count", gems}})})}})});
        // The level goes both into the record and into what others see of the player, so the two
        // sources agree whichever one a handler reads.
        return Player::Create(
            store, installation,
            {JsonValue::Object({{"items", items}}).ToString(), JsonValue::Object({{"level", level}})});
    }

    // Type 0 asks for the free draw and type 1 for the one paid in gems.
    static JsonValue Refresh(int refreshType) {
        return JsonValue::Object({{"friendIds", JsonValue::Array()},
                                  {"persistentUserIds", JsonValue::Array()},
                                  {"refreshType", refreshType}});
    }

    static constexpr int kFirstLevelId = 12001;
    static constexpr int kGemsId = 11003;

    // What a buyer sends for a sale put up with Flour(): the same goods, count, price and slot,
    // and the seller's id. A test that sells something else has to change these values to match.
    JsonValue Bought(const Player& from) {
        JsonValue given = Flour();
        given.Set("otherUserId", from.Id());
        given.Set("questRewards", "{}");
        return given;
    }

    Store store{""};
    Player seller;
    Player buyer;
    JsonValue parameters;
    std::optional<Snapshot> newPlayer;
};

}  // namespace

TEST_F(MarketRequestTest, ANewStallHasItsFreeSlotsAndBothEmptyListsOfSales) {
    // The market is copied out, since the answer it belongs to is a temporary that is gone at the
    // end of the statement.
    const JsonValue market = Send("GetOrCreatePlayerMarket", seller)["market"];
    EXPECT_EQ(market["freeSlots"], 3);
    EXPECT_EQ(market["premiumSlots"], 0);
    EXPECT_TRUE(market["active"].IsArray());
    EXPECT_TRUE(market["complete"].IsArray());
    EXPECT_EQ(market["userId"], seller.Id());
}

TEST_F(MarketRequestTest, ASaleIsBoughtOnceAtItsPriceAndCollectedOnlyByItsSeller) {
    const JsonValue created = Send("CreateSale", seller, Flour())["market"];
    ASSERT_THAT(created["active"].Items(), SizeIs(1));
    // A reference into created, which has to outlive it; the checks below read the sale as it was
    // when put up.
    const JsonValue& sale = created["active"][0];
    EXPECT_GT(sale["startTime"].AsInt64(), 0);
    EXPECT_GT(sale["npcBuyTime"].AsInt64(), sale["startTime"].AsInt64());

    // The two refused purchases come first on purpose: they have to leave the sale on offer, or
    // the proper purchase below would fail.
    EXPECT_EQ(Refusal("PurchaseSale", seller, Bought(seller)), Errors::kNotAllowed) << "nobody buys his own";
    JsonValue cheaper = Bought(seller);
    cheaper.Set("price", 1);
    // An offer of 1 for a sale that asks 30 is answered as if there were no such sale, not as a
    // forbidden one.
    EXPECT_EQ(Refusal("PurchaseSale", buyer, cheaper), Errors::kSaleNotFound) << "the buyer pays the asked price";

    // The buyer is answered with the seller's market rather than his own, so the same answer shows
    // the sale leave the active list and join the complete one.
    const JsonValue sellers = Send("PurchaseSale", buyer, Bought(seller))["market"];
    EXPECT_THAT(sellers["active"].Items(), SizeIs(0));
    ASSERT_THAT(sellers["complete"].Items(), SizeIs(1));
    EXPECT_EQ(sellers["complete"][0]["buyer"]["userId"], buyer.Id());
    EXPECT_EQ(Refusal("PurchaseSale", buyer, Bought(seller)), Errors::kSaleNotFound) << "bought once";

    // Here and in the next checks any refusal will do; the exact error code is left open.
    EXPECT_NE(Refusal("CollectSale", buyer, Flour()), 0) << "the buyer has no such sale of his own";
    EXPECT_NE(Refusal("CancelSale", seller, Flour()), 0) << "a sold sale is not taken down";
    EXPECT_THAT(Send("CollectSale", seller, Flour())["market"]["complete"].Items(), SizeIs(0));
    EXPECT_NE(Refusal("CollectSale", seller, Flour()), 0) << "collected once";
}

TEST_F(MarketRequestTest, OnlyTheSellerCancelsAndOnlyASaleStillOnOffer) {
    Send("CreateSale", seller, Flour());
    // The parameters name no seller, so a sale is looked up in the caller's own stall. The buyer's
    // slot 0 is empty, hence not found rather than not allowed.
    EXPECT_EQ(Refusal("CancelSale", buyer, Flour()), Errors::kSaleNotFound);
    EXPECT_THAT(Send("CancelSale", seller, Flour())["market"]["active"].Items(), SizeIs(0));
    EXPECT_EQ(Refusal("CancelSale", seller, Flour()), Errors::kSaleNotFound);
}

TEST_F(MarketRequestTest, ASaleOnOfferIsNotCollectedBeforeItIsBought) {
    Send("CreateSale", seller, Flour());
    // The sale is found but has no buyer yet, which gives a different code from a sale that is not
    // there.
    EXPECT_EQ(Refusal("CollectSale", seller, Flour()), Errors::kNotAllowed);
    EXPECT_THAT(Send("GetOrCreatePlayerMarket", seller)["market"]["active"].Items(), SizeIs(1)) << "still on offer";
    EXPECT_THAT(Send("PurchaseSale", buyer, Bought(seller))["market"]["complete"].Items(), SizeIs(1))
        << "and still to be bought";
}

TEST_F(MarketRequestTest, ASaleNeedsAFreeSlotOfTheStallAndSaneGoods) {
    Send("CreateSale", seller, Flour(0));
    EXPECT_EQ(Refusal("CreateSale", seller, Flour(0)), Errors::kNotAllowed) << "the slot is taken";
    // The three free slots are 0, 1 and 2, so slot 3 is the fourth.
    EXPECT_EQ(Refusal("CreateSale", seller, Flour(3)), Errors::kNotAllowed) << "a fourth slot is bought first";

    EXPECT_EQ(Send("AddPremiumSlot", seller)["market"]["premiumSlots"], 1);
    Send("CreateSale", seller, Flour(3));
    EXPECT_EQ(Send("GetOrCreatePlayerMarket", seller)["market"]["premiumSlots"], 1) << "the slot is kept";
}

// Only one of the town's buyers, as the market's game data list them, and only once the sale has waited.
TEST_F(MarketRequestTest, ACharacterBuysOnlyOnceTheSaleHasWaited) {
    Send("CreateSale", seller, Flour());
    JsonValue byCharacter = Flour();
    byCharacter.Set("npcId", 2);
    // The sale has just been put up and its npcBuyTime is still ahead, so even a buyer that the
    // market knows is turned away.
    EXPECT_EQ(Refusal("NPCPurchaseSale", seller, byCharacter), Errors::kNotAllowed);

    const std::vector<Sale> sales = MarketSales::OfSeller(store, seller.Id());
    JsonValue body = sales.front().body;
    // Moves the end of the wait to the epoch, long past, instead of moving the clock. The changed
    // body has to be written back under the sale's id, as the handler reads the store.
    body.Set("npcBuyTime", 0);
    MarketSales::SetBody(store, sales.front().id, body);
    // Tried once the wait is over, so that only the buyer's number can be the reason for the
    // refusal. The sale has to survive all four attempts for the purchase below to work.
    for (const int stranger : {0, 4, 3102, -1}) {
        JsonValue byStranger = Flour();
        byStranger.Set("npcId", stranger);
        EXPECT_EQ(Refusal("NPCPurchaseSale", seller, byStranger), Errors::kUnknownId) << "buyer " << stranger;
    }
    const JsonValue market = Send("NPCPurchaseSale", seller, byCharacter)["market"];
    ASSERT_THAT(market["complete"].Items(), SizeIs(1));
    EXPECT_EQ(market["complete"][0]["buyer"]["npcId"], 2);
}

TEST_F(MarketRequestTest, FriendsAndWorldMarketsNameTheirSellers) {
    Send("CreateSale", seller, Flour());
    const JsonValue friends = Send("GetPlayerFriendsMarket", buyer,
                                   JsonValue::Object({{"friendIds", JsonValue::Array({seller.Id(), "nobody"})}}));
    // Two ids were asked for and two markets come back, but not for those two: the caller's own
    // market is put first, the seller's follows, and the id that belongs to nobody is left out.
    ASSERT_THAT(friends["markets"].Items(), SizeIs(2));
    EXPECT_EQ(friends["markets"][0]["friendNode"]["userId"], buyer.Id());
    EXPECT_EQ(friends["markets"][1]["marketNode"]["active"][0]["id"], 41101);

    // Reading the world markets draws none; they stay empty until a refresh, whose result is kept
    // for later reads.
    EXPECT_THAT(Send("GetCurrentWorldMarkets", buyer)["markets"].Items(), SizeIs(0));
    Send("RefreshWorldMarkets", buyer,
         JsonValue::Object(
             {{"friendIds", JsonValue::Array()}, {"persistentUserIds", JsonValue::Array()}, {"refreshType", 0}}));
    const JsonValue world = Send("GetCurrentWorldMarkets", buyer)["markets"];
    // The store has two players, and the buyer does not meet himself among the world's markets.
    ASSERT_THAT(world.Items(), SizeIs(1));
    EXPECT_EQ(world[0]["friendNode"]["userId"], seller.Id());
}

// As many as the market's game data let a stall buy, and one more is refused as the game would not send it.
TEST_F(MarketRequestTest, AStallGainsPremiumSlotsUpToItsMostAndNoFriendsSlotWithThem) {
    constexpr int kMostPremiumSlots = 3;
    for (int slot = 1; slot <= kMostPremiumSlots; ++slot) {
        EXPECT_EQ(Send("AddPremiumSlot", seller)["market"]["premiumSlots"], slot);
    }
    EXPECT_EQ(Refusal("AddPremiumSlot", seller, JsonValue::Object()), Errors::kNotAllowed) << "past its most";
    // With three free and three premium slots the last one is number 5, so 3 + 3 = 6 is the first
    // that does not exist.
    EXPECT_EQ(Refusal("CreateSale", seller, Flour(3 + kMostPremiumSlots)), Errors::kNotAllowed) << "no such slot";
    const JsonValue market = Send("GetOrCreatePlayerMarket", seller)["market"];
    EXPECT_EQ(market["premiumSlots"], kMostPremiumSlots);
    EXPECT_EQ(market["friendSlots"], 0);
}

// As the game asks: five friends on the social network for each friends' slot and the new one, up to the three slots
// of the game data. A player with no identity on the network has no friends there.
TEST_F(MarketRequestTest, AFriendsSlotNeedsFiveFriendsOnTheNetworkForItAndEachBeforeItUpToTheMost) {
    EXPECT_EQ(Refusal("AddFriendSlot", seller, JsonValue::Object()), Errors::kNotAllowed) << "not on the network";
    SocialNetwork::PutSignedUpUser(store, {.id = "seller's", .profile = JsonValue::Object()});
    // The link ties the player to the network's user by the same id that was signed up above; both
    // are needed before friends can be counted for him.
    PlatformLinks::Link(store, {.platform = "facebook", .platformId = "seller's", .userId = seller.Id()});
    int friends = 0;
    // Adds signed-up users until there are count of them. It can only add, so the steps below have
    // to go up in their number of friends. Everybody else signed up counts as a friend of the
    // seller.
    const auto haveFriends = [&](int count) {
        for (; friends < count; ++friends) {
            SocialNetwork::PutSignedUpUser(store,
                                           {.id = "friend " + std::to_string(friends), .profile = JsonValue::Object()});
        }
    };
    const struct {
        int friends;
        // One request is made at each step, so this rises by at most one from a step to the next.
        // At 9 friends the second slot, which takes 10, is still refused; 40 would do for eight
        // slots, but three is the most.
        int slotsAfter;
    } steps[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {40, 3}};
    int slots = 0;
    for (const auto& step : steps) {
        haveFriends(step.friends);
        const int error = Refusal("AddFriendSlot", seller, JsonValue::Object());
        // A slot is expected to be granted just where the table's count goes up: at 5 friends from
        // 0 to 1, while at 9 it stays 1 and the request has to be refused.
        EXPECT_EQ(error, step.slotsAfter > slots ? 0 : Errors::kNotAllowed) << step.friends << " friends";
        slots = Send("GetOrCreatePlayerMarket", seller)["market"]["friendSlots"].AsInt();
        EXPECT_EQ(slots, step.slotsAfter) << step.friends << " friends";
    }
    EXPECT_EQ(Send("GetOrCreatePlayerMarket", seller)["market"]["premiumSlots"], 0);
}

// What the game lets a sale hold, from the market's game data: 1 to 10 of goods that have a tradable component, at 1
// coin to the item's highest price (20 for flour) for each. A sale past either end is refused and takes no slot.
TEST_F(MarketRequestTest, ASaleHoldsTheGoodsCountAndPriceThatTheGameDataAllow) {
    constexpr int kFlour = 41101;
    constexpr int kCoffeeBeans = 41109;
    // Prices are for the whole lot, so ten flour may cost from 10 x 1 = 10 to 10 x 20 = 200. In
    // the row of two billion both numbers fit an int, but the count times the highest price does
    // not fit 32 bits.
    const struct {
        const char* what;
        int id;
        int count;
        int price;
        int error;
    } sales[] = {{"no goods", kFlour, 0, 0, Errors::kBadParameter},
                 {"one at the lowest price", kFlour, 1, 1, 0},
                 {"one for nothing", kFlour, 1, 0, Errors::kBadParameter},
                 {"ten at the highest price", kFlour, 10, 200, 0},
                 {"ten for a coin more", kFlour, 10, 201, Errors::kBadParameter},
                 {"ten for less than a coin each", kFlour, 10, 9, Errors::kBadParameter},
                 {"eleven", kFlour, 11, 11, Errors::kBadParameter},
                 {"two billion", kFlour, 2000000000, 2000000000, Errors::kBadParameter},
                 {"goods that the market does not trade", kCoffeeBeans, 1, 1, Errors::kBadParameter},
                 {"goods that the game does not have", 110001, 3, 30, Errors::kBadParameter}};
    for (const auto& sale : sales) {
        const JsonValue goods =
            JsonValue::Object({{"id", sale.id}, {"count", sale.count}, {"price", sale.price}, {"slotId", 0}});
        EXPECT_EQ(Refusal("CreateSale", seller, goods), sale.error) << sale.what;
        const std::vector<Sale> kept = MarketSales::OfSeller(store, seller.Id());
        EXPECT_THAT(kept, SizeIs(sale.error == 0 ? 1 : 0)) << sale.what;
        if (!kept.empty()) {
            // Frees slot 0 for the next row. Otherwise the next sale that is allowed would be
            // refused because its slot is taken.
            EXPECT_TRUE(Send("CancelSale", seller, goods)["market"]["active"].Items().empty()) << sale.what;
        }
    }
}

// The game locks goods whose sell requirements its player does not meet: chocolate is sold from level 10, as the supply
// shed delivers it. A record that tells no level leaves it to the game's word, and goods without requirements are
// anybody's to sell.
TEST_F(MarketRequestTest, ASaleOfGoodsThatTheGameLocksIsRefusedBelowTheirLevel) {
    constexpr int kChocolate = 41110;
    const JsonValue chocolate = JsonValue::Object({{"id", kChocolate}, {"count", 2}, {"price", 20}, {"slotId", 0}});
    const Player early = PlayerAt("early", 9);
    // Caught by hand rather than through Refusal, since the message with the level is checked as
    // well as the code.
    try {
        Send("CreateSale", early, chocolate);
        ADD_FAILURE() << "a level-9 player sold chocolate";
    } catch (const Backend::Refusal& refusal) {
        EXPECT_EQ(refusal.ErrorCode(), Errors::kNotAllowed);
        EXPECT_STREQ(refusal.what(), "These goods are sold from level 10");
    }
    EXPECT_THAT(MarketSales::OfSeller(store, early.Id()), SizeIs(0));
    // Uses the same slot 0, so it also shows that the refused chocolate took no slot.
    EXPECT_EQ(Refusal("CreateSale", early, Flour()), 0) << "flour is anybody's";

    EXPECT_EQ(Refusal("CreateSale", PlayerAt("grown", 10), chocolate), 0);
    EXPECT_EQ(Refusal("CreateSale", seller, chocolate), 0) << "a record without a level";
}

// The free draw comes once the world market's timer (half an hour) since the last draw, free or paid, has run out,
// give or take the minutes by which the game's clock and queue may bring it early; the paid one comes at any time, but
// only from a player who has the gems for it, which his game then takes.
TEST_F(MarketRequestTest, TheWorldMarketIsDrawnForFreeOnceItsTimerHasRunOutAndForGemsByWhoHasThem) {
    constexpr std::int64_t kStart = 1'800'000'000'000;
    constexpr std::int64_t kMinute = 60'000;
    const auto at = [&](std::int64_t minutes) {
        Clock::Freeze(DateTime::FromEpochMilliseconds(kStart + minutes * kMinute));
    };
    const Player rich = PlayerAt("rich", 12, 3);
    const Player poor = PlayerAt("poor", 12, 2);

    at(0);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", poor, Refresh(0)), 0) << "the first is free";
    // The timer runs 30 minutes. At minute 24 a draw is 6 minutes early and refused, at minute 25
    // it is 5 minutes early and allowed.
    at(24);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", poor, Refresh(0)), Errors::kNotAllowed) << "six minutes early";
    EXPECT_EQ(Refusal("RefreshWorldMarkets", poor, Refresh(1)), Errors::kNotAllowed) << "two gems of three";
    at(25);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", poor, Refresh(0)), 0) << "as early as the game may be";

    // The other player has a timer of his own; this is his first draw, at minute 25.
    EXPECT_EQ(Refusal("RefreshWorldMarkets", rich, Refresh(0)), 0);
    at(26);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", rich, Refresh(1)), 0) << "three gems";
    at(50);
    // Minute 50 is 25 minutes after his free draw, which would be enough, but only 24 after the
    // paid one at minute 26. The refusal thus shows that the paid draw counts too.
    EXPECT_EQ(Refusal("RefreshWorldMarkets", rich, Refresh(0)), Errors::kNotAllowed) << "the paid draw restarted it";
    at(51);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", rich, Refresh(0)), 0);
    EXPECT_EQ(Refusal("RefreshWorldMarkets", seller, Refresh(1)), Errors::kNotAllowed) << "a record without gems";
    // The clock is set through static calls, so a frozen time would carry over into later tests of
    // the same process. Failed EXPECT checks do not leave the test, so this still runs after them.
    Clock::Reset();
}
