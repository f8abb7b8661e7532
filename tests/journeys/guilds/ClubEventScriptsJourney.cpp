/*
 * Plays a script of two steps, the guild event prize and a spoken line, and checks that the line
 * waits until the prize menu's Ok is tapped.
 */
#include "tests/support/ScriptJourney.h"

namespace {

using ClubEventScriptsJourney = ScriptJourney;

TEST_F(ClubEventScriptsJourney, ThePrizeStepLastsUntilItsMenuCloses) {
    Play("<showGuildEventPrize/>" + Say("AfterThePrize"));
    game.WaitFor("GuildEventPrizeMenu/GiftBox/Box");
    game.Wait(1);
    EXPECT_FALSE(game.Shows("AfterThePrize"));
    game.Tap("GuildEventPrizeMenu/GiftBox/Box");
    game.WaitFor("GuildEventPrizeMenu/Rewards/Ok");
    game.Tap("GuildEventPrizeMenu/Rewards/Ok");
    Read("AfterThePrize");
    WaitForEnd();
}

}  // namespace
