/*
 * Plays the in-game help as a player meets it: nudges that come up by themselves, the guide's list
 * of suggestions, the arrows both lead to, script groups started by experience, and quest tasks
 * that show the way. A test that needs its own records passes XML to ChangeGameData before Enter
 * builds the world, then taps and waits on the game's clock. Results are read from the screen,
 * from NudgeManager, from the method names that TakeMethods hands over, and from the counts of
 * reported events. Most timing checks come in pairs: one wait that ends just short of a delay,
 * then a short one that must see the change.
 */
#include <fmt/format.h>

#include <string>

#include "engine/input/Input.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/orders/jobs/JobsMapMenu.h"
#include "game/orders/jobs/OrdersButton.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/actions/ShowArrowGameAction.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/quests/guidance/NudgeManager.h"
#include "game/quests/guidance/Nudges.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/support/Covering.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/ScriptJourney.h"

namespace {

// These ids have to agree with the game data that the journeys load, since items, buildings and
// thoughts are looked up by them.
constexpr int kPancakes = 42001;
constexpr int kFlour = 41101;
constexpr int kFridge = 204002;
constexpr int kJuiceStand = 200002;
constexpr int kFlourThought = 71001;
// The first delay of the nudges in the game's own data. Tests that bring nudges of their own
// through Nudges() wait for 10 seconds instead.
constexpr double kFirstDelaySeconds = 40;
// Looked for on the screen as whole texts, so a change of wording in the game data has to be made
// here too.
constexpr const char* kServeNudge = "A neighbour's order is ready to go. Shall we serve it?";
constexpr const char* kServeSuggestion = "An order is ready to serve. Hand it over!";

class GuidanceJourney : public ScriptJourney {
protected:
    using ScriptJourney::ScriptJourney;

    // What entering the world itself records is flushed and then thrown away, so that a later
    // TakeMethods holds only what the test brought about.
    void Enter(PreparedPlayer player) {
        EnterWorld(std::move(player));
        FlushJournal();
        TakeMethods();
    }

    /// Makes the first order on the board ready to serve.
    static void StockFirstOrder() { StockOrder(*RestaurantOrdersManager::Instance()->AllOrders().front()); }

    /// Taps where each arrow points, in turn, and waits for the last one to go.
    void FollowArrows(std::initializer_list<const char*> targets) {
        // An arrow has the same object name whatever it points at, so the target's name is what
        // tells one step from the next. The short wait lets the arrow settle before the tap.
        for (const char* target : targets) {
            game.WaitFor("TutorialArrow/Arrow", 3);
            game.Wait(0.4);
            game.Tap(target);
        }
        game.WaitUntilGone("TutorialArrow/Arrow", 3);
    }

    /// In the settings, far down their list.
    void FlipNudgeSwitch() {
        game.Tap("SettingsButton");
        game.Wait(0.5);
        // Drags only while the switch is out of reach, at most three times. If it can be tapped at
        // once, the list stays where it is.
        for (int drag = 0; drag < 3 && !game.CanTap("Nudges/Switch"); ++drag) {
            game.Drag("Language", "Music");
            game.Wait(0.5);
        }
        // The settings stay open afterwards, so callers press Escape before they look at the world
        // again.
        game.Tap("Nudges/Switch");
    }
};

TEST_F(GuidanceJourney, ANudgeAndTheGuideLeadThePlayerToAReadyOrder) {
    Enter({.level = 2, .items = {{kPancakes, 1}}});
    // Together the two waits bracket the delay of 40 seconds: nothing is asked at 38, and the
    // question must be there by 42.
    game.Wait(kFirstDelaySeconds - 2);
    EXPECT_FALSE(game.Shows(kServeNudge));
    game.WaitFor(kServeNudge, 4);
    EXPECT_FALSE(game.Shows("GameGuideButton/Button"));
    game.Wait(0.5);

    game.Tap("Show me");
    game.WaitFor("TutorialArrow/Arrow", 3);
    FollowArrows({"OrdersButton", "ReadyPin", "Serve"});
    // The arrow's going does not by itself show that the nudge has finished, so the manager is
    // asked until it has none active.
    game.WaitUntil([] { return !NudgeManager::Instance()->ActiveNudge(); }, "the nudge's end", 3);
    // Taking the methods also empties the list, so the same check at the end of the test needs a
    // second order to be served.
    EXPECT_THAT(TakeMethods(), testing::Contains("CompleteRestaurantOrder"));

    game.Wait(4);
    // The first order has been served, so another has to be made ready before the guide has
    // anything to suggest.
    StockFirstOrder();
    game.WaitFor("GameGuideButton/Button", 5);
    game.Tap("GameGuideButton/Button");
    game.WaitFor(kServeSuggestion, 3);
    game.Wait(0.5);
    game.Tap(kServeSuggestion);
    game.WaitUntilGone("GameGuideMenu", 3);
    FollowArrows({"OrdersButton", "ReadyPin", "Serve"});
    EXPECT_THAT(TakeMethods(), testing::Contains("CompleteRestaurantOrder"));

    // Two orders were served but one nudge was counted: the second order was reached through the
    // guide, which reports its taps as uiInteraction instead.
    EXPECT_EQ(CountReported("nudgeAccept"), 1);
    EXPECT_EQ(CountReported("nudgeComplete"), 1);
    EXPECT_GE(CountReported("uiInteraction"), 2);
}

TEST_F(GuidanceJourney, ANudgeOfferedWhileAKitchenIsOpenAsksOnlyOnceItIsClosed) {
    Enter({.level = 2, .items = {{kPancakes, 1}}});
    // At 35 seconds the kitchen is opened, so that the delay of 40 runs out while its menu is up.
    game.Wait(kFirstDelaySeconds - 5);
    game.Tap("PancakeGriddle");
    game.WaitFor("FoodBuildingMenu", 3);
    // The manager is asked rather than the screen, because the nudge is already active while its
    // question is held back.
    game.WaitUntil([] { return NudgeManager::Instance()->ActiveNudge() != nullptr; }, "a nudge", 8);
    game.Wait(1);
    // Under the menu's edge the bubble would show half its question and neither of its answers.
    EXPECT_THAT(Target("NudgeButton/Content/Bubble").Objects(), testing::IsEmpty());
    EXPECT_TRUE(game.Object("NudgeButton/Content/Bulb").IsActiveInScene());
    game.PressKey(Key::Escape);
    game.WaitUntilGone("FoodBuildingMenu", 3);
    // Two seconds are far less than the first delay: the waiting nudge asks as soon as the menu is
    // out of the way, without starting its delay again.
    game.WaitFor(kServeNudge, 2);
    game.Wait(0.5);
    game.Tap("Show me");
    game.WaitFor("TutorialArrow/Arrow", 3);
}

/// The pantry's and the fridge's bars slide in together, one under the other, while a nudge asks its question: at every
/// size they cover none of the buttons down the left of the screen, nor the nudge's answers beside them, whose Spanish
/// is the longer.
class NudgeBarsJourney : public InEachLanguage<GuidanceJourney> {};

TEST_P(NudgeBarsJourney, TheStoresBarsLeaveANudgesAnswersInSight) {
    // With the story's first quest, whose button stands above the guide's.
    Enter({.level = 2, .items = {{kPancakes, 1}}, .isStoryDone = false});
    game.WaitFor("NudgeButton/Content/Bubble/Choices/No", kFirstDelaySeconds + 4);
    game.Wait(0.5);
    // These are asserted, not merely expected: without the quest's button and the answer in the
    // right language, the measurements below would be of another layout.
    ASSERT_TRUE(game.Shows("QuestButton/Content"));
    ASSERT_EQ(game.TextOf("NudgeButton/Content/Bubble/Choices/No"), Said("Later", "Luego"));
    AtEverySize([&](const std::string& size) {
        // One item goes to the pantry and one to the fridge, so both bars are called up. It is
        // done afresh for each size, since the bars slide away again.
        for (const int item : {kFlour, kPancakes}) {
            const LootRewards rewards = {Make<LootItemReward>(GameData::Find<ItemDescription>(item), 1)};
            // The rewards are entered as pending before the rewardlet is made from the same list.
            Player().AddPendingLootRewards(rewards);
            Rewardlet::CreateFromRewards(rewards, BuildingManager::Instance()->GetBuildingWithId(kFridge)->Object());
        }
        game.WaitUntil([&] { return game.Shows("PantrySlider") && game.Shows("FridgeSlider"); }, "both bars", 3);
        game.Wait(1);
        KeepShot("nudge-bars-" + GetParam() + "-" + size);
        ASSERT_TRUE(game.Shows("NudgeButton/Content/Bubble/Choices/No"));
        // Both columns at the left are searched for anything drawn over them whose name contains
        // "Slider", which fits PantrySlider and FridgeSlider alike. Other things drawn there are
        // let pass.
        for (const char* column : {"Own/Left", "Own/BottomLeft"}) {
            for (const std::string& over : Covering::DrawnOver(game, column)) {
                EXPECT_EQ(over.find("Slider"), std::string::npos) << over << " over " << column << " at " << size;
            }
        }
        // Gives the bars time to leave, as the next size's wait for both would be met at once by
        // bars still on the screen.
        game.Wait(3);
    });
}

PLAY_IN_EACH_LANGUAGE(NudgeBarsJourney);

// Wraps records in a nudges element. Unless told otherwise, the first nudge comes after 10 seconds
// (PT10S) and the next one 5 seconds after the last (PT5S), which is where the waits of 9, 11 and
// 4 seconds in the tests come from.
std::string Nudges(std::string_view nudges, std::string_view attributes = R"(firstDelay="PT10S" cooldown="PT5S")") {
    return fmt::format(R"(<nudges id="860001" {}>{}</nudges>)", attributes, nudges);
}

// The name is also the text that tests look for on the screen. It goes into the XML unescaped, so
// it must hold no quote, ampersand or angle bracket. Requirements or steps go in as child elements
// through the last argument.
std::string NudgeRecord(std::string_view name, std::string_view attributes, std::string_view inside = "") {
    return fmt::format(R"(<nudge name="{}" {}>{}</nudge>)", name, attributes, inside);
}

// Gives an empty string when no nudge is active, so tests can compare it without checking for
// null.
std::string ActiveName() {
    const Nudge* nudge = NudgeManager::Instance()->ActiveNudge();
    return nudge ? nudge->description->Name() : "";
}

// A lower number is more important: First (2) comes before Second and Tied (both 5). Never has the
// lowest number of all but no maxOccurrences, and is not offered even so.
TEST_F(GuidanceJourney, TheMostImportantNudgeIsOfferedUntilItsLimit) {
    ChangeGameData(Nudges(NudgeRecord("Second", R"(priority="5" maxOccurrences="2")") +
                          NudgeRecord("First", R"(priority="2" maxOccurrences="1")") +
                          NudgeRecord("Tied", R"(priority="5" maxOccurrences="9" cooldown="PT10M")") +
                          NudgeRecord("Never", R"(priority="1")")));
    Enter({});
    game.Wait(9);
    EXPECT_EQ(ActiveName(), "");
    game.WaitFor("First", 2);
    game.Tap("Later");
    EXPECT_EQ(ActiveName(), "");
    // Four seconds after the answer the shared cool-down of five is still running.
    game.Wait(4);
    EXPECT_EQ(ActiveName(), "");
    game.WaitFor("Second", 2);
    game.Tap("Later");
    // The tie goes to the one first in the game data; then it has to wait for its own cool-down.
    game.WaitFor("Second", 6);
    game.Tap("Later");
    game.WaitFor("Tied", 6);
    game.Tap("Later");
    // A minute is well past the shared cool-down, yet nothing comes: First and Second have used up
    // their occurrences, and Tied is held by its own ten minutes.
    game.Wait(60);
    EXPECT_EQ(ActiveName(), "");
    // 600 seconds are the whole of Tied's PT10M, after which it may come again within its limit of
    // nine.
    game.Skip(600);
    game.WaitFor("Tied", 6);
}

TEST_F(GuidanceJourney, TheSettingsAreMadeAtTheirFirstOpeningWithTheGuidesSwitchesOnceItIsOpen) {
    Enter({.level = 2});
    // The menus' parent is searched directly, because the question is whether the settings exist
    // at all, not whether they are in view.
    const SceneObject* menus = UIController::Instance()->Object();
    EXPECT_EQ(menus->FindChild("SettingsMenu"), nullptr);
    game.Tap("SettingsButton");
    game.Wait(0.5);
    const SceneObject* settings = menus->FindChild("SettingsMenu");
    // Asserted because the rows are looked up through this pointer next.
    ASSERT_NE(settings, nullptr);
    for (const char* row : {"GameGuide", "Nudges"}) {
        const SceneObject* found = settings->FindDescendant(row);
        ASSERT_NE(found, nullptr) << row;
        EXPECT_TRUE(found->IsActiveInScene()) << row;
    }
}

TEST_F(GuidanceJourney, NudgesSwitchedOffOfferNothingUntilSwitchedOn) {
    ChangeGameData(Nudges(NudgeRecord("Hello", R"(maxOccurrences="5")")));
    Enter({.level = 2});
    game.WaitFor("Hello", 11);
    FlipNudgeSwitch();
    EXPECT_FALSE(Prefs::GetBool(PrefName::Nudges));
    game.PressKey(Key::Escape);
    // Thirty seconds outlast both the first delay and the cool-down, so only the switch can be
    // keeping the nudge away.
    game.Wait(30);
    EXPECT_FALSE(game.Shows("Hello"));
    FlipNudgeSwitch();
    game.PressKey(Key::Escape);
    // Switching on starts the first delay afresh: after 9 seconds the cool-down of 5 would be
    // over, but the nudge comes only between 9 and 12.
    game.Wait(9);
    EXPECT_FALSE(game.Shows("Hello"));
    game.WaitFor("Hello", 3);
}

TEST_F(GuidanceJourney, AnOrderServedWithoutItsHandOverLeavesTheNudgeOnOffer) {
    ChangeGameData(Nudges(NudgeRecord("Hello", R"(maxOccurrences="5")")));
    Enter({.level = 2});
    StockFirstOrder();
    game.WaitFor("Hello", 11);
    game.Tap("OrdersButton");
    game.Wait(0.6);
    // Set once the menu is open and before Serve is tapped, so that this order is completed
    // without its hand-over being played.
    JobsMapMenu::Instance()->options.skipCompleteAnimation = true;
    game.Tap("ReadyPin");
    game.Tap("JobsMapMenu/Serve");
    game.WaitUntilGone("JobsMapMenu", 1);
    EXPECT_THAT(TakeMethods(), testing::Contains("CompleteRestaurantOrder"));
    // The order is done, and still the nudge is on offer, for its question was neither answered
    // nor withdrawn.
    EXPECT_EQ(ActiveName(), "Hello");
}

TEST_F(GuidanceJourney, ANudgeWhoseConditionsLapseIsWithdrawnAndCounted) {
    ChangeGameData(Nudges(NudgeRecord("Serve it?", R"(maxOccurrences="1")",
                                      "<appearRequirements><orderCompletableRequirement/></appearRequirements>")));
    // The pancakes make an order completable, so the requirement holds from the start and the
    // nudge comes after its usual 10 seconds.
    Enter({.items = {{kPancakes, 1}}});
    game.WaitFor("Serve it?", 11);
    Player().RemoveItem(kPancakes, 1);
    // The conditions are looked at again while the nudge is on offer, and a little over a second
    // is enough for it to go.
    game.Wait(1.1);
    EXPECT_FALSE(game.Shows("Serve it?"));
    // The condition holds again, but the withdrawn offer has used up the single occurrence, so
    // thirty seconds bring nothing.
    Player().AddItems(DescriptionDatabase::FindDescription<ItemDescription>(kPancakes), 1);
    game.Wait(30);
    EXPECT_FALSE(game.Shows("Serve it?"));
}

TEST_F(GuidanceJourney, ADismissedNudgeRunsOnlyItsStepsForASkip) {
    // The arrow stands first so that the player can break off before either preference is set. The
    // two preferences then differ only in executeInSkip, which decides whether a step still runs
    // when the rest is skipped.
    const std::string steps = R"(<scripts><scripts>
        <nudgeTarget><findOrdersButton/></nudgeTarget>
        <setPref pref="ConfirmCashSpend" enable="true"/>
        <setPref pref="firstLaunchDailyReward" enable="true" executeInSkip="true"/>
    </scripts></scripts>)";
    ChangeGameData(Nudges(NudgeRecord("Dismiss me", R"(priority="5" maxOccurrences="1")", steps) +
                          NudgeRecord("No steps", R"(priority="1" maxOccurrences="1")")));
    Enter({});
    // With priority 1 this one comes before Dismiss me at 5. Having no steps, it is complete as
    // soon as it is accepted.
    game.WaitFor("No steps", 11);
    game.Tap("Show me");
    game.WaitUntil([] { return !NudgeManager::Instance()->ActiveNudge(); }, "the nudge's end", 1);
    game.WaitFor("Dismiss me", 7);
    game.Tap("Show me");
    game.WaitFor("TutorialArrow/Arrow", 3);
    // A tap somewhere other than the arrow's target is what breaks the nudge off.
    game.Tap("ThoughtsButton");
    game.WaitUntilGone("TutorialArrow/Arrow", 1);
    EXPECT_TRUE(Prefs::GetBool(PrefName::firstLaunchDailyReward));
    EXPECT_FALSE(Prefs::GetBool(PrefName::ConfirmCashSpend));
    // Both nudges were accepted: No steps ended as complete, and Dismiss me as an exit.
    EXPECT_EQ(CountReported("nudgeAccept"), 2);
    EXPECT_EQ(CountReported("nudgeComplete"), 1);
    EXPECT_EQ(CountReported("nudgeExit"), 1);
}

TEST_F(GuidanceJourney, TheGuideFirstIntroducesItselfThenListsWhatAppliesActionableFirst) {
    // The same number as the guide's tutorialScriptId below, which is how the guide finds its
    // introduction.
    constexpr int kIntroduction = 309101;
    // The tip comes first and is not counted in the limit of 3. After it come Neither (3), Orders
    // (actionable, 50) and Clothes (5), and Decorate (30) is cut off by the limit. Hidden would
    // have priority 0, but its requirement fails.
    ChangeGameData(R"(
        <gameguide id="861001" actorId="1503" tutorialScriptId="309101" suggestionsToShowLimit="3"><suggestions>
          <randomTipSuggestion text="A tip" weight="100" entryPrefab="UI/GameGuide/TipEntry"/>
          <decorateSuggestion text="Hidden" category="actionable" priority="0" entryPrefab="UI/GameGuide/ActionEntry">
            <requirements><falseRequirement/></requirements>
          </decorateSuggestion>
          <buyClothingSuggestion text="Clothes" priority="5" entryPrefab="UI/GameGuide/TextEntry"/>
          <decorateSuggestion text="Decorate" priority="30" entryPrefab="UI/GameGuide/TextEntry"/>
          <jobAvailableSuggestion text="Orders" category="actionable" priority="50"
                                  entryPrefab="UI/GameGuide/ActionEntry"/>
          <decorateSuggestion text="Neither" category="other" priority="3" entryPrefab="UI/GameGuide/TextEntry"/>
        </suggestions></gameguide>)" +
                   Group(kIntroduction, Say("This is my list.") + "<showGameGuideMenu/>", /*persist=*/true));
    // A persistent group that has been played is kept as an item of the player's, so taking the
    // item away makes the introduction new to him.
    Enter({.prepare = [](LocalPlayer& player) { player.RemoveItem(kIntroduction, 1); }});
    game.WaitFor("GameGuideButton/Button/New", 2);
    game.Tap("GameGuideButton/Button");
    Read("This is my list.");
    // No second tap is needed, as the introduction's last step opens the list.
    game.WaitFor("GameGuideMenu", 3);
    EXPECT_EQ(game.TextOf("GameGuideMenu/suggestion000"), "A tip");
    // One that is neither text nor actionable goes by its priority alone, before an actionable one of 50.
    EXPECT_EQ(game.TextOf("GameGuideMenu/suggestion001"), "Neither");
    EXPECT_EQ(game.TextOf("GameGuideMenu/suggestion002"), "Orders");
    EXPECT_EQ(game.TextOf("GameGuideMenu/suggestion003"), "Clothes");
    EXPECT_FALSE(game.Shows("Decorate") || game.Shows("Hidden"));
    game.PressKey(Key::Escape);
    game.WaitUntilGone("GameGuideMenu", 2);
    EXPECT_FALSE(game.Shows("GameGuideButton/Button/New"));

    game.Tap("GameGuideButton/Button");
    game.WaitFor("GameGuideMenu/suggestion003", 3);
    // An entry of mere text offers nothing to tap, while the actionable Orders closes the list and
    // leads on to an arrow.
    EXPECT_FALSE(game.CanTap("Clothes"));
    game.Tap("Orders");
    game.WaitUntilGone("GameGuideMenu", 3);
    game.WaitFor("TutorialArrow/Arrow", 3);
    EXPECT_EQ(CountReported("uiInteraction"), 3);
}

TEST_F(GuidanceJourney, AnArrowEndsOnAnyClickOrAfterTenSecondsAndLeavesNoHandlerBehind) {
    Enter({});
    CountClicks();
    const auto pointAtOrders = [] {
        GameActionQueue::Instance()->QueueAction(
            Make<ShowArrowGameActionDescription>(OrdersButton::Instance()->Object()));
    };
    pointAtOrders();
    game.WaitFor("TutorialArrow/Arrow", 1);
    // Half a second before its time the arrow must still stand, and it must be gone within half a
    // second after it.
    game.Wait(ShowArrowGameAction::DEFAULT_ARROW_DURATION - 0.5);
    EXPECT_TRUE(game.Shows("TutorialArrow/Arrow"));
    game.WaitUntilGone("TutorialArrow/Arrow", 1);
    game.Tap("SettingsButton");
    EXPECT_EQ(clicks, 1);
    game.PressKey(Key::Escape);

    pointAtOrders();
    game.WaitFor("TutorialArrow/Arrow", 2);
    game.Tap("SettingsButton");
    EXPECT_FALSE(game.Shows("TutorialArrow/Arrow"));
    // The tap that ended the arrow is not added to the count, which stays at the one from before.
    EXPECT_EQ(clicks, 1);
    game.PressKey(Key::Escape);

    // This arrow is left standing, so that the reload comes while it is still listening for
    // clicks.
    pointAtOrders();
    game.WaitFor("TutorialArrow/Arrow", 2);
    ExpectAReloadToFreeTheClicks();
}

TEST_F(GuidanceJourney, AGroupThatExperienceStartsPlaysOnceItCan) {
    constexpr int kLemons = 41102;
    ChangeGameData(R"(<scripts id="309201" persist="true" triggerWithExp="true">
          <requirements><ownSpecificItemRequirement itemId="41102"/></requirements>
          <scripts><speech text="Partners!" portrait="neighbour" blocking="true"/></scripts>
        </scripts>
        <scripts id="309202" persist="true" triggerWithExp="true">
          <times><specificTime startDate="2025-05-01T00:00:00" endDate="2025-05-02T00:00:00"/></times>
          <scripts><speech text="Too late" portrait="neighbour" blocking="true"/></scripts>
        </scripts>)");
    // Without their items both groups count as not yet played, and with no lemons left the first
    // one's requirement fails at the start.
    Enter({.prepare = [](LocalPlayer& player) {
        player.RemoveItem(309201, 1);
        player.RemoveItem(309202, 1);
        player.RemoveItem(kLemons, player.GetItemCount(kLemons));
    }});
    game.Wait(2);
    EXPECT_FALSE(game.Shows("Partners!"));
    Player().AddItems(DescriptionDatabase::FindDescription<ItemDescription>(kLemons), 1);
    // Meeting the requirement is not enough: the group looks at it only when experience is gained.
    game.Wait(2);
    EXPECT_FALSE(game.Shows("Partners!"));
    Player().AddExp(1);
    Read("Partners!");
    WaitForEnd();
    // More experience does not play the group again, since a persistent one is remembered once it
    // has run. The other has no requirement to fail, and is kept back by its dates alone.
    Player().AddExp(1);
    game.Wait(2);
    EXPECT_FALSE(game.Shows("Partners!") || game.Shows("Too late"));
    EXPECT_THAT(TakeMethods(), testing::Contains("AddPersistedScript"));
}

TEST_F(GuidanceJourney, ANewWorkstationIsNamedAndShownInTheShop) {
    // Clearing the stand's badge state makes it count as new in the shop, which is what the nudge
    // from the game's own data speaks of.
    Enter({.level = 2, .prepare = [](LocalPlayer& player) { player.BadgedItemStates().Set(kJuiceStand, false); }});
    game.WaitFor("The shop has a new Juice Stand. Take a look?", kFirstDelaySeconds + 1);
    game.Tap("Show me");
    // Only the first arrow is followed. The next one has to appear inside the shop, and is left
    // untapped.
    FollowArrows({"BuildButton"});
    game.WaitFor("TutorialArrow/Arrow", 3);
    EXPECT_TRUE(game.Shows("ShopMenu"));
}

TEST_F(GuidanceJourney, AQuestTaskShowsItsNudgeOnceAndThenItsLink) {
    ChangeGameData(R"(
        <nudgeScript id="309301"><scripts><scripts>
          <speech text="Let me show you." portrait="neighbour" blocking="true"/>
        </scripts></scripts></nudgeScript>
        <storyQuest id="310001" name="Quest" actorId="1503"><tasks>
          <collectProduct id="1" action="CollectProduct" count="2" productId="62001" chance="100" text="QuestTaskCollect"
                          tooltip="QuestTipCook" nudgeScriptId="309301" iconPrefab="UI/icons/Quest/Pancakes"/>
        </tasks></storyQuest>)");
    Enter({.isStoryDone = false});
    // The same taps are made twice. The first round plays the nudge script and records that it was
    // shown, and the second must go by the task's link instead.
    for (const bool isFirst : {true, false}) {
        game.Tap("QuestButton/Content");
        game.Tap("Cards/00");
        game.Wait(0.5);
        game.Tap("Task");
        game.Tap("Show me");
        if (isFirst) {
            Read("Let me show you.");
            EXPECT_THAT(TakeMethods(), testing::Contains("SetQuestTaskNudge"));
        } else {
            // Leaves the speech time to appear, so that its absence means something.
            game.Wait(2);
            EXPECT_FALSE(game.Shows("Let me show you."));
            EXPECT_THAT(TakeMethods(), testing::Not(testing::Contains("SetQuestTaskNudge")));
        }
        game.Wait(1);
        // The two rounds may leave different menus open, so they are closed one at a time until
        // the quest's button is free for the next round.
        while (game.Shows("Close")) {
            game.PressKey(Key::Escape);
            game.Wait(0.5);
        }
    }
}

// Builds the suggestion from XML by the mappings for suggestions and asks it once. Since it is
// made anew at each call, the answer depends on the player's state at that moment.
bool IsAvailable(std::string_view suggestion) {
    return SuggestionXmlToTypeMappings::ParseXmlElement(XmlElement::Parse(suggestion))->IsAvailable();
}

TEST_F(GuidanceJourney, SuggestionsApplyToWhatThePlayerHasNow) {
    Enter({.level = 2});
    const std::string pantry = R"(<upgradeInventorySuggestion storageId="142002"/>)";
    EXPECT_FALSE(IsAvailable(pantry));
    // One of each of the three parts is what the pantry's upgrade lacks: the same suggestion is
    // refused before the loop and applies after it.
    for (const int part : {49001, 49002, 49009}) {
        Player().AddItems(DescriptionDatabase::FindDescription<ItemDescription>(part), 1);
    }
    EXPECT_TRUE(IsAvailable(pantry));
    // A storage that does not exist gives a plain no.
    EXPECT_FALSE(IsAvailable(R"(<upgradeInventorySuggestion storageId="999"/>)"));
    EXPECT_TRUE(IsAvailable(R"(<newShopItemSuggestion itemCategory="Workstation" itemSubcategory="Any"/>)"));
    EXPECT_FALSE(IsAvailable("<questCompletedSuggestion/>"));

    EXPECT_FALSE(IsAvailable("<jobOrderSuggestion/>"));
    StockFirstOrder();
    EXPECT_TRUE(IsAvailable("<jobOrderSuggestion/>"));

    const std::string thoughts = R"(<cueUpThoughtsSuggestion capacityDeviation="2"/>)";
    EXPECT_TRUE(IsAvailable(thoughts));
    ThoughtSlot& slot = *AvatarThoughts::SlotsOf(AvatarThoughts::FirstAvatar())->ThoughtSlots().front();
    // One thought under way is enough to turn the answer from yes to no, and the large deviation
    // asked about last does not bring it back.
    slot.StartProduction(NowUtc(), DescriptionDatabase::FindDescription<ThoughtDescription>(kFlourThought));
    EXPECT_FALSE(IsAvailable(thoughts));
    EXPECT_FALSE(IsAvailable(R"(<cueUpThoughtsSuggestion capacityDeviation="100000"/>)"));
}

}  // namespace
