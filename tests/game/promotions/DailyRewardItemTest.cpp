/*
 * Spins a daily reward wheel through a day's free spin, bought spins and a multiplier, and checks
 * prices, prizes and the saved state. A spin has to be held before a prize is claimed, and
 * claiming uses it up. The count of claimed spins picks the next price from the list, and the UTC
 * day decides when the free spin returns. The fixture moves the time by freezing the clock.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootMultiplierReward.h"
#include "game/promotions/wheel/DailyRewardItem.h"
#include "game/promotions/wheel/DailyRewardItemDescription.h"
#include "game/server/records/PromotionNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

constexpr int kWheelId = 340001;

class DailyRewardItemTest : public PlayerFixture {
protected:
    // One minute before midnight, so the tests start at the end of a day and a small step reaches
    // the next.
    DailyRewardItemTest() { SetNow(DateTime(2025, 6, 2, 23, 59)); }
    ~DailyRewardItemTest() override { Clock::Reset(); }

    // The clock is frozen first and the manager told to drop its time afterwards, so that what it
    // reads next is the new moment. The manager may not exist yet, hence the check.
    static void SetNow(DateTime time) {
        Clock::Freeze(time);
        if (DateTimeManager* clock = DateTimeManager::Instance()) {
            clock->Invalidate();
        }
    }

    /// A wheel with three prices whose ten slots all give coins.
    static void LoadWheel(int slots = 10) {
        // Slot n gives 100 times n coins, from 100 in the first to 1000 in the tenth. One
        // candidate for each slot leaves the draw no choice, so the prizes are known in advance.
        std::string rewards;
        for (int slot = 1; slot <= slots; ++slot) {
            rewards += "<slotReward id='" + std::to_string(slot) + "'><slot id='" + std::to_string(slot) +
                       "'/><level level='1' weight='5'/><reward><coin min='" + std::to_string(100 * slot) +
                       "'/></reward></slotReward>";
        }
        // The spins are listed as 3, 1, 2 on purpose for the tests of the price order: by id the
        // prices are 10, 20 and 30.
        GameData::Load(
            "<dailyReward id='340001' name='DailyReward' heat='0'><spinCost>"
            "<spin id='3'><cost><cash amount='30'/></cost></spin>"
            "<spin id='1'><cost><cash amount='10'/></cost></spin>"
            "<spin id='2'><cost><cash amount='20'/></cost></spin>"
            "</spinCost><slotRewards>" +
            rewards + "</slotRewards></dailyReward>");
    }

    // Each call gives the item anew, so a test calls this once and keeps the reference.
    DailyRewardItem& Wheel() { return *As<DailyRewardItem>(Give(kWheelId)); }

    // Claims a prize where the test cares only about the effect on the wheel and the player, so
    // what was granted is dropped.
    void Claim(DailyRewardItem& wheel, const LootReward& prize) {
        Ptr<LootReward> granted;
        LootRewards others;
        wheel.AddPrizeToPlayer(prize, NowUtc(), granted, others);
    }

    void Read(DailyRewardItem& wheel, const std::string& record) {
        wheel.ReadSaveData(*Utils::JsonNode::Create<DailyRewardItemNode>(record));
    }
};

TEST_F(DailyRewardItemTest, TheFreeSpinComesBackAtUtcMidnight) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    EXPECT_TRUE(wheel.HasFreeSpin());
    Claim(wheel, LootCoinReward(50));
    EXPECT_FALSE(wheel.CanSpin());
    EXPECT_EQ(wheel.GetMidnight(), DateTime(2025, 6, 3));
    // Midnight itself already belongs to the new day.
    SetNow(DateTime(2025, 6, 3, 0, 0));
    EXPECT_TRUE(wheel.HasFreeSpin());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimDailyReward"));
}

TEST_F(DailyRewardItemTest, BoughtSpinsClimbThePriceListAndStopAtItsEnd) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    player.SetPromoCash(100);
    // The first price is shown while the free spin is still there. The free claim counts as the
    // first spin, so the first purchase costs 20 and the 10 is never paid.
    EXPECT_EQ(wheel.GetCostToSpin()->amount, 10);
    Claim(wheel, LootCoinReward(50));
    const std::vector<int> expected{20, 30, 30};
    for (const int price : expected) {
        EXPECT_EQ(wheel.GetCostToSpin()->amount, price);
        ASSERT_TRUE(wheel.PurchaseSpin());
        // A bought spin is still held, so a second one is refused until the claim has used it.
        EXPECT_FALSE(wheel.PurchaseSpin());
        Claim(wheel, LootCoinReward(50));
    }
    // Three purchases at 20, 30 and 30 make 80. Past the end of the list the last price repeats.
    EXPECT_EQ(player.Cash(), 100 - 80);
    EXPECT_THAT(journal.TakeMethods(),
                ElementsAre("ClaimDailyReward", "PurchaseDailySpin", "ClaimDailyReward", "PurchaseDailySpin",
                            "ClaimDailyReward", "PurchaseDailySpin", "ClaimDailyReward"));
}

TEST_F(DailyRewardItemTest, ASpinThatCannotBePaidChangesNothing) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    Claim(wheel, LootCoinReward(50));
    // Empties the journal of the claim, so that the check at the end sees only what the failed
    // purchase left.
    journal.TakeMethods();
    EXPECT_FALSE(wheel.PurchaseSpin());
    EXPECT_FALSE(wheel.CanSpin());
    EXPECT_TRUE(journal.TakeMethods().empty());
}

TEST_F(DailyRewardItemTest, TheMultiplierDoublesTheNextPrizeWithoutCountingItsSpin) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    const int coins = player.Coins();
    LootMultiplierReward doubler(2);
    // Landing on the multiplier uses up the free spin and counts as one, but leaves the wheel with
    // another spin to take.
    wheel.AddMultiplierReward(doubler);
    EXPECT_TRUE(wheel.HasMultiplier());
    EXPECT_TRUE(wheel.CanSpin());
    EXPECT_FALSE(wheel.HasFreeSpin());
    EXPECT_EQ(wheel.SpinCount(), 1);

    Ptr<LootReward> granted;
    LootRewards others;
    wheel.AddPrizeToPlayer(LootCoinReward(500), NowUtc(), granted, others);
    // The prize of 500 is doubled before it is paid out. The extra spin is not counted, so the
    // next price does not climb, and the multiplier falls back to 1.
    EXPECT_EQ(granted->GetCount(), 1000);
    EXPECT_EQ(player.Coins(), coins + 1000);
    EXPECT_EQ(wheel.SpinCount(), 1);
    EXPECT_EQ(wheel.Multiplier(), 1);
    EXPECT_FALSE(wheel.CanSpin());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimMultiplierDailyReward", "ClaimDailyReward"));
}

TEST_F(DailyRewardItemTest, TheWheelIsDrawnOnceADayAndAgainAtANewLevel) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    const LootRewards first = wheel.GetRewardsForLevel();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0]->GetCount(), 100);
    EXPECT_EQ(first[9]->GetCount(), 1000);
    // The rewards are compared by address: the same object means that the wheel was not drawn
    // again. After the level changes, an equal prize must be a new object.
    EXPECT_EQ(wheel.GetRewardsForLevel()[0].Get(), first[0].Get());
    player.SetLevel(GameData::Find<LevelDescription>(12002));
    EXPECT_NE(wheel.GetRewardsForLevel()[0].Get(), first[0].Get());
}

TEST_F(DailyRewardItemTest, ASlotCandidateWeighsWhatItsHighestLevelAtOrBelowSays) {
    const auto candidate = GameData::Parse<DailyRewardSlotRewardDescription>(
        "<slotReward id='1'><slot id='3'/><level level='1' weight='10'/><level level='5' weight='0'/>"
        "<level level='10' weight='30'/><reward><coin min='5'/></reward></slotReward>");
    // Level 4 still takes the weight of level 1, and level 40 that of level 10. The zero at level
    // 5 shuts the candidate out up to level 9, and level 0 lies below the first entry and weighs
    // nothing.
    const std::vector<std::pair<int, int>> weights{{0, 0}, {1, 10}, {4, 10}, {5, 0}, {9, 0}, {10, 30}, {40, 30}};
    for (const auto& [level, weight] : weights) {
        EXPECT_EQ(candidate->GetWeightAtLevel(level), weight) << "level " << level;
    }
    // The slot comes from the inner slot element, not from the id of the candidate, which is 1
    // here.
    EXPECT_TRUE(candidate->ContainsSlot(3));
    EXPECT_FALSE(candidate->ContainsSlot(1));
}

TEST_F(DailyRewardItemTest, ASavedWheelComesBackAndABadCountCostsTheFirstPrice) {
    LoadWheel();
    DailyRewardItem& wheel = Wheel();
    Read(wheel, R"({"id":340001,"spinCount":-4,"freeSpinTime":1748822400000,"multiplier":3,"hasSpin":true})");
    EXPECT_EQ(wheel.GetCostToSpin()->amount, 10);
    EXPECT_EQ(wheel.FreeSpinTime(), DateTime(2025, 6, 2));
    EXPECT_EQ(wheel.Multiplier(), 3);
    EXPECT_TRUE(wheel.HasHeldSpin());
    // The free spin was taken at midnight on 2 June and the clock shows 23:59 of the same day, so
    // none is due.
    EXPECT_FALSE(wheel.HasFreeSpin());

    const auto saved = As<DailyRewardItemNode>(wheel.WriteSaveData());
    // The bad count only affects the price that is chosen: it is saved again as it was read.
    EXPECT_EQ(saved->spinCount, -4);
    EXPECT_EQ(saved->freeSpinTime, 1748822400000);
    EXPECT_TRUE(saved->hasSpin);
}

}  // namespace
