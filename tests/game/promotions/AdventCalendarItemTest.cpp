/*
 * Starts a calendar of daily gifts and checks when a gift can be claimed, when it freezes and what
 * a frozen one costs. The times of the gifts are offsets from the start of the yearly window, not
 * from the moment the player starts the calendar. The claimed gifts and the window are then taken
 * through a saved record into a second calendar.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/server/records/PromotionNodes.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

class AdventCalendarItemTest : public PlayerFixture {
protected:
    AdventCalendarItemTest() {
        // Gift 3 stands before gift 1, so a gift has to be found by its id and not by its place.
        // Gift 3 opens two days after 1 December and freezes on 4 December. Gift 1 is open on 1
        // December only and has no price.
        GameData::Load(R"(<adventCalendar id="340101" name="AdventCalendar">
            <times><everyYear month="12" day="1" durationDays="25"/></times>
            <gift id="3" startTime="P2D" duration="P1D"><cost><cash amount="4"/></cost>
              <loot><entry><coin min="30"/></entry><entry><cash min="1"/></entry></loot></gift>
            <gift id="1" startTime="P0D" duration="P1D"><loot><entry><coin min="10"/></entry></loot></gift>
          </adventCalendar>)");
        calendar = As<AdventCalendarItem>(GameData::Find<AdventCalendarDescription>(340101)->CreateItem());
        // The calendar is started at eight in the morning, so that a start time taken from the
        // clock would differ from the midnight at which the window begins.
        calendar->Start(DateTime(2025, 12, 1, 8, 0), player);
    }

    Ptr<AdventCalendarItem> calendar;
    LootRewards rewards;
};

TEST_F(AdventCalendarItemTest, AGiftWaitsOpensAndFreezesAtItsOwnTimes) {
    EXPECT_EQ(calendar->StartTime(), DateTime(2025, 12, 1));
    // Twenty-five days from 1 December end at midnight as 26 December begins.
    EXPECT_EQ(calendar->GetExpireTime(), DateTime(2025, 12, 26));
    // Each row holds a moment, whether gift 3 is open and whether it is frozen. The opening moment
    // belongs to the gift and the closing one does not: at midnight on 4 December it is already
    // frozen.
    const std::vector<std::tuple<DateTime, bool, bool>> moments{
        {DateTime(2025, 12, 2, 23, 59), false, false},
        {DateTime(2025, 12, 3), true, false},
        {DateTime(2025, 12, 3, 23, 59), true, false},
        {DateTime(2025, 12, 4), false, true},
    };
    for (const auto& [now, open, frozen] : moments) {
        EXPECT_EQ(calendar->IsTimeToClaimGift(3, now), open) << now.ToXml();
        EXPECT_EQ(calendar->IsGiftExpired(3, now), frozen) << now.ToXml();
    }
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartAdventCalendar"));
}

TEST_F(AdventCalendarItemTest, AnOpenGiftIsFreeOnceAndAFrozenOneIsBoughtOnce) {
    const DateTime third = DateTime(2025, 12, 3, 12, 0);
    // While the gift is still free it cannot be bought.
    EXPECT_FALSE(calendar->TryBuyExpiredGift(3, third, rewards));
    ASSERT_TRUE(calendar->TryClaimGift(3, third, rewards));
    // The loot has two entries, coins and cash, and both arrive with one claim.
    EXPECT_EQ(rewards.size(), 2u);
    EXPECT_FALSE(calendar->TryClaimGift(3, third, rewards));
    EXPECT_TRUE(calendar->IsGiftClaimed(3));

    // Gift 1 froze at midnight on 2 December, so on the third it can no longer be claimed for
    // free.
    EXPECT_FALSE(calendar->TryClaimGift(1, third, rewards));
    // A frozen gift without a price cannot be bought.
    player.SetPromoCash(10);
    EXPECT_FALSE(calendar->TryBuyExpiredGift(1, third, rewards));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartAdventCalendar", "CollectAdventCalendarGift"));
}

TEST_F(AdventCalendarItemTest, AFrozenGiftThatCannotBePaidStaysFrozen) {
    const DateTime later = DateTime(2025, 12, 10);
    player.SetPromoCash(3);
    // Three cash do not cover the price of four, and the failed purchase must not mark the gift as
    // claimed, or the second attempt would be refused.
    EXPECT_FALSE(calendar->TryBuyExpiredGift(3, later, rewards));
    EXPECT_FALSE(calendar->IsGiftClaimed(3));
    player.SetPromoCash(4);
    ASSERT_TRUE(calendar->TryBuyExpiredGift(3, later, rewards));
    // The gift holds one gem of its own.
    EXPECT_EQ(player.Cash(), 1);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartAdventCalendar", "BuyAdventCalendarGift"));
}

TEST_F(AdventCalendarItemTest, TheClaimedGiftsAndTheWindowAreSaved) {
    calendar->TryClaimGift(1, DateTime(2025, 12, 1, 9, 0), rewards);
    const std::string record = calendar->WriteSaveData()->ToJSONString();
    // The copy is never started, so both its window and its claimed gifts can only come from the
    // record.
    const auto copy = As<AdventCalendarItem>(GameData::Find<AdventCalendarDescription>(340101)->CreateItem());
    copy->ReadSaveData(*Utils::JsonNode::Create<AdventCalendarItemNode>(record));
    EXPECT_TRUE(copy->IsGiftClaimed(1));
    EXPECT_FALSE(copy->IsGiftClaimed(3));
    EXPECT_EQ(copy->GetExpireTime(), DateTime(2025, 12, 26));
}

}  // namespace
