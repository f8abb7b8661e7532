/*
 * Plays the weekly community event from its first orders to the town's rewards, for one player and
 * with fixed dates. An event item is created from the event's description, started inside the
 * weekly window, and then put through contributions, level-ups, saved nodes or a stop. Results
 * show in the item's own state, in an optional set of rewards filled by the call, and in the
 * method names recorded in the journal. Taking those names empties the journal, so a test takes
 * them just before the step it wants to observe.
 */
#include <gmock/gmock.h>

#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/Loots.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::SizeIs;

namespace {

// The fixture's event and the ones loaded as XML below share this id, so a lookup after a load
// yields the event just loaded.
constexpr int kEventId = 730100;
// A Monday noon: inside the weekly event, and a whole minute, so it saves and reads back exactly.
const DateTime kDuringTheEvent(2025, 6, 9, 12, 0);

// Hands each test a running event with its first orders drawn, no points contributed and an empty
// journal.
class CommunityEvent : public PlayerFixture {
protected:
    CommunityEvent() {
        // An order opens only with something the player may have, so the level has to be set
        // before the start draws the orders.
        player.SetLevel(GameData::Find<LevelDescription>(12008));
        event = GameData::Find<CommunityEventDescription>(kEventId);
        item = As<CommunityEventItem>(event->CreateCommunityEventItem());
        item->StartCommunityEvent(player, kDuringTheEvent);
        // Starting the event may leave method names in the journal; dropping them here lets a test
        // compare against its own calls alone.
        journal.TakeMethods();
    }

    CommunityEventDescription* event = nullptr;
    Ptr<CommunityEventItem> item;
};

// Personal levels are counted by what each one costs, here 50, 120 and 250 points, so 60 points
// are level 2 with 60 - 50 = 10 points into it. Past the last level the surplus is kept: 1000 -
// (50 + 120 + 250) = 580.
TEST_F(CommunityEvent, FindsLevelsFromPoints) {
    int inLevel = 0;
    EXPECT_EQ(event->GetPersonalLevelFromPoints(60, inLevel)->level, 2);
    EXPECT_EQ(inLevel, 10);
    EXPECT_EQ(event->GetPersonalLevelFromPoints(1000, inLevel)->level, 3);
    EXPECT_EQ(inLevel, 1000 - 420);
    // Reaching a global level's points exactly is enough: 1999 is still level 1 and 2000 is level
    // 2.
    EXPECT_EQ(event->GetGlobalLevelFromPoints(1999)->level, 1);
    EXPECT_EQ(event->GetGlobalLevelFromPoints(2000)->level, 2);
    EXPECT_EQ(event->GetGlobalLevelFromPoints(90000)->level, 4);
    // The current level and the completed one differ: at 1999 the town is in level 1 but has
    // completed none, so the lookup gives null, and so does the loot made from it.
    EXPECT_EQ(event->GetCompletedGlobalLevelFromPoints(1999), nullptr);
    EXPECT_EQ(event->GetCompletedGlobalLevelFromPoints(8000)->level, 2);
    EXPECT_EQ(event->CreateGlobalLoots(1999), nullptr);
    // Two levels' coins merge into one reward, beside the experience.
    EXPECT_THAT(event->CreateGlobalLoots(9000)->rewards, SizeIs(2));
}

TEST_F(CommunityEvent, ContributingPaysAndReplacesTheOrderAndLevelsClimb) {
    EXPECT_THAT(item->orderIngredients, SizeIs(3));
    CommunityEventOrderIngredient* order = item->orderIngredients[0];
    std::optional<LootRewards> rewards;
    // Too few items refuse the contribution as a whole: nothing reaches the journal, and the same
    // order can be tried again.
    EXPECT_FALSE(item->TryContribute(order, kDuringTheEvent, rewards));
    EXPECT_TRUE(journal.TakeMethods().empty());
    const int itemId = order->ingredientDescription->ingredientItemDescriptionId();
    player.AddItems(GameData::Find<ItemDescription>(itemId), order->count);
    // Worked out before contributing, because the slot holds another order afterwards. An order of
    // 3 at 2 points each would earn 6.
    const int earned = order->ingredientDescription->points * order->count;
    ASSERT_TRUE(item->TryContribute(order, kDuringTheEvent, rewards));
    ASSERT_TRUE(rewards);
    EXPECT_THAT(*rewards, SizeIs(2));
    EXPECT_EQ(item->Points(), earned);
    EXPECT_NE(item->orderIngredients[0].Get(), order);
    EXPECT_EQ(journal.TakeMethods(), std::vector<std::string>{"ContributeCommunityEvent"});

    // Points are those inside the current level, so 60 at level 1 are more than the 50 it costs.
    // Climbing uses up 50 and carries 10 into level 2, while the cumulative count stays at 50 + 10
    // = 60.
    item->SetPoints(60);
    // Taken after the contribution, which paid coins of its own.
    const int coins = player.Coins();
    EXPECT_TRUE(item->TryLevelUp(rewards));
    // The level left behind pays its own loot, the first one's 150 coins.
    ASSERT_TRUE(rewards);
    // One reward, where the contribution left two in the same variable, shows that a level-up
    // replaces the earlier rewards and does not add to them.
    EXPECT_THAT(*rewards, SizeIs(1));
    EXPECT_EQ(player.Coins(), coins + 150);
    EXPECT_EQ(item->Level(), 2);
    EXPECT_EQ(item->GetCumulativePoints(), 60);
    EXPECT_TRUE(item->HasReachedBadgePoints());
}

// The player has given nothing, while a town total of 50000 is far beyond the 8000 that completes
// two global levels. The lack of rewards therefore comes from the player's own points alone.
TEST_F(CommunityEvent, StoppingBelowTheBadgeGrantsNothingButStillClaims) {
    std::optional<LootRewards> rewards;
    item->StopCommunityEvent(50000, rewards);
    EXPECT_FALSE(rewards);
    // Stopping takes the item away from the player and reports the claim even when there is
    // nothing to pay.
    EXPECT_FALSE(player.FindItemWithType<CommunityEventItem>());
    EXPECT_EQ(journal.TakeMethods(), std::vector<std::string>{"ClaimCommunityEventGlobalRewards"});
}

TEST_F(CommunityEvent, ReadingDropsOrdersTheEventNoLongerHasAndUnknownLevels) {
    const auto node = As<CommunityEventItemNode>(item->WriteSaveData());
    // The personal levels end at 3, so 9 matches none and reading falls back to level 1.
    node->level = 9;
    // The event has no order with this id, so one of the three saved ingredients is dropped and
    // the other two are kept.
    node->ingredients[1]->orderId = 1;
    const auto copy = As<CommunityEventItem>(event->CreateCommunityEventItem());
    copy->ReadSaveData(*node);
    EXPECT_THAT(copy->orderIngredients, SizeIs(2));
    EXPECT_EQ(copy->Level(), 1);
    EXPECT_EQ(copy->StartTime(), item->StartTime());
    // The start time is the opening of the weekly window, 11:45, and not the 12:00 at which the
    // player started.
    EXPECT_EQ(item->StartTime(), DateTime(2025, 6, 9, 11, 45));
}

TEST_F(CommunityEvent, TheLastLevelClimbsNoFurtherAndAnItemOutsideAnyWindowHasNoEnd) {
    // Personal levels of 50, 120 and 250 points.
    const auto node = As<CommunityEventItemNode>(item->WriteSaveData());
    node->level = 3;
    node->points = 40;
    // A Sunday, when the weekly event is closed.
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(DateTime(2025, 6, 8, 12, 0));
    const auto last = As<CommunityEventItem>(event->CreateCommunityEventItem());
    last->ReadSaveData(*node);
    // Cumulative points add the full cost of the levels behind to the points in the current one,
    // 210 here.
    EXPECT_EQ(last->GetCumulativePoints(), 50 + 120 + 40);
    EXPECT_TRUE(last->IsMaxLevel());
    // 1000 exceeds the 250 points of level 3, so the points would suffice for a climb; being at
    // the last level is what refuses it.
    last->SetPoints(1000);
    std::optional<LootRewards> rewards;
    EXPECT_FALSE(last->TryLevelUp(rewards));
    EXPECT_EQ(last->Level(), 3);
    EXPECT_TRUE(journal.TakeMethods().empty());

    // The end follows from the window that holds the start time. Sunday noon lies in none, so
    // there is no end and no time left, and the item counts as expired, not as endless.
    EXPECT_EQ(last->GetExpireTime(), std::nullopt);
    EXPECT_TRUE(last->IsExpired(kDuringTheEvent));
    EXPECT_EQ(last->GetExpireTimeLeftInSeconds(kDuringTheEvent), std::nullopt);
    EXPECT_EQ(last->GetExpireTimeLeftInHours(kDuringTheEvent), std::nullopt);
    // The window opens on Monday at 11:45 and lasts 46 hours, which ends on Wednesday at 9:45.
    EXPECT_EQ(item->GetExpireTime(), DateTime(2025, 6, 11, 9, 45));
}

}  // namespace

/// Orders whose ingredients all weigh nothing are drawn from no more than empty ones, and a global level without loot
/// adds nothing to the town's rewards.
using CommunityEventData = PlayerFixture;

TEST_F(CommunityEventData, WeightlessOrdersAndLootlessLevelsGiveNothing) {
    GameData::Load(R"(<communityEvent id="730100" name="CommunityEventTownLarder" badgePoints="50">
      <times><everyWeek weekDay="1" hour="11" minute="45" durationHours="46"/></times>
      <orders>
        <order id="730111"><ingredient id="730121" ingredientId="41001" points="2" appearWeight="0"/></order>
        <order id="730112"><ingredient id="730123" ingredientId="41001" points="2" appearWeight="1"/></order>
      </orders>
      <personalLevels><level id="730131" level="1" points="50"/></personalLevels>
      <globalLevels>
        <level id="730141" level="1" points="100"><loot><entry chance="100"><coin min="200"/></entry></loot></level>
        <level id="730142" level="2" points="200"/>
        <level id="730143" level="3" points="300"><loot><entry chance="100"><cash min="10"/></entry></loot></level>
      </globalLevels>
    </communityEvent>)");
    CommunityEventDescription& event = *GameData::Find<CommunityEventDescription>(kEventId);

    const std::vector<Ptr<CommunityEventOrderIngredient>> orders = event.CreateCommunityEventStartOrderIngredients();
    ASSERT_THAT(orders, SizeIs(1));
    EXPECT_EQ(orders[0]->orderId, 730112);

    // The points of global levels are totals and are not added up: 250 completes the levels at 100
    // and 200, and 300 also completes the third. Level 2 has no loot and must be passed over
    // without ending the count there, or the cash of level 3 would be lost.
    EXPECT_THAT(event.CreateGlobalLoots(250)->rewards, SizeIs(1)) << "the coins of the first level alone";
    EXPECT_THAT(event.CreateGlobalLoots(300)->rewards, SizeIs(2));
}

/// A new order never repeats the ingredient just given while another can be drawn, and repeats it when none can.
TEST_F(CommunityEventData, AnOrderRepeatsItsIngredientOnlyWhenNothingElseCanBeDrawn) {
    // 41007 opens at level 11, far above this player.
    GameData::Load(R"(<communityEvent id="730100" name="CommunityEventTownLarder" badgePoints="50">
      <times><everyWeek weekDay="1" hour="11" minute="45" durationHours="46"/></times>
      <orders>
        <order id="730111">
          <ingredient id="730121" ingredientId="41001" points="2" minIngredients="4" maxIngredients="4"/>
        </order>
        <order id="730112"><ingredient id="730123" ingredientId="41007" points="2"/></order>
        <order id="730113">
          <ingredient id="730125" ingredientId="41001" points="2"/><ingredient id="730126" ingredientId="41101"/>
        </order>
      </orders>
      <personalLevels><level id="730131" level="1" points="50"/></personalLevels>
    </communityEvent>)");
    CommunityEventDescription& event = *GameData::Find<CommunityEventDescription>(kEventId);

    // Order 730112 asks only for 41007, which this player's level does not allow, so it is left
    // out and the third order moves up to index 1.
    const std::vector<Ptr<CommunityEventOrderIngredient>> started = event.CreateCommunityEventStartOrderIngredients();
    ASSERT_THAT(started, SizeIs(2)) << "an order of nothing the player may have does not open";
    EXPECT_EQ(started[0]->orderId, 730111);
    EXPECT_EQ(started[1]->orderId, 730113);

    // The argument is the ingredient just given, which the draw leaves out while it has a choice.
    // Here nothing else remains, so it comes back, with a count from a range of 4 to 4.
    const Ptr<CommunityEventOrderIngredient> again = event.orders[0]->CreateRandomOrderIngredient(started[0]);
    EXPECT_EQ(again->ingredientDescription->id, 730121) << "its only ingredient";
    EXPECT_EQ(again->count, 4);

    CommunityEventOrderDescription& locked = *event.orders[1];
    // Built directly from its ingredient, because the starting draw does not open this locked
    // order. The replacement still has to be something, so the locked ingredient is repeated.
    const Ptr<CommunityEventOrderIngredient> given = locked.ingredients[0]->CreateIngredient(locked.id, 1);
    EXPECT_EQ(locked.CreateRandomOrderIngredient(given)->ingredientDescription->id, 730123);

    CommunityEventOrderDescription& pair = *event.orders[2];
    const Ptr<CommunityEventOrderIngredient> fun = pair.ingredients[0]->CreateIngredient(pair.id, 1);
    // The draw is random, so one right answer could be luck. At even odds, twenty in a row would
    // come up by chance about once in a million times.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(pair.CreateRandomOrderIngredient(fun)->ingredientDescription->id, 730126);
    }
}

/// An ingredient worth no points still pays its coins and experience and makes way for a new order.
TEST_F(CommunityEventData, AnIngredientOfNoPointsPaysAndIsReplacedWithoutAChangeOfPoints) {
    GameData::Load(R"(<communityEvent id="730100" name="CommunityEventTownLarder" badgePoints="0">
      <times><everyWeek weekDay="1" hour="11" minute="45" durationHours="46"/></times>
      <orders>
        <order id="730111">
          <ingredient id="730121" ingredientId="41001" coin="4" exp="1" minIngredients="2" maxIngredients="2"/>
        </order>
      </orders>
      <personalLevels><level id="730131" level="1" points="50"/></personalLevels>
    </communityEvent>)");
    const auto item =
        As<CommunityEventItem>(GameData::Find<CommunityEventDescription>(kEventId)->CreateCommunityEventItem());
    item->StartCommunityEvent(player, DateTime(2025, 6, 9, 12, 0));
    EXPECT_TRUE(item->HasReachedBadgePoints()) << "a badge of 0 is won from the start";
    journal.TakeMethods();
    int pointChanges = 0;
    // Subscribed after the start, so that only a change made by the contribution is counted.
    item->PointsUpdatedEvent.Subscribe(this, [&pointChanges] { ++pointChanges; });
    player.AddItems(GameData::Find<ItemDescription>(41001), 2);
    const CommunityEventOrderIngredient* given = item->orderIngredients.at(0);

    std::optional<LootRewards> rewards;
    // Reward and refill must not depend on the points having changed: 2 items at 4 coins and 1
    // experience each still pay, while the change event stays silent.
    ASSERT_TRUE(item->TryContribute(item->orderIngredients.at(0), DateTime(2025, 6, 9, 12, 0), rewards));
    EXPECT_EQ(pointChanges, 0);
    EXPECT_EQ(item->Points(), 0);
    ASSERT_TRUE(rewards);
    EXPECT_THAT(*rewards, SizeIs(2)) << "8 coins and 2 experience";
    EXPECT_NE(item->orderIngredients.at(0).Get(), given);
    EXPECT_EQ(journal.TakeMethods(), std::vector<std::string>{"ContributeCommunityEvent"});
}
