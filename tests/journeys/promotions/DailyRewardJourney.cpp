/*
 * Plays the daily wheel in the running game, from the badge over its building to the prize paid
 * out. The fixture enters as a level 5 player with 100 coins, drops the commands sent on the way
 * in, and spins by a drag across the open menu. Tests that need a known prize replace the wheel's
 * data before they enter, because the slot a spin lands on is not theirs to choose. Taking the
 * commands also clears them, so a check sees what was sent since the last one.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/promotions/wheel/DailyRewardItem.h"
#include "game/promotions/wheel/menus/DailyRewardMenu.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A prepared player starts his level without experience.
constexpr int kExpToLevelSix = 210;

/// Ten slots that all hold the same reward, so that any spin lands on it: `reward` up to level 5, and then 100 coins.
std::string WheelOfOneReward(const std::string& reward) {
    // Every slot gets two candidates whose weights swap at level 6. Slot 3 has rewards 3 and 23:
    // at level 5 they weigh 1 and 0, so 3 is drawn, and from level 6 on they weigh 0 and 1, so 23
    // is.
    std::string slots;
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string id = std::to_string(slot);
        slots += "<slotReward id='" + id + "'><slot id='" + id + "'/><level level='1' weight='1'/><level level='6' " +
                 "weight='0'/><reward>" + reward + "</reward></slotReward>";
        slots += "<slotReward id='" + std::to_string(20 + slot) + "'><slot id='" + id +
                 "'/><level level='1' weight='0'/><level level='6' weight='1'/><reward><coin min='100'/></reward>" +
                 "</slotReward>";
    }
    return "<dailyReward id='340001' name='DailyReward'><spinCost><spin id='1'><cost><cash amount='2'/></cost></spin>"
           "<spin id='2'><cost><cash amount='4'/></cost></spin></spinCost><slotRewards>" +
           slots + "</slotRewards></dailyReward>";
}

class DailyRewardJourney : public Journey {
protected:
    void Enter(int cash = 25) {
        EnterWorld({.level = 5, .coins = 100, .cash = cash});
        FlushJournal();
        TakeCommands();
    }

    /// Drags the wheel round, lets go and waits until it has stopped.
    void Spin() {
        game.Drag(Vec2{460, 250}, Vec2{620, 390}, 0.3);
        // The stop is polled for, with 30 as the limit, because a spin has no fixed length here.
        // The wait after it leaves time for the prize before a caller reads coins or commands.
        game.WaitUntil([] { return !DailyRewardMenu::IsAnySpinning(); }, "the wheel to stop", 30);
        game.Wait(2);
    }

    static DailyRewardItem& Wheel() { return *Player().FindItemWithType<DailyRewardItem>(); }

    /// Whether the badge over the wheel shows today's free spin.
    bool BadgeShows() const {
        // The indicator can be missing, or stand in the scene while its content is hidden, so all
        // three are asked.
        const SceneObject* indicator = game.Object("DailyRewardWheel").Get<DailyRewardBuilding>()->Indicator();
        return indicator && indicator->IsActiveInScene() && indicator->FindChild("Content")->IsActiveInScene();
    }
};

// With a prize of 70 a spin, coins go from 100 to 170 to 240. Cash goes from 25 to 21, for one
// purchase.
TEST_F(DailyRewardJourney, TheDaysFreeSpinPaysAPrizeAndABoughtOneAnother) {
    ChangeGameData(WheelOfOneReward("<coin min='70'/>"));
    Enter();
    EXPECT_TRUE(BadgeShows());
    game.Tap("DailyRewardWheel");
    game.WaitFor("DailyRewardMenu/Stage", 3);
    Spin();
    EXPECT_THAT(TakeMethods(), ElementsAre("ClaimDailyReward"));
    EXPECT_EQ(Player().Coins(), 170);
    EXPECT_TRUE(game.Shows("DailyRewardMenu/BuySpin"));
    {
        // The host stands below the wait for the next free spin: a figure is some 1.7 of his units tall, hair and
        // all, from his feet at the host's place.
        constexpr float kFigureHeight = 1.7F;
        const SceneObject& host = game.Object("DailyRewardMenu/Host");
        // With y growing upward, the countdown's rect starts at its lower edge, which has to lie
        // above the head. A host scaled to 0.5 would reach 0.85 above his feet.
        const float headTop = host.Position().y + kFigureHeight * host.WorldScale().y;
        EXPECT_GT(game.Object("DailyRewardMenu/BuySpin/Countdown").Get<Widget>()->WorldRect().y, headTop)
            << "the host's head leaves the countdown in sight";
        KeepShot("daily-wheel-spent");
    }

    game.Tap("DailyRewardMenu/BuySpin/Buy");
    EXPECT_THAT(TakeMethods(), ElementsAre("PurchaseDailySpin"));
    // The free spin counts, so the first bought one costs the second price.
    EXPECT_EQ(Player().Cash(), 21);
    Spin();
    EXPECT_THAT(TakeMethods(), ElementsAre("ClaimDailyReward"));
    EXPECT_EQ(Player().Coins(), 240);
    game.Tap("DailyRewardMenu/Close");
    WaitUntilAtRest();
    EXPECT_FALSE(BadgeShows());

    // A whole day, 86,400 seconds, brings the next free spin at whatever hour the test began.
    game.Skip(24 * 60 * 60);
    game.Wait(1);
    EXPECT_TRUE(BadgeShows());
}

TEST_F(DailyRewardJourney, EveryPrizeRidesRoundTheWheelUprightSoThatTheTopOneIsNotUpsideDown) {
    ChangeGameData(WheelOfOneReward("<coin min='70'/>"));
    Enter();
    game.Tap("DailyRewardWheel");
    game.WaitFor("DailyRewardMenu/Stage", 3);
    // Turns the up direction by each icon's rotation and keeps the smallest y, which is the cosine
    // of the tilt: 1 is upright, 0 lies on its side and -1 hangs upside down. The bound of 0.99
    // below lets an icon lean by about 8 degrees.
    const auto leanOfTheMostTilted = [] {
        float lowest = 1;
        for (const DailyRewardMenu* menu : FindAllInScene<DailyRewardMenu>()) {
            for (const Ref<WheelSlotIcon>& slot : menu->SlotIcons()) {
                lowest = std::min(lowest, (slot->Object()->Rotation() * Vec3(0, 1, 0)).y);
            }
        }
        return lowest;
    };
    EXPECT_GT(leanOfTheMostTilted(), 0.99F) << "at rest";
    // Press, move and release are separate calls here instead of Spin(), so that the icons can be
    // measured while the wheel is still held.
    game.Press(Vec2{460, 250});
    game.MoveTo(Vec2{620, 390}, 0.3);
    EXPECT_GT(leanOfTheMostTilted(), 0.99F) << "while it is dragged round";
    game.Release();
    game.WaitUntil([] { return !DailyRewardMenu::IsAnySpinning(); }, "the wheel to stop", 30);
    EXPECT_GT(leanOfTheMostTilted(), 0.99F) << "where it stopped";
}

TEST_F(DailyRewardJourney, TheMultiplierBringsOutTheDoubleWheelAndDoublesTheNextPrize) {
    ChangeGameData(WheelOfOneReward("<multiplier factor='2'/>"));
    Enter();
    game.Tap("DailyRewardWheel");
    game.WaitFor("DailyRewardMenu/Stage", 3);
    for (const DailyRewardMenu* menu : FindAllInScene<DailyRewardMenu>()) {
        for (const Ref<WheelSlotIcon>& slot : menu->SlotIcons()) {
            EXPECT_TRUE(slot->Object()->FindChild("Count")->IsActiveSelf()) << "the token says what it does";
        }
    }
    Spin();
    EXPECT_THAT(TakeMethods(), ElementsAre("ClaimMultiplierDailyReward"));
    EXPECT_TRUE(game.Shows("DailyRewardMenu/WheelContainer/WheelDouble"));
    KeepShot("promo-double");
    game.Tap("DailyRewardMenu/Close");
    WaitUntilAtRest();

    // A new level draws the wheel anew, with coins in every slot.
    Player().AddExp(kExpToLevelSix);
    game.WaitFor("Next", 5);
    game.Tap("Next");
    game.WaitFor("Collect Rewards", 5);
    game.Tap("Collect Rewards");
    WaitUntilAtRest();
    // Whatever was sent while levelling up is dropped, so that the claim can be expected as the
    // only command of the next spin.
    TakeCommands();

    // Read after the level's rewards are collected, so that they do not count towards the prize.
    // The slots now pay 100, doubled to 200.
    const int coins = Player().Coins();
    game.Tap("DailyRewardWheel");
    game.WaitFor("DailyRewardMenu/Stage", 3);
    EXPECT_TRUE(game.Shows("DailyRewardMenu/WheelContainer/WheelDouble"));
    Spin();
    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]["method"].AsString(), "ClaimDailyReward");
    EXPECT_EQ(Player().Coins(), coins + 200);
    EXPECT_TRUE(game.Shows("DailyRewardMenu/WheelContainer/Wheel"));
}

/// The town's own wheel: every slot tells how many of its prize it pays as the others do, the gems among them.
TEST_F(DailyRewardJourney, EverySlotOfTheTownsWheelShowsItsCount) {
    Enter();
    game.Tap("DailyRewardWheel");
    game.WaitFor("DailyRewardMenu/Stage", 3);
    for (const DailyRewardMenu* menu : FindAllInScene<DailyRewardMenu>()) {
        for (const Ref<WheelSlotIcon>& slot : menu->SlotIcons()) {
            const SceneObject& count = *slot->Object()->FindChild("Count");
            EXPECT_TRUE(count.IsActiveSelf() && !count.Get<Label>()->Text().empty()) << "a slot shows no count";
        }
    }
    ExpectWholeAtEverySize("the wheel");
}

TEST_F(DailyRewardJourney, TheWheelGivesAPlayerWithoutItsRecordOneAndShowsTheFreeSpin) {
    ChangeGameData(WheelOfOneReward("<coin min='70'/>"));
    EnterWorld({.level = 5, .prepare = [](LocalPlayer& player) {
                    DailyRewardItem* wheel = player.FindItemWithType<DailyRewardItem>();
                    // The removal has to succeed, or the player would enter with his old record
                    // and the test would prove nothing.
                    EXPECT_TRUE(wheel && player.RemoveItem(wheel)) << "a new player has the wheel's record";
                }});
    ASSERT_NE(Player().FindItemWithType<DailyRewardItem>(), nullptr);
    EXPECT_TRUE(BadgeShows()) << "before the wheel's menu was ever opened";
}

TEST_F(DailyRewardJourney, AWheelWithTooFewSlotsClosesBeforeAnySpin) {
    std::string wheel = WheelOfOneReward("<coin min='70'/>");
    // Slot 10 has no candidate.
    wheel.replace(wheel.find("<slot id='10'/>"), std::string("<slot id='10'/>").size(), "<slot id='11'/>");
    // The tag stands twice in the data, under reward 10 and under reward 30. find() returns the
    // first match, so the same replacement run again reaches the second, and slots 1 to 9 are left
    // to draw for.
    wheel.replace(wheel.find("<slot id='10'/>"), std::string("<slot id='10'/>").size(), "<slot id='11'/>");
    ChangeGameData(wheel);
    Enter();
    game.Tap("DailyRewardWheel");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("DailyRewardMenu"));
    EXPECT_THAT(Log::TakeFailures(), ElementsAre(testing::HasSubstr("drew 9 rewards")));
    EXPECT_TRUE(TakeMethods().empty());
    // A draw that fails must not use up the day's free spin.
    EXPECT_TRUE(Wheel().HasFreeSpin());
}

}  // namespace
