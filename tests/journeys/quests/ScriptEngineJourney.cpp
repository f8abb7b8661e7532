/*
 * Plays script groups in the running game and checks when a run reaches the server, when it pays
 * and whether it may play again. The groups are written as XML and swapped into the game data
 * before the player enters the world; speeches and taps then carry the run forward. What came of
 * it is read from two sides: the player's coins and items, and the method names in the batches
 * sent over the wire. A persisted run should show up there as one batch or not at all.
 */
#include "engine/base/Log.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "tests/support/ScriptJourney.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Standing under the manager's default intro id, the small tutorial is what a new player is
// greeted with on entering, with no call to start it.
constexpr int kIntro = ScriptManager::DEFAULT_INTRO_SCRIPT_ID;
// The XML of AnUnknownStepEndsItsGroupAndTheQueuedOneFollows spells this number out as well, so
// the two have to change together.
constexpr int kOther = 309002;
constexpr const char* kFiftyCoins = R"(<loot><entry><coin min="50"/></entry></loot>)";

class ScriptEngineJourney : public ScriptJourney {
protected:
    /// Greets, has the player cook, and pays.
    void UseSmallTutorial() {
        // The order matches the taps in Cook(): the griddle opens its menu, and only then is there
        // a cook button for the second spotlight to find.
        const std::string steps = Say("Hello") + R"(
            <sendTutorialStepAnalyticsEvent name="cook"/>
            <spotlight><target><findBuilding buildingId="200001"/></target></spotlight>
            <spotlight><target><findActionButtonInFoodBuildingMenu productId="62001"/></target></spotlight>
            <closeActiveMenu/>)" + Say("Sizzling") +
                                  R"(<createTutorialEndMenu prefab="UI/Tutorial/TutorialEndMenu"/>)";
        // The requirement holds only while the player does not own script item 300001. One side of
        // the + has to be a std::string, since two char pointers cannot be joined.
        ChangeGameData(Group(kIntro, steps, true, kFiftyCoins + std::string(R"(
            <requirements>
              <inverseRequirement><ownScriptItemRequirement scriptId="300001"/></inverseRequirement>
            </requirements>)")));
    }

    // The 100 coins are the base of the sums below: 100 + 50 = 150 after a paid run, and 100 again
    // after a kill.
    void EnterAsNewPlayer() { EnterWorld({.coins = 100, .items = {{41001, 5}, {41101, 5}}, .isTutorialDone = false}); }

    // Stops with "Sizzling" on the screen but unread, so callers get a group that is still in the
    // middle of its run.
    void Cook() {
        Read("Hello");
        TapThrough("PancakeGriddle");
        TapThrough("Pancakes/Cook");
        game.WaitFor("Sizzling");
    }

    /// The methods of each batch so far that holds this one.
    std::vector<std::vector<std::string>> BatchesWith(std::string_view method) {
        // Flushed before looking, so that an empty answer means the method was not recorded rather
        // than not sent yet.
        FlushJournal();
        std::vector<std::vector<std::string>> batches;
        for (const Exchange& exchange : game.Wire("/ProcessValidationBatch")) {
            const JsonValue request = exchange.RequestJson();
            std::vector<std::string> methods;
            for (const JsonValue& command : request["batch"].Items()) {
                methods.push_back(command["method"].AsString());
            }
            // The whole list is kept in the order it was sent, so callers can check what came
            // first and what travelled along. A batch holding the method twice is still listed
            // once.
            if (std::ranges::count(methods, method) > 0) {
                batches.push_back(methods);
            }
        }
        return batches;
    }

    // Adding the script item is enough to have its group played; no start call is needed.
    static void Grant(int id) { Player().AddItems(DescriptionDatabase::FindDescription<ItemDescription>(id), 1); }
};

TEST_F(ScriptEngineJourney, AGroupTravelsAsOneBatchAndPlaysOnlyOnce) {
    UseSmallTutorial();
    EnterAsNewPlayer();
    Cook();
    // A minute passing, a pause and a resume are all moments at which a half-done run could slip
    // out to the server.
    game.Skip(60);
    game.Pause();
    game.Resume();
    EXPECT_THAT(BatchesWith("AddPersistedScript"), IsEmpty());

    Read("Sizzling");
    // Read before Collect is tapped and already 100 + 50 = 150, so neither the tap nor the restart
    // may add to it.
    const int coins = Player().Coins();
    game.Tap("TutorialEndMenu/Collect");
    WaitForEnd();
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    const auto batches = BatchesWith("AddPersistedScript");
    // Has to be an ASSERT, because the lines below index the first batch.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].front(), "AddPersistedScript");
    EXPECT_THAT(batches[0], Contains("StartProduction"));
    EXPECT_THAT(batches[0], Contains("CollectScriptRewards").Times(1));

    RestartIntoWorld();
    EXPECT_FALSE(Scripts().IsPlayingScript());
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(coins, 150);
}

TEST_F(ScriptEngineJourney, AKillInMidScriptLeavesNoTrace) {
    UseSmallTutorial();
    EnterAsNewPlayer();
    // Counted before cooking uses any, as these are the amounts the restart has to bring back.
    const int flour = Player().GetItemCount(41101);
    const int fun = Player().GetItemCount(41001);
    Cook();
    Read("Sizzling");
    game.WaitFor("TutorialEndMenu/Collect");
    // The script has come as far as its end menu but Collect is untapped, so even a run this late
    // must not be kept.
    game.Skip(60);

    game.KillAndRestart();
    WaitForWorld();
    game.WaitFor("Hello");
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_EQ(Player().GetItemCount(41101), flour);
    EXPECT_EQ(Player().GetItemCount(41001), fun);
    EXPECT_THAT(BatchesWith("AddPersistedScript"), IsEmpty());
    EXPECT_THAT(BatchesWith("StartProduction"), IsEmpty());
}

TEST_F(ScriptEngineJourney, AReloadInMidScriptStartsItOver) {
    UseSmallTutorial();
    EnterAsNewPlayer();
    Cook();
    ReloadIntoWorld();
    game.WaitFor("Hello");
    EXPECT_THAT(BatchesWith("CollectScriptRewards"), IsEmpty());
}

TEST_F(ScriptEngineJourney, APreparedPlayerIsSparedTheTutorial) {
    EnterWorld();
    // Gives a script a second in which to start; a check straight after entering could pass too
    // early.
    game.Wait(1);
    EXPECT_FALSE(Scripts().IsPlayingScript());
}

TEST_F(ScriptEngineJourney, OnlyARunThatThePlayerHoldsPays) {
    ChangeGameData(Group(kGroup, Say("Gift"), false, kFiftyCoins));
    EnterWorld({.coins = 0});
    // Drops what entering the world has sent, so that the lists taken below hold only what the
    // script caused.
    TakeMethods();

    // Started by hand while the player does not own the item: the speech plays, but nothing is
    // paid.
    Scripts().TryStartScriptGroup(kGroup);
    Read("Gift");
    EXPECT_THAT(TakeMethods(), Not(Contains("CollectScriptRewards")));
    EXPECT_EQ(Player().Coins(), 0);

    Grant(kGroup);
    Read("Gift");
    // The order counts: the reward is collected while the item is still held, and then the item
    // goes.
    EXPECT_THAT(TakeMethods(), ElementsAre("CollectScriptRewards", "RemoveScript"));
    EXPECT_EQ(Player().Coins(), 50);
    EXPECT_FALSE(Player().OwnsItem(kGroup));
}

TEST_F(ScriptEngineJourney, APersistentGroupIsRefusedOnceFinished) {
    // The intro can never meet its requirement, so it stays silent although the tutorial is not
    // done.
    ChangeGameData(Group(kIntro, "", false, "<requirements><falseRequirement/></requirements>") +
                   Group(kGroup, Say("Once"), true) + Group(kOther, ""));
    EnterWorld({.items = {{kGroup, 1}}, .isTutorialDone = false});
    EXPECT_FALSE(Scripts().IsPlayingScript());
    // Three ways to be refused: a group that is not persistent, one whose requirement fails, and
    // an id without a group.
    EXPECT_FALSE(Scripts().TryStartPersistedScriptGroup(kOther));
    EXPECT_FALSE(Scripts().TryStartScriptGroup(kIntro));
    EXPECT_FALSE(Scripts().TryStartScriptGroup(309999));

    EXPECT_TRUE(Scripts().TryStartPersistedScriptGroup(kGroup));
    Read("Once");
    // Exactly one batch collects the reward, and it does not add the script, which the player held
    // from the start.
    EXPECT_THAT(BatchesWith("CollectScriptRewards"), ElementsAre(Not(Contains("AddPersistedScript"))));
    EXPECT_FALSE(Scripts().CanStartPersistedScriptGroup(kGroup));
}

TEST_F(ScriptEngineJourney, AnUnknownStepEndsItsGroupAndTheQueuedOneFollows) {
    // The first step only queues the other group, and the speech with the failing requirement is
    // passed over, so "First" is the first to be seen. The unknown step then ends the group before
    // "Never".
    ChangeGameData(Group(kGroup, R"(<startClientScripts scriptsId="309002"/>
                                    <speech text="Passed" blocking="true"><requirements><falseRequirement/></requirements></speech>)" +
                                     Say("First") + "<juggle/>" + Say("Never")) +
                   Group(kOther, Say("Second")));
    EnterWorld();
    Scripts().TryStartScriptGroup(kGroup);
    Read("First");
    EXPECT_TRUE(Scripts().IsScriptActive(kOther));
    Read("Second");
    EXPECT_FALSE(Scripts().IsPlayingScript());
}

TEST_F(ScriptEngineJourney, TheStepOfAnEndedGroupNeverAdvancesAnother) {
    ChangeGameData(Group(kGroup, R"(<wait seconds="1"/>)") + Group(kOther, Say("Stays")));
    EnterWorld();
    Scripts().TryStartScriptGroup(kGroup);
    // Removed while its one-second wait is still running. The 1.5 seconds below outlast that wait,
    // which would by then have pushed the other group past its speech.
    Scripts().RemoveActiveScriptGroup();
    Scripts().TryStartScriptGroup(kOther);
    game.Wait(1.5);
    EXPECT_TRUE(Scripts().IsScriptActive(kOther));
    Read("Stays");

    Scripts().TryStartScriptGroup(kGroup);
    Scripts().TryStartScriptGroup(kOther);
    Scripts().RemoveActiveScriptGroup();
    // The queued group does not start within the call that removes the active one; it follows
    // later, as the next line shows.
    EXPECT_FALSE(Scripts().IsPlayingScript());
    Read("Stays");
}

TEST_F(ScriptEngineJourney, ASkipRunsOnlyTheMarkedStepsAndPaysEveryHeldRun) {
    // Only enableInputs is marked for a skip, so hideSpeech is not run and the skip itself has to
    // clear the speech, while the menu must not come up at all.
    const std::string steps = "<disableInputs/>" + Say("Long") + R"(<createMenu prefab="UI/Tutorial/TutorialEndMenu"/>
                              <hideSpeech/><enableInputs executeInSkip="true"/>)";
    ChangeGameData(Group(kGroup, steps, false, kFiftyCoins) + Group(kOther, Say("Also"), false, kFiftyCoins));
    EnterWorld({.coins = 0});
    Grant(kGroup);
    Grant(kOther);
    game.Step();
    Scripts().SkipActiveScriptGroup(/*skipAllQueued=*/true);
    game.Wait(0.5);
    EXPECT_FALSE(Scripts().IsPlayingScript());
    EXPECT_FALSE(game.Shows("Long") || game.Shows("Also") || game.Shows("TutorialEndMenu") || game.Shows("InputBlock"));
    // One group was active and one queued, and both were held: 50 + 50 = 100.
    EXPECT_EQ(Player().Coins(), 100);
}

TEST_F(ScriptEngineJourney, AChainThatNeverWaitsIsCutOff) {
    // No step in the group waits for anything, so without a limit the starts would go on for ever
    // inside one call.
    constexpr const char* kAgain = R"(<startClientScripts scriptsId="309001"/>)";
    ChangeGameData(Group(kGroup, std::string(kAgain) + kAgain) + Group(kOther, Say("Still here")));
    EnterWorld();
    Scripts().TryStartScriptGroup(kGroup);
    // Checked without a step of the game in between: the chain is cut within the starting call,
    // and it is reported once.
    EXPECT_THAT(Log::TakeFailures(), ElementsAre(testing::HasSubstr("keep starting each other")));
    EXPECT_FALSE(Scripts().IsPlayingScript());
    game.Step();
    // The engine must still take new groups after the cut.
    Grant(kOther);
    Read("Still here");
}

}  // namespace
