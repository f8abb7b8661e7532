#include "game/guilds/events/GuildEventManager.h"
#include "tests/support/OpenClub.h"
#include "tests/support/ScriptJourney.h"

namespace {

using ClubEventScriptsJourney = ScriptJourney;

/// The event's own speech is the text whose id is the prefix and the event's name; one that the texts lack is not
/// said, and neither is any speech of the event while the player's club has none waiting or running.
TEST_F(ClubEventScriptsJourney, AnEventSpeechSaysTheEventsOwnTextOrNothing) {
    const std::string speeches = R"(<speechGuildEvent text="GuildEventSpeechStart" blocking="true"/>
                                    <speechGuildEvent prefixText="" blocking="true"/>
                                    <speechGuildEvent prefixText="Missing" blocking="true"/>)" +
                                 Say("After");
    ChangeGameData(Group(kGroup, speeches) + Group(kGroup + 1, speeches));
    EnterWorld({.level = 10});
    ASSERT_TRUE(Scripts().TryStartScriptGroup(kGroup + 1));
    Read("After");
    WaitForEnd();

    FoundAnOpenClub(game, GetBackend(), Player().userId, "Pancake Pals");
    game.WaitUntil([] { return GuildEventManager::Instance()->GetDisplayedGuildEventItem() != nullptr; },
                   "the club's next event");
    ASSERT_TRUE(Scripts().TryStartScriptGroup(kGroup));
    Read("The Harvest Feast is on! Serve the club's orders on the board by the hut, and climb the standings together.");
    Read("Harvest Feast");
    Read("After");
    WaitForEnd();
}

TEST_F(ClubEventScriptsJourney, ThePrizeStepLastsUntilItsMenuCloses) {
    Play("<showGuildEventPrize/>" + Say("After"));
    game.WaitFor("GuildEventPrizeMenu/GiftBox/Box");
    game.Wait(1);
    EXPECT_TRUE(Scripts().IsPlayingScript());
    EXPECT_FALSE(game.Shows("After"));
    game.Tap("GuildEventPrizeMenu/GiftBox/Box");
    game.WaitFor("GuildEventPrizeMenu/Rewards/Ok");
    game.Tap("GuildEventPrizeMenu/Rewards/Ok");
    Read("After");
    WaitForEnd();
}

}  // namespace
