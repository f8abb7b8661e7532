/*
 * Exercises a gift that has to be started, waits four hours and can then be collected. The fixture
 * freezes the clock and gives the player the hamper, while the tests pass their own times to the
 * gift, so no real waiting takes place. Starting must come before claiming, and a successful claim
 * takes the gift out of the player's items.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/server/records/PromotionNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

constexpr int kHamper = 100501;

class DelayGiftItemTest : public PlayerFixture {
protected:
    DelayGiftItemTest() { Clock::Freeze(start); }
    ~DelayGiftItemTest() override { Clock::Reset(); }

    DelayGiftItem& Gift() { return *As<DelayGiftItem>(Give(kHamper)); }

    const DateTime start = DateTime(2025, 6, 2, 10, 0);
};

TEST_F(DelayGiftItemTest, AGiftStartsOnceAndIsCollectedOnceItsTimeIsUp) {
    DelayGiftItem& gift = Gift();
    LootRewards rewards;
    // Claiming before the start is refused, and no claim time exists yet.
    EXPECT_FALSE(gift.TryClaim(start, rewards));
    EXPECT_FALSE(gift.GetClaimTime());
    ASSERT_TRUE(gift.TryStart(start));
    EXPECT_FALSE(gift.TryStart(start.AddHours(1)));
    EXPECT_EQ(gift.GetClaimTime(), start.AddHours(4));
    // The start at 10:00 puts the claim time at 14:00, so 13:00 leaves one hour, given in seconds.
    EXPECT_FLOAT_EQ(gift.GetTimeLeft(start.AddHours(3)), 3600);
    EXPECT_FALSE(gift.TryClaim(start.AddHours(3), rewards));

    int claims = 0;
    gift.ClaimedEvent.Subscribe(this, [&](DelayGiftItem* /*claimed*/) { ++claims; });
    const int coins = player.Coins();
    ASSERT_TRUE(gift.TryClaim(start.AddHours(4), rewards));
    EXPECT_EQ(rewards.size(), 3u);
    EXPECT_EQ(player.Coins(), coins + 250);
    EXPECT_EQ(player.FindItem(kHamper), nullptr);
    EXPECT_EQ(claims, 1);
    // The refused claims and the second start left no entry behind.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartDelayGift", "ClaimDelayGift"));
}

TEST_F(DelayGiftItemTest, ItsTimerIsSavedOnlyOnceItHasStarted) {
    DelayGiftItem& gift = Gift();
    EXPECT_FALSE(As<DelayGiftItemNode>(gift.WriteSaveData())->appointment);
    gift.TryStart(start);
    const std::string record = gift.WriteSaveData()->ToJSONString();

    DelayGiftItem& copy = *As<DelayGiftItem>(Make<DelayGiftItemDescription>()->CreateItem());
    copy.ReadSaveData(*Utils::JsonNode::Create<DelayGiftItemNode>(record));
    EXPECT_TRUE(copy.HasStarted());
    EXPECT_EQ(copy.GetClaimTime(), start.AddHours(4));
}

TEST_F(DelayGiftItemTest, ABadDurationCountsAsNoWait) {
    const auto description = GameData::Parse<DelayGiftItemDescription>(
        R"(<delayGift id="100599" duration="four hours"><loot><entry><coin min="1"/></entry></loot></delayGift>)");
    // Unreadable duration text becomes 0 and does not make the parse fail.
    EXPECT_FLOAT_EQ(description->duration, 0);
}

}  // namespace
