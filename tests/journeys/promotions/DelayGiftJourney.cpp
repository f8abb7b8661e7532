/*
 * Follows a gift that has to be waited for, from its first menu to its coins. Tapping Ok there
 * starts the wait and leaves the gift as a button on the HUD, which shows the time, survives a
 * restart and then turns ready; collecting pays the loot and removes the gift. Where there is no
 * wait, the first menu offers the collecting itself.
 */
#include "game/items/LocalPlayer.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "tests/support/Journey.h"

using testing::ElementsAre;

namespace {

constexpr int kHamper = 100501;
// 14,400 seconds. The test skips all of it after the wait has begun, so it must not be shorter
// than the hamper's duration in the game data.
constexpr double kHamperSeconds = 4 * 60 * 60;

class DelayGiftJourney : public Journey {
protected:
    static DelayGiftItem* Gift() { return As<DelayGiftItem>(Player().FindItem(kHamper)); }
};

TEST_F(DelayGiftJourney, AGiftWaitsOnTheHudThroughARestartAndIsCollectedWhenReady) {
    EnterWorld({.level = 5, .coins = 100, .items = {{kHamper, 1}}});
    game.WaitFor("DelayGiftMenu", 5);
    KeepShot("promo-gift");
    EXPECT_TRUE(game.Shows("DelayGiftMenu/Time"));
    game.Tap("DelayGiftMenu/Ok");
    WaitUntilAtRest();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("DelayGift/Button/Time"));
    KeepShot("promo-gift-hud");
    EXPECT_THAT(TakeMethods(), ElementsAre("StartDelayGift"));

    RestartIntoWorld();
    EXPECT_FALSE(game.Shows("DelayGiftMenu"));
    EXPECT_TRUE(game.Shows("DelayGift/Button/Time"));

    game.Skip(kHamperSeconds);
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("DelayGift/Button/Ready"));
    const int coins = Player().Coins();
    game.Tap("DelayGift/Button");
    game.WaitFor("DelayGiftMenu/Collect", 3);
    game.Tap("DelayGiftMenu/Collect");
    WaitUntilAtRest();
    EXPECT_THAT(TakeMethods(), ElementsAre("ClaimDelayGift"));
    EXPECT_EQ(Player().Coins(), coins + 250);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_FALSE(game.Shows("DelayGift/Button"));
}

TEST_F(DelayGiftJourney, AGiftWithoutAWaitIsCollectedOnItsFirstShowing) {
    ChangeGameData(
        R"(<delayGift id="100501" name="DelayGiftHamper" duration="PT0S" iconPrefab="UI/DelayGift/Icons/Hamper"
                                 description="DelayGiftHamperText" actorId="1503">
                        <loot><entry chance="100"><coin min="40"/></entry></loot></delayGift>)");
    EnterWorld({.level = 5, .coins = 100, .items = {{kHamper, 1}}});
    game.WaitFor("DelayGiftMenu/Collect", 5);
    game.Tap("DelayGiftMenu/Collect");
    WaitUntilAtRest();
    // The start is still sent, ahead of the claim, and the loot's 40 coins turn 100 into 140.
    EXPECT_THAT(TakeMethods(), ElementsAre("StartDelayGift", "ClaimDelayGift"));
    EXPECT_EQ(Player().Coins(), 140);
}

}  // namespace
