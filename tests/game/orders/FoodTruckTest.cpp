/*
 * Checks the food truck: its growth with completed orders, how orders are built from a template,
 * what they pay and what they refuse. The helpers overwrite parts of the game data and must run
 * before the order is created, since its lines and rewards are drawn from that data. Stock sets
 * the ingredients, UseTemplate the slots and loot, and BareTruck the level and bonuses. An order
 * is then made by CreateFirstOrder and replaced by CreateSubsequentOrder, which also tells the
 * journal.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/orders/truck/FoodTruckAnalytics.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/server/records/OrderNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kTruck = 204004;

class FoodTruck : public PlayerFixture {
protected:
    /// Leaves the truck only these ingredients, each given by the attributes of its <foodTruck>.
    static void Stock(const std::vector<std::string>& ingredients) {
        // Each ingredient that is valid so far is overwritten by an entry with nothing but its id,
        // and so drops out of the choice.
        for (const IngredientItemDescription* real : FoodTruckOrderItem::CreateValidOrderIngredients()) {
            GameData::Load(fmt::format(R"(<ingredient id="{}"/>)", real->id));
        }
        // Ids are handed out in list order, so the first ingredient is 49901 and the second 49902;
        // the tests rely on these numbers.
        int id = 49901;
        for (const std::string& attributes : ingredients) {
            GameData::Load(fmt::format(
                R"(<ingredient id="{0}" name="{0}"><components><stackable id="1"/><foodTruck id="2" {1}/></components>
                   </ingredient>)",
                id++, attributes));
        }
    }

    static void UseTemplate(std::string_view children) {
        GameData::Load(fmt::format(R"(<orderTemplate id="240101">{}</orderTemplate>)", children));
    }

    /// It has no thresholds. The attributes are those of its level.
    Item::FoodTruckComponent& BareTruck(int level, std::string_view attributes = "") {
        GameData::Load(fmt::format(R"(<buildingItem id="204004"><components>
              <foodTruckBuilding id="2" specialTruckSequentialOrderCount="2">
                <levels><level level="{}" {}/></levels>
              </foodTruckBuilding>
            </components></buildingItem>)",
                                   level, attributes));
        Item::FoodTruckComponent& truck = RealTruck();
        // The level is set by reading a saved record, which spares the test the orders and coins
        // of real upgrades.
        const auto record = Make<FoodTruckBuildingComponentNode>();
        record->level = level;
        truck.ReadSaveData(*record);
        return truck;
    }

    Item::FoodTruckComponent& RealTruck() { return *Give(kTruck)->FindComponent<Item::FoodTruckComponent>(); }
};

TEST_F(FoodTruck, GrowsHarderAndUpgradesWithItsCompletedOrders) {
    Item::FoodTruckComponent& truck = RealTruck();
    // Exactly the price of the upgrade, so the refusal after two orders is due to the orders and
    // not to the coins.
    player.SetCoins(1000);
    truck.OnOrderCompleted();
    EXPECT_EQ(truck.GetTemplateDifficulty()->difficultyType, FoodTruckOrderDifficultyType::NEWBIE);
    truck.OnOrderCompleted();
    EXPECT_EQ(truck.GetTemplateDifficulty()->difficultyType, FoodTruckOrderDifficultyType::EASY);
    EXPECT_FALSE(truck.TryLevelUp(player, NowUtc()));

    truck.OnOrderCompleted();
    player.SetCoins(999);
    // CanLevelUp looks at the completed orders and not at the coins, so it agrees at 999 while
    // TryLevelUp refuses.
    EXPECT_TRUE(truck.CanLevelUp());
    EXPECT_FALSE(truck.TryLevelUp(player, NowUtc()));
    player.SetCoins(1000);
    EXPECT_TRUE(truck.TryLevelUp(player, NowUtc()));
    // The whole list holds one call: neither the completed orders nor the two refused upgrades
    // were journaled.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("UpgradeFoodTruck"));

    const Ptr<LocalPlayer> reloaded = Reloaded();
    const auto* saved = reloaded->FindItemComponent<Item::FoodTruckComponent>();
    EXPECT_EQ(saved->Level(), 2);
    EXPECT_TRUE(saved->IsAfterUpgrade());
}

TEST_F(FoodTruck, OnlyReplacementsCountTowardsAGoldenOrder) {
    UseTemplate("");
    Item::FoodTruckComponent& truck = BareTruck(3);
    LootRewards rewards;
    // The empty template gives an order without lines, so it can be collected with nothing
    // delivered.
    ASSERT_TRUE(FoodTruckOrderItem::CreateFirstOrder(truck)->TryCollectReward(NowUtc(), rewards));
    std::vector<bool> golden;
    for (int i = 0; i < 4; ++i) {
        golden.push_back(FoodTruckOrderItem::CreateSubsequentOrder(truck)->IsGolden());
    }
    // With a sequential count of 2, two plain replacements are followed by a golden one, and then
    // the count starts again. Had the first order counted too, the golden one would have come
    // second.
    EXPECT_THAT(golden, ElementsAre(false, false, true, false));
    // Each replacement removes the order before it, so five created orders leave one.
    EXPECT_EQ(player.FindAllItemsWithType<FoodTruckOrderItem>().size(), 1);
}

TEST_F(FoodTruck, AReplacementNamesTheDescriptionOfTheOrderItReplaces) {
    UseTemplate("");
    Item::FoodTruckComponent& truck = BareTruck(3);
    // An order of an earlier balance, whose description has another id.
    GameData::Load(R"(<foodTruckOrder id="240009" name="OldFoodTruck" duration="PT8H" cooldown="PT2H"/>)");
    const auto old = Make<FoodTruckOrderItem>(GameData::Find<FoodTruckOrderItemDescription>(240009));
    old->StartCooldown(NowUtc(), 1);
    player.AddItem(old);
    // Drops what the setup may have journaled, so that the single entry below is the
    // replacement's.
    journal.TakeEntries();

    FoodTruckOrderItem::CreateSubsequentOrder(truck);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0]["method"], JsonValue("CreateSubsequentFoodTruckOrder"));
    EXPECT_EQ(entries[0]["oldOrderId"], JsonValue(240009));
    // The local pointer keeps the old order alive for this question after the player has lost it.
    EXPECT_FALSE(player.OwnsItem(old));
}

TEST_F(FoodTruck, AnEntryThatNoIngredientFitsAddsNothing) {
    Stock({R"(easyCount="2" hardCount="0")", R"(easyCount="0" hardCount="5")"});
    UseTemplate(R"(<entry slots="1" difficulty="Hard"/> <entry slots="3" difficulty="hard"/> <entry slots="2"/>
                   <entry slots="1"/>)");
    // The text is the order's id, then an ingredient and a count for each line. The first entry
    // gives 49902 with its hardCount of 5, and the entry with two slots gives 49901 twice with its
    // easyCount of 2. The entry with three slots and the last one add no line.
    EXPECT_EQ(FoodTruckOrderItem::CreateFirstOrder(BareTruck(1))->ToString(), "240002,49902,5,49901,2,49901,2");
}

TEST_F(FoodTruck, PaysExperienceThenTheLootReversedThenCoins) {
    Stock({R"(coin="7" exp="2")"});
    UseTemplate(R"(<entry slots="1"/><lootChance lootId="1" weight="1"/>)");
    GameData::Load(R"(<foodTruckOrder id="240002" rewardMultiplier="1.25"><loots><loot id="1">
          <entry><cash min="4"/></entry><entry><item itemId="145003" count="3"/></entry>
        </loot></loots></foodTruckOrder>)");
    FoodTruckOrderItem* order =
        FoodTruckOrderItem::CreateFirstOrder(BareTruck(1, R"(coinBonusPercent="10" xpBonusPercent="25")"));
    std::vector<int> counts;
    for (const LootReward* reward : order->RewardLoots()->rewards) {
        counts.push_back(reward->GetCount());
    }
    // Experience leads and coins close the list. The loot names 4 cash before 3 items, and they
    // appear as 3, 4. Seven coins times 1.25 and 1.10 make 9.625, of which 9 are paid; 2
    // experience with 25 percent more make 2.5, of which 2 are paid.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4, 9));
    EXPECT_TRUE(order->IsRewardSilverVoucher());
}

TEST_F(FoodTruck, WithoutALootPaysOnlyExperienceAndCoins) {
    UseTemplate(R"(<entry slots="1"/><lootChance lootId="77" weight="1"/>)");
    FoodTruckOrderItem* order = FoodTruckOrderItem::CreateFirstOrder(BareTruck(1));
    // Loot 77 contributes no reward, which leaves experience and coins; the analytics event then
    // has to say None instead of a prize.
    EXPECT_EQ(order->RewardLoots()->rewards.size(), 2);
    const auto event = FoodTruckAnalytics::CreateCruiseShipCompleteEvent(*order, NowUtc());
    EXPECT_EQ(event->GetParam(AnalyticsEventParameter::cruisePrizeType), JsonValue("None"));
}

TEST_F(FoodTruck, RefusesWhatCannotBeDeliveredOrAskedFor) {
    Stock({R"(easyCount="2")"});
    UseTemplate(R"(<entry slots="4"/>)");
    Item::FoodTruckComponent& truck = RealTruck();
    // The owning pointer matters: the order is replaced at the end of the test, and lines still
    // refers into it.
    const Ptr<FoodTruckOrderItem> order = FoodTruckOrderItem::CreateFirstOrder(truck);
    const FoodTruckOrderItem::Lines& lines = order->OrderIngredients();
    LootRewards rewards;
    Give(49901, 3);
    EXPECT_TRUE(lines[0]->TryCollectReward(player, NowUtc(), rewards));
    journal.TakeMethods();
    // Each of the four lines asks for 2. The first took 2 of the 3 given, and the 1 left is too
    // few for this one.
    EXPECT_FALSE(lines[1]->TryCollectReward(player, NowUtc(), rewards));
    EXPECT_FALSE(order->TryCollectReward(NowUtc(), rewards));
    Give(49901, 3);
    // Four are in stock now, so this refusal comes from the line being delivered already.
    EXPECT_FALSE(lines[0]->TryCollectReward(player, NowUtc(), rewards));
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    for (int index : {1, 1, 2, 3, 0}) {
        order->AskForHelp(*lines[index]);
    }
    EXPECT_EQ(journal.TakeMethods().size(), 3);

    FoodTruckOrderItem::CreateSubsequentOrder(truck);
    EXPECT_FALSE(lines[1]->TryCollectReward(player, NowUtc(), rewards));
    // 3 - 2 + 3 = 4: the refused deliveries, including the one to the replaced order, took
    // nothing.
    EXPECT_EQ(player.GetItemCount(49901), 4);
}

}  // namespace
