/*
 * Runs the restaurant's order board from generated data to served, discarded and reloaded orders.
 * Offer writes the order data, Open creates the manager and lets it fill the board, and Serve
 * gives the player the ingredients and hands the order in. Data has to be loaded before Open,
 * which draws the first orders at once. Time moves only when a test advances the frozen clock, and
 * waiting orders change when the manager updates. The journal shows which steps were recorded and
 * in what order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/levels/LevelDescription.h"
#include "game/orders/restaurant/OrderGenerator.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kPancakes = 42001;
constexpr int kLemonade = 42011;

// The orders need a neighbour with texts for both kinds of job; one without them yields no order,
// as a later test shows.
constexpr const char* kNeighbour = R"(<npc id="9100">
    <genericJobTexts><jobText id="1"/></genericJobTexts><bonusJobTexts><jobText id="2"/></bonusJobTexts>
  </npc>)";

class OrderBoard : public PlayerFixture {
protected:
    OrderBoard() { GameData::Load(kNeighbour); }

    /// The orders of level 1, on a board of that size.
    static void Offer(int boardSize, std::string_view content, std::string_view attributes = "") {
        GameData::Load(fmt::format(R"(
            <orderSetting id="330000" discardTime="PT1M">
              <orderCounts><orderCount count="{}"/></orderCounts>
              <storageLimits><storageLimit storageId="142003" percentage="100" maxCount="4"/></storageLimits>
            </orderSetting>
            <restaurantClassicOrder id="230001" level="1" {}>{}</restaurantClassicOrder>)",
                                   boardSize, attributes, content));
    }

    static std::string Predefined(int id, int rank, int ingredient) {
        return fmt::format(
            R"(<predefinedOrder id="{}" appearRank="{}"><ingredient ingredientId="{}"/></predefinedOrder>)", id, rank,
            ingredient);
    }

    // Returns the manager's own list, not a copy, so a test that keeps the reference sees orders
    // come and go.
    const ClassicOrders& Open() {
        manager = SceneObject::Create("Ground")->Add<RestaurantOrdersManager>();
        manager->UpdateOrders();
        return manager->OrderItems();
    }

    void Serve(RestaurantOrderItem* order) {
        for (const OrderIngredient* line : order->OrderIngredients()) {
            Give(line->IngredientId(), line->count);
        }
        // A fatal failure here leaves only Serve; the calling test goes on.
        ASSERT_TRUE(OrderMenuUtils::TryServe(*order));
    }

    Ref<RestaurantOrdersManager> manager;
};

TEST_F(OrderBoard, ANewPlayerGetsTheRankedOrdersOnceAndInTurn) {
    const ClassicOrders& board = Open();
    ASSERT_EQ(board.size(), 2u);
    // Held by an owning pointer because the order is still used after it has been served and has
    // left the board.
    const Ptr<RestaurantClassicOrderItem> first = board[0];
    EXPECT_TRUE(first->ContainsIngredient(As<IngredientItemDescription>(Kind(kPancakes)), 1));
    EXPECT_EQ(first->GetRewardCoins(), 10);
    EXPECT_EQ(board[1]->PredefinedOrderId(), 2);
    EXPECT_FALSE(OrderMenuUtils::TryServe(*first));

    journal.TakeMethods();
    Serve(first);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteRestaurantOrder", "CreateRestaurantOrder"));
    EXPECT_EQ(player.Coins(), 10);
    EXPECT_EQ(player.OrdersComplete(), 1);
    // Serving the front order moved the second one to index 0, and the new order was appended
    // behind it.
    EXPECT_EQ(board[1]->PredefinedOrderId(), 3);
    // The new order inherits the served one's place in the menu, although its index in the list
    // differs.
    EXPECT_EQ(board[1]->menuOrder, first->menuOrder);

    // With the pancakes in hand again, the refusal can only come from the order having been
    // served.
    Give(kPancakes);
    EXPECT_FALSE(OrderMenuUtils::TryServe(*first));
    Serve(board[1]);
    // The ranked orders are handed out once each; when they run out, the replacement is a
    // generated one.
    EXPECT_FALSE(board[1]->IsPredefinedOrder());
}

TEST_F(OrderBoard, AServedOrderPaysItsHeatToTheChefChallengeThatRuns) {
    // Saturday noon, two hours into the weekend's show.
    Clock::Freeze(DateTime(2025, 6, 7, 12, 0));
    if (DateTimeManager* clock = DateTimeManager::Instance()) {
        // The manager has to let go of the time it holds, or it would not follow the frozen clock.
        clock->Invalidate();
    }
    ChefChallengeItem& challenge = *player.GetChefChallengeItem();
    challenge.Start(NowUtc());
    ASSERT_TRUE(challenge.IsActive(NowUtc()));
    // Read after the start, so the check measures only what the served order adds.
    const int heat = challenge.HeatPoints();
    Serve(Open().front());
    EXPECT_EQ(challenge.HeatPoints(), heat + 10) << "the orders of level 1 are worth 10 heat";
    // The clock is shared by the whole process, and a frozen one would reach into the tests that
    // follow.
    Clock::Reset();
}

TEST_F(OrderBoard, TheLowestRankComesFirstUnlessAnUnrankedOrderFollowsIt) {
    const std::string ranked = Predefined(1, -1, 42001) + Predefined(2, 3, 42002) + Predefined(3, 2, 42003);
    Offer(2, "<predefinedOrders>" + ranked + Predefined(4, -1, 42004) + "</predefinedOrders>",
          R"(predefinedOrderChance="100")");
    const ClassicOrders& board = Open();
    // Order 3 has the lowest rank, 2 against 3 for order 2, but the unranked order 4 comes right
    // after it in the data and goes first. Order 3 follows in second place. Order 1 is unranked
    // too, but stands before the ranked ones and gains nothing by it.
    EXPECT_EQ(board.at(0)->PredefinedOrderId(), 4);
    EXPECT_EQ(board.at(1)->PredefinedOrderId(), 3);
}

TEST_F(OrderBoard, WeightsCapEachTypesShareAndStoragesTheUnits) {
    Offer(
        4,
        R"(<orderType minExp="12" maxExp="12" weight="3"/><orderType orderType="1" minExp="3" maxExp="3" weight="1"/>)");
    std::vector<int> units;
    for (const RestaurantOrderItem* order : Open()) {
        units.push_back(order->GetTotalNumberOfIngredients());
    }
    // Weights 3 and 1 split four orders into three of the first type and one of the second. The
    // orders worth 12 stop at 4 units, the storage's maxCount, and the one worth 3 gets a single
    // unit. The order of the types is left open.
    EXPECT_THAT(units, testing::UnorderedElementsAre(1, 4, 4, 4));
}

TEST_F(OrderBoard, TheRealDataNeverGivesAnEmptyOrder) {
    for (LevelDescription* level : DescriptionDatabase::FindDescriptions<LevelDescription>()) {
        player.SetLevel(level);
        const ClassicOrders noOrders;
        const OrderGenerator generator(player, noOrders, nullptr);
        // Orders are drawn at random, so one draw per level would prove little.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_THAT(generator.CreateClassicOrder(1, nullptr)->OrderIngredients(), testing::Not(IsEmpty()));
            const auto bonus = generator.CreateBonusOrder();
            // The bonus orders begin at level 4.
            ASSERT_EQ(bonus != nullptr, level->level >= 4) << "level " << level->level;
            if (bonus) {
                // The reward is read while the player owns the order, and the order is removed
                // again so that the next draw starts from the same state.
                player.AddItem(bonus);
                EXPECT_GT(bonus->GetRewardExp(), 1) << "level " << level->level;
                player.RemoveItem(bonus);
            }
        }
    }
}

TEST_F(OrderBoard, WorthlessIngredientsWithoutALimitEndTheOrder) {
    const auto order = GameData::Find<OrderItemDescription>(230001)->CreateOrderItem();
    OrderFiller filler(*order, 2, {}, {0, 10});
    filler.AddCandidate(As<IngredientItemDescription>(Kind(kPancakes)), 0);
    filler.AddCandidate(As<IngredientItemDescription>(Kind(kLemonade)), 6);
    // One lemonade brings 6 of the 10 wanted. Pancakes are worth 0 and would never close the gap
    // of 4, so without a limit on them the filling has to end by itself.
    filler.Fill(10);
    EXPECT_TRUE(order->ContainsIngredient(As<IngredientItemDescription>(Kind(kLemonade)), 1));
}

TEST_F(OrderBoard, NothingIsCreatedFromDataThatLacksWhatAnOrderNeeds) {
    const std::string type = R"(<orderType minExp="3" maxExp="3" weight="1"/>)";
    GameData::Load(R"(<npc id="9101"/>)");
    // In turn: no order type at all, a type without a weight, a neighbour without job texts, and a
    // neighbour that doesn't exist.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {R"(<orderType maxExp="5"/>)", ""}, {type, R"(npcId="9101")"}, {type, R"(npcId="9999")"}};
    for (const auto& [content, attributes] : cases) {
        Offer(3, content, attributes);
        // The databases must be rebuilt from the data just loaded, or a round could still see that
        // of the round before.
        Database::RemoveInstances();
        EXPECT_THAT(Open(), IsEmpty()) << content << attributes;
        EXPECT_EQ(manager->TakePinIdForLastJobCreated(), 0);
        // Each round opens a board of its own, so the old manager has to be gone before the next
        // one is created.
        DestroyNow(manager->Object());
    }
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

TEST_F(OrderBoard, ADiscardedOrderLeavesOnceItsWaitIsOverOrBoughtOff) {
    Clock::Freeze(DateTime(2025, 5, 1));
    // Advancing the clock is not enough; the manager's held time must be dropped as well.
    const auto wait = [](int seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
    };
    Offer(2, R"(<orderType minExp="3" maxExp="6" weight="1"/>)");
    const ClassicOrders& board = Open();
    ASSERT_EQ(board.size(), 2u);
    const Ptr<RestaurantClassicOrderItem> discarded = board[0];
    journal.TakeMethods();

    discarded->Discard(NowUtc());
    // The second call must neither add a journal entry nor start the wait afresh.
    discarded->Discard(NowUtc());
    wait(30);
    manager->UpdateOrders();
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("DiscardRestaurantOrder")) << "it waits, and only once";
    EXPECT_EQ(board[0], discarded);

    // 30 and 31 seconds make 61, just past the discardTime of one minute.
    wait(31);
    manager->UpdateOrders();
    // The board is full again after the first update, so a second one has nothing to remove or
    // create.
    manager->UpdateOrders();
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("RemoveRestaurantOrder", "CreateRestaurantOrder"));
    EXPECT_FALSE(player.OwnsItem(discarded));
    ASSERT_EQ(board.size(), 2u);

    const Ptr<RestaurantClassicOrderItem> skipped = board[0];
    EXPECT_FALSE(skipped->TryBuySkipDiscard(NowUtc())) << "an order that waits for nothing has nothing to skip";
    skipped->Discard(NowUtc());
    journal.TakeMethods();
    player.SetPromoCash(100);
    EXPECT_TRUE(skipped->TryBuySkipDiscard(NowUtc()));
    // Buying off the wait removes and replaces the order at once, without an update. The skip
    // entry stands alone: no separate removal is journaled.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SkipRestaurantOrderDiscard", "CreateRestaurantOrder"));
    EXPECT_FALSE(player.OwnsItem(skipped));
    EXPECT_EQ(board.size(), 2u);
    Clock::Reset();
}

TEST_F(OrderBoard, AServedBonusOrderReloadsAndIsThenReplacedUnannounced) {
    Clock::Freeze(DateTime(2025, 5, 1));
    Offer(1, R"(<orderType minExp="3" maxExp="6" weight="1"/>)");
    // Loads the setting again to add a cooldown of one minute, and defines a bonus order for level
    // 1.
    GameData::Load(R"(
        <orderSetting id="330000" bonusOrderCooldown="PT1M"><orderCounts><orderCount count="1"/></orderCounts></orderSetting>
        <restaurantBonusOrder id="239001" level="1"><orderType orderType="2" minExp="3" maxExp="6"/></restaurantBonusOrder>)");
    Open();
    // The owning pointer keeps the served order's address in use, so the later comparison with its
    // replacement can't be fooled by reuse.
    const Ptr<RestaurantBonusOrderItem> bonus = manager->BonusOrderItem();
    ASSERT_TRUE(bonus);
    int served = 0;
    manager->BonusOrderServedEvent.Subscribe(manager.Get(), [&served] { ++served; });

    Serve(bonus);
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(player.OwnsItem(bonus)) << "it stays while it reloads";
    EXPECT_FALSE(OrderMenuUtils::TryServe(*bonus)) << "a reloading order cannot be served again";
    journal.TakeMethods();
    // The cooldown is still running, so this update must leave the bonus order in place.
    manager->UpdateOrders();
    EXPECT_EQ(manager->BonusOrderItem(), bonus.Get());

    Clock::Advance(TimeSpan::FromSeconds(61));
    if (DateTimeManager* clock = DateTimeManager::Instance()) {
        clock->Invalidate();
    }
    manager->UpdateOrders();
    // Only the creation is journaled; the served bonus order disappears without an entry of its
    // own.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CreateRestaurantOrder"));
    EXPECT_FALSE(player.OwnsItem(bonus));
    ASSERT_TRUE(manager->BonusOrderItem());
    EXPECT_NE(manager->BonusOrderItem(), bonus.Get());
    Serve(manager->BonusOrderItem());
    EXPECT_EQ(served, 2);
    Clock::Reset();
}

TEST_F(OrderBoard, AVisitedPlayerIsGivenNoOrders) {
    player.SetLevel(GameData::Find<LevelDescription>(12005));
    // Must come before Open, which would otherwise fill the board for a local player.
    player.SetIsLocal(false);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(manager->BonusOrderItem(), nullptr);
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

TEST_F(OrderBoard, AnOrderWithoutAPlaceGetsTheNextThatIsFree) {
    Offer(15, R"(<orderType minExp="3" maxExp="6" weight="1"/>)");
    const ClassicOrders& board = Open();
    const Ptr<RestaurantClassicOrderItem> last = board.back();
    // There are places 1 to 14, so the fifteenth order gets none, which is written as 0.
    EXPECT_EQ(last->pinId, 0);
    // 99 lies outside the places and frees the one this order held, so the repair has a place to
    // give.
    board[0]->pinId = 99;
    manager->TryFixOrdersPinIds();
    EXPECT_THAT(board[0]->pinId, testing::AllOf(testing::Ge(1), testing::Le(14)));
}

TEST_F(OrderBoard, AStaleLineNeitherCostsNorPays) {
    // Builds the order from a saved record that names an unknown neighbour and an unknown
    // ingredient. Both must be tolerated, and the line for ingredient 9999 must drop out of cost
    // and reward.
    const Ptr<RestaurantOrderItem> order = As<RestaurantOrderItem>(Utils::JsonSaveUtils::ReadItem(
        *Utils::JsonNode::Create<ItemNode>(R"({"_t":"RestaurantOrderItemNode","id":230001,"uid":3,"npcId":9999,
            "orderType":2,"ingredients":[{"id":9999,"count":4},{"id":42001,"count":2}]})")));
    player.AddItem(order);
    EXPECT_EQ(order->ServeCost()->costs.size(), 1u);
    // Two pancakes of the bonus type, give or take the random shift.
    EXPECT_NEAR(order->GetRewardCoins(), 30, 6);
    // The random shift has to survive saving; a new draw on loading could change the reward the
    // player was shown.
    EXPECT_EQ(Reloaded()->FindItemWithType<RestaurantOrderItem>()->GetRewardCoins(), order->GetRewardCoins());
    // Two pancakes are enough, as the stale line asks for nothing.
    Give(kPancakes, 2);
    EXPECT_TRUE(OrderMenuUtils::TryServe(*order));
}

}  // namespace
