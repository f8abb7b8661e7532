/*
 * Opens the boxes of a calendar whose dates are set around the game's clock, so that one box is
 * past, one is today's and one is still to come. A test puts the calendar into the game data
 * first, then enters the world, which starts it, and works through the gift menu of a box. Coins,
 * cash and the recorded methods show what each box paid or cost. Pictures and checks at every size
 * are taken along the way, while the menu stands in the state they are about.
 */
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/promotions/calendar/AdventCalendarManager.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tools/drive/AtRest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The real calendar, moved to open on 1 June, the day before the game's clock starts, for five days.
constexpr const char* kJuneCalendar = R"(
  <adventCalendar id="340101" name="AdventCalendar" prefab="Buildings/Promotions/AdventCalendar"
                  infoMenuPrefab="UI/Menu/AdventCalendarInfoMenu">
    <times><everyYear month="6" day="1" durationDays="5"/></times>
    <gift id="1" startTime="P0D" duration="P1D"><cost><cash amount="3"/></cost><loot><entry><coin min="150"/></entry></loot></gift>
    <gift id="2" startTime="P1D" duration="P1D"><cost><cash amount="3"/></cost><loot><entry><coin min="200"/></entry></loot></gift>
    <gift id="3" startTime="P2D" duration="P1D"><cost><cash amount="3"/></cost><loot><entry><coin min="250"/></entry></loot></gift>
  </adventCalendar>)";

/// A voucher puts the HUD's row of vouchers at the top of the screen, which a box's menu leaves in sight.
constexpr int kVoucher = 145002;

class AdventCalendarJourney : public Journey {
protected:
    // Null when the player has no calendar, which is how the first test tells that it has ended.
    static AdventCalendarItem* Calendar() { return Player().FindItemWithType<AdventCalendarItem>(); }

    /// How big the prize stands over the box.
    float PrizeScale() const { return game.Object("AdventCalendarGiftMenu/Stage/Reward").LocalScale().x; }

    /// A box's opening held for a picture shows the prize on its way out, well short of its size once it is out.
    void ExpectTheOpeningToShowAndEndWithThePrize(const std::string& box) {
        // A failed ASSERT leaves only this helper, not the test that called it, and the test goes
        // on with its next line.
        ASSERT_TRUE(HoldTheBoxOpening(game)) << box;
        const float opening = PrizeScale();
        KeepShot("promo-calendar-opening-" + box);
        game.WaitFor("AdventCalendarGiftMenu/Collect", 3);
        // The second reading of the scale is the measure for the first, so the prize must have
        // stopped growing. If it comes to rest at 1, the held opening has to lie between 0.25 and
        // 0.85.
        WaitUntilStill(game);
        KeepShot("promo-calendar-opened-" + box);
        EXPECT_LT(opening, 0.85f * PrizeScale()) << box << ": the prize still rising out of the box";
        EXPECT_GT(opening, 0.25f) << box << ": and already to be seen";
    }
};

TEST_F(AdventCalendarJourney, TodaysBoxIsFreeYesterdaysIsBoughtAndTheCalendarGoesAtItsEnd) {
    // The clock starts on 2 June. Gift 1 had its day on 1 June and must be bought, gift 2 is free
    // today, and gift 3 opens on 3 June. The data is changed before the world is entered, so that
    // the entry itself records StartAdventCalendar.
    ChangeGameData(kJuneCalendar);
    EnterWorld({.level = 5, .coins = 100, .cash = 20, .items = {{kVoucher, 1}}});
    EXPECT_THAT(TakeMethods(), ElementsAre("StartAdventCalendar"));
    ASSERT_NE(Calendar(), nullptr);

    game.Tap("AdventCalendar/Boxes/Gift2");
    game.WaitFor("AdventCalendarGiftMenu/Stage/Tap", 3);
    KeepShot("promo-calendar-open");
    ExpectWholeAtEverySize("today's box");
    game.Tap("AdventCalendarGiftMenu/Stage/Tap");
    ExpectTheOpeningToShowAndEndWithThePrize("today");
    EXPECT_THAT(Covering::DrawnOver(game, "AdventCalendarGiftMenu/Stage/Reward"), IsEmpty())
        << "the prize is seen before it is collected";
    EXPECT_EQ(game.TextOf("AdventCalendarGiftMenu/Stage/Reward/Name"), "Coins") << "and named";
    ExpectWholeAtEverySize("today's box open");
    game.Tap("AdventCalendarGiftMenu/Collect");
    game.WaitUntilGone("AdventCalendarGiftMenu", 5);
    EXPECT_THAT(TakeMethods(), ElementsAre("CollectAdventCalendarGift"));
    EXPECT_EQ(Player().Coins(), 300);
    EXPECT_FALSE(game.Shows("AdventCalendar/Boxes/Gift2/Box"));

    game.Tap("AdventCalendar/Boxes/Gift1");
    game.WaitFor("AdventCalendarGiftMenu/Expired/Buy", 3);
    KeepShot("promo-calendar-frozen");
    ExpectWholeAtEverySize("a frozen box");
    // This tap lands on the frozen box rather than on the button that buys it, so there must be no
    // opening to hold.
    game.Tap("AdventCalendarGiftMenu/Stage/Box/Number");
    EXPECT_FALSE(HoldTheBoxOpening(game)) << "a tap that buys nothing leaves the ice as it was";
    game.Tap("AdventCalendarGiftMenu/Expired/Buy");
    ExpectTheOpeningToShowAndEndWithThePrize("frozen");
    EXPECT_THAT(Covering::DrawnOver(game, "AdventCalendarGiftMenu/Stage/Reward"), IsEmpty())
        << "nor is a bought one kept under the ice";
    EXPECT_EQ(game.TextOf("AdventCalendarGiftMenu/Stage/Reward/Name"), "Coins");
    game.Tap("AdventCalendarGiftMenu/Collect");
    game.WaitUntilGone("AdventCalendarGiftMenu", 5);
    EXPECT_THAT(TakeMethods(), ElementsAre("BuyAdventCalendarGift"));
    // The frozen box costs 3 of the 20 cash and pays its 150 coins on top of the 300 from before.
    EXPECT_EQ(Player().Cash(), 17);
    EXPECT_EQ(Player().Coins(), 450);

    game.Tap("AdventCalendar/Boxes/Gift3");
    game.WaitFor("AdventCalendarGiftMenu/Upcoming/Label", 3);
    EXPECT_EQ(game.TextOf("AdventCalendarGiftMenu/Upcoming/Label"), "This box opens on June 3.");
    ExpectWholeAtEverySize("a box to come");
    game.Tap("AdventCalendarGiftMenu/Close");
    WaitUntilAtRest();

    // The restart comes while the calendar still runs, to show that it is loaded again. Four days
    // on from 2 June is 6 June, when the five days from 1 June are over.
    RestartIntoWorld();
    EXPECT_TRUE(game.Shows("AdventCalendar"));
    game.Skip(4 * 24 * 60 * 60);
    game.Wait(1);
    EXPECT_THAT(TakeMethods(), ElementsAre("EndAdventCalendar"));
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_FALSE(game.Shows("AdventCalendar"));
}

TEST_F(AdventCalendarJourney, AGiftOfTwoRewardsShowsTheFirstAndPaysBoth) {
    std::string calendar = kJuneCalendar;
    const std::string coins = R"(<coin min="200"/></entry>)";
    // Only gift 2 pays 200 coins, so the search finds that gift. The match ends with its closing
    // entry tag, which puts the cash into the same loot as a second entry. If the text were not
    // found, replace would throw rather than leave the calendar as it was.
    calendar.replace(calendar.find(coins), coins.size(), coins + R"(<entry><cash min="2"/></entry>)");
    ChangeGameData(calendar);
    EnterWorld({.level = 5, .coins = 100, .cash = 20});
    game.Tap("AdventCalendar/Boxes/Gift2");
    game.WaitFor("AdventCalendarGiftMenu/Stage/Tap", 3);
    game.Tap("AdventCalendarGiftMenu/Stage/Tap");
    game.WaitFor("AdventCalendarGiftMenu/Collect", 3);
    EXPECT_EQ(game.TextOf("AdventCalendarGiftMenu/Stage/Reward/Count"), "200");
    game.Tap("AdventCalendarGiftMenu/Collect");
    game.WaitUntilGone("AdventCalendarGiftMenu", 5);
    // The rewards are counted once everything has come to rest: 100 and 200 coins make 300, 20 and
    // 2 cash make 22.
    WaitUntilAtRest();
    EXPECT_EQ(Player().Coins(), 300);
    EXPECT_EQ(Player().Cash(), 22);
    EXPECT_TRUE(Player().GetPendingLootRewards().empty()) << "the cash that does not fly is applied too";
}

}  // namespace
