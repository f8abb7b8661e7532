#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "tests/support/InEachLanguage.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr double kFiveDays = 5 * 24 * 3600;
/// From a minute into the show, on Saturday at 10:01, past its end on Monday at 02:00.
constexpr double kToTheEnd = 40 * 3600;
/// Past the server's freezing of the final standings.
constexpr double kToTheFinalStandings = 720;

/// A show of one slot, with two levels of 100 and 200 heat, these prizes and this one task.
std::string OneSlotShow(std::string_view prizes, std::string_view task) {
    return fmt::format(R"(
  <chefChallenge id="620001" name="ChefChallengeName" maxTasks="1" taskCooldown="PT1M" leaderboardPointsThreshold="150">
    <requirements><playerLevelRequirement level="5"/></requirements>
    <times><everyWeek weekDay="6" hour="10" durationHours="40"/></times>
    <levels>
      <level id="620101" level="1" points="100" mysteryBoxId="620301"/>
      <level id="620102" level="2" points="200" mysteryBoxId="620302"/>
    </levels>
    <prizeLoots>{}</prizeLoots>
    <tasks>{}</tasks>
  </chefChallenge>)",
                       prizes, task);
}

/// A show whose task is a single order served, worth more heat than the first level asks for and than the standings'
/// threshold.
std::string OneOrderShow() {
    return OneSlotShow(R"(
      <prizeLoot id="620121" rank="1"><entry><cash min="30"/></entry></prizeLoot>
      <prizeLoot id="620124" rank="2"><entry><coin min="200"/></entry></prizeLoot>)",
                       R"(
      <completeOrder id="620202" name="ChefTaskCompleteOrder" weight="10" skipCash="3" heat="150"
                     iconPrefab="UI/ChefChallenge/TaskIcons/CompleteOrder" tooltipKey="ChefTaskCompleteOrderTip">
        <level id="620221" level="1" minCount="1" maxCount="1" duration="PT30M"/>
      </completeOrder>)");
}

/// A show whose task is two dishes of any kind, worth too little heat for a level, and which rests a minute.
std::string TwoDishShow() {
    return OneSlotShow(R"(<prizeLoot id="620121" rank="1"><entry><cash min="30"/></entry></prizeLoot>)",
                       R"(
      <collectDish id="620201" name="ChefTaskCollectDish" weight="10" skipCash="2" heat="5"
                   iconPrefab="UI/ChefChallenge/TaskIcons/CollectDish" tooltipKey="ChefTaskCollectDishTip">
        <level id="620211" level="1" minCount="2" maxCount="2" duration="PT30M"/>
      </collectDish>)");
}

/// The real server settings, with the standings of the chef challenge asked for every so many seconds.
std::string ServerPollingEvery(int seconds) {
    const std::string file = Files::ReadAsset("data/server/settings.xml").value_or("");
    const auto start = file.find("<serverSettings ");
    const auto end = file.find("/>", start);
    return file.substr(start, end - start) + fmt::format(R"( pollChefChallengeGroupDuration="{}"/>)", seconds);
}

constexpr double kCookSeconds = 10;
constexpr double kCooldownSeconds = 60;
constexpr const char* kSlot = "ChefChallengeMenu/Active/Tasks/Grid/000";
constexpr int kVoucher = 145002;

class ChefChallengeJourney : public Journey {
protected:
    explicit ChefChallengeJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    /// Cooks one pancake at the griddle and collects it when it is done.
    void CookAndCollectADish() {
        game.Tap("PancakeGriddle");
        game.Tap("Pancakes/Cook");
        game.Tap("FoodBuildingMenu/Close");
        game.Skip(kCookSeconds);
        // A tap on a kitchen with a dish ready collects it.
        game.Tap("PancakeGriddle");
        WaitUntilAtRest();
    }

    /// Taps through the speeches of the crew that stand in the way.
    void ContinueSpeeches() {
        for (int speech = 0; speech < 4 && game.Shows("SpeechMenu/Front/Continue"); ++speech) {
            game.Tap("SpeechMenu/Front/Continue");
            WaitUntilAtRest();
        }
    }
};

TEST_F(ChefChallengeJourney, AShowsTaskPaysHeatALevelBoxAPlaceAmongTheNeighboursAndAPrizeOnce) {
    ChangeGameData(OneOrderShow());
    // A voucher puts the HUD's row of vouchers at the top of the screen, which the show's menus leave in sight.
    EnterWorld({.level = 6, .coins = 2000, .cash = 20, .items = {{kVoucher, 1}}});

    // On Monday the TV set only says when the next show starts.
    game.Tap("ChefChallengeBuilding");
    game.WaitFor("ChefChallengeMenu/Inactive/Details/Countdown");
    WaitUntilAtRest();
    EXPECT_THAT(game.TextOf("ChefChallengeMenu/Inactive/Details/Countdown"), HasSubstr("4d 23h"));
    EXPECT_EQ(game.TextOf("ChefChallengeMenu/Inactive/Details/When"), "Opens on Saturday, June 7 at 10:00");
    EXPECT_EQ(game.TextOf("ChefChallengeMenu/TitleBar/Title"), "Chef Challenge");
    KeepShot("chef-menu-next");
    ExpectWholeAtEverySize("the wait for the next show");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("ChefChallengeButton/Button"));

    game.Skip(kFiveDays + 60);
    game.Wait(1);
    const std::vector<std::string> started = TakeMethods();
    EXPECT_THAT(started, Contains("StartChefChallenge"));
    EXPECT_THAT(started, Contains("CreateChefChallengeTask"));
    game.Tap("ChefChallengeButton/Button");
    game.WaitFor("ChefChallengeMenu/Active/Tasks/Grid/000");
    WaitUntilAtRest();
    KeepShot("chef-menu-task");
    ExpectWholeAtEverySize("the running show", [&](const std::string& size) {
        const auto rectOf = [&](const std::string& path) { return game.Object(path).Get<Widget>()->WorldRect(); };
        const Rect info = rectOf("ChefChallengeMenu/Active/Info");
        EXPECT_FALSE(info.Overlaps(rectOf("ChefChallengeMenu/Active/Standings")))
            << "the ? keeps off the standings at " << size;
        EXPECT_LE(rectOf("ChefChallengeMenu/Active/Time/Icon").Max().y, rectOf("ChefChallengeMenu/TitleBar").y)
            << "the time's clock keeps below the awning at " << size;
        // The task's card starts just below the level, the heat and the time, with no empty band between: 40 units,
        // as the menu is drawn on this screen.
        const Rect card = rectOf("ChefChallengeMenu/Active/Tasks/Grid/000/Content");
        const SceneObject& menu = game.Object("ChefChallengeMenu");
        const float scale = menu.WorldScale().y / InterfaceRoot::Of(menu)->Object()->WorldScale().y;
        EXPECT_LT(rectOf("ChefChallengeMenu/Active/Heat").y - card.Max().y, 40 * scale) << size;
    });
    // A task's tooltip leaves the title, the heat, the time and the task's own words and buttons in sight.
    ExpectEachCostsToolTipClearOfTheMenu("ChefChallengeMenu", "Active/Tasks/Grid");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    ServeAnOrder();
    WaitUntilAtRest();
    game.Tap("ChefChallengeButton/Button");
    game.WaitFor("ChefChallengeMenu/Active/Tasks/Grid/000/Content/Complete");
    WaitUntilAtRest();
    game.Tap("ChefChallengeMenu/Active/Tasks/Grid/000/Content/Complete");
    // The heat reaches the level and the standings: the menu makes way for the level's box and the crew.
    game.WaitFor("ChefChallengeLevelUpMenu", 10);
    ContinueSpeeches();
    game.Tap("ChefChallengeLevelUpMenu");
    game.WaitFor("ChefChallengeLevelUpMenu/Collect");
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the level's open box", [&](const std::string& size) {
        const Rect level = game.Object("ChefChallengeLevelUpMenu/Level").Get<Widget>()->WorldRect();
        const std::vector<MysteryBoxRewardContainer*> prizes =
            game.Object("ChefChallengeLevelUpMenu").GetAllInChildren<MysteryBoxRewardContainer>();
        ASSERT_FALSE(prizes.empty()) << size;
        for (const MysteryBoxRewardContainer* prize : prizes) {
            EXPECT_FALSE(level.Overlaps(prize->Object()->Get<Widget>()->WorldRect()))
                << "the level's star keeps off the prizes that rise out of the box at " << size;
        }
    });
    KeepShot("chef-level-box");
    const std::string levelOnTheBox = game.TextOf("ChefChallengeLevelUpMenu/Level/Label");
    game.Tap("ChefChallengeLevelUpMenu/Collect");
    game.WaitUntilGone("ChefChallengeLevelUpMenu", 5);
    WaitUntilAtRest();
    ContinueSpeeches();
    const std::vector<std::string> played = TakeMethods();
    EXPECT_THAT(played, Contains("CompleteChefChallengeTask"));
    EXPECT_THAT(played, Contains("LevelUpChefChallenge"));
    EXPECT_EQ(Player().GetChefChallengeItem()->Level(), 2);

    // The menu comes back after the box, with the player among the neighbours.
    game.WaitFor("ChefChallengeMenu/Active/Standings/Standings/Board", 10);
    game.WaitFor("LeaderboardEntryFirst", 10);
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("ChefChallengeMenu/Active/Level/Label"), levelOnTheBox)
        << "the menu behind the box counts the level that the box's star showed";
    EXPECT_FALSE(game.Wire("GetChallengeGroup").empty());
    KeepShot("chef-standings");
    ExpectWholeAtEverySize("the standings");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    game.Skip(kToTheEnd);
    game.Wait(2);
    ContinueSpeeches();
    EXPECT_THAT(TakeMethods(), Contains("EndChefChallenge"));
    ASSERT_NE(Player().FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);

    // Back later, the prize is asked for at once, and the standings are final by then.
    game.Skip(kToTheFinalStandings);
    RestartIntoWorld();
    game.WaitFor("ChefChallengeEndLeaderboardMenu/Prize", 20);
    WaitUntilAtRest();
    EXPECT_FALSE(game.Wire("GetChallengeGroupSnapshot").empty());
    KeepShot("chef-final-standings");
    ExpectWholeAtEverySize("the final standings");
    game.Tap("ChefChallengeEndLeaderboardMenu/Prize");
    game.WaitFor("ChefChallengeLeaderboardPrizeMenu", 5);
    WaitUntilAtRest();
    KeepShot("chef-prize-box");
    game.Tap("ChefChallengeLeaderboardPrizeMenu");
    game.WaitFor("ChefChallengeLeaderboardPrizeMenu/Collect");
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the open prize box");
    KeepShot("chef-prize-open");
    game.Tap("ChefChallengeLeaderboardPrizeMenu/Collect");
    game.WaitUntilGone("ChefChallengeLeaderboardPrizeMenu", 5);
    EXPECT_THAT(TakeMethods(), Contains("ClaimChefChallengePendingPrize"));

    RestartIntoWorld();
    game.Wait(2);
    EXPECT_EQ(Player().FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);
    EXPECT_FALSE(game.Shows("ChefChallengeEndLeaderboardMenu"));
}

TEST_F(ChefChallengeJourney, CollectedDishesFillATaskWhoseSlotRestsAfterItsHeatAndThenTakesANewOne) {
    ChangeGameData(TwoDishShow());
    EnterWorld({.level = 6, .coins = 2000, .cash = 20, .items = {{41101, 10}}});
    game.Skip(kFiveDays + 60);
    game.Wait(1);
    ContinueSpeeches();
    TakeCommands();

    CookAndCollectADish();
    game.WaitFor("Banners/Banner/Label");
    EXPECT_THAT(game.TextOf("Banners/Banner/Label"), HasSubstr("(1/2)")) << "the banner of a task on its way";
    EXPECT_FALSE(game.Shows("ChefChallengeButton/Button/Ready")) << "nothing to complete yet";
    CookAndCollectADish();
    // The banner of a task that is done tells its heat.
    game.WaitFor("Banners/Banner/Heat");
    EXPECT_EQ(game.TextOf("Banners/Banner/Heat/Label"), "10");
    KeepShot("chef-dish-banner");
    EXPECT_EQ(game.TextOf("ChefChallengeButton/Button/Ready/Label"), "1");

    game.Tap("ChefChallengeButton/Button");
    game.WaitFor(std::string(kSlot) + "/Content/Complete");
    WaitUntilAtRest();
    game.Tap(std::string(kSlot) + "/Content/Complete");
    game.WaitFor(std::string(kSlot) + "/Content/Skip");
    WaitUntilAtRest();
    // Past the banner and the entry's entrance.
    game.Wait(3);
    KeepShot("chef-slot-rests");
    EXPECT_EQ(Player().GetChefChallengeItem()->HeatPoints(), 10);
    EXPECT_FALSE(game.Shows("ChefChallengeButton/Button/Ready"));
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    game.Skip(kCooldownSeconds + 1);
    game.Wait(1);
    std::vector<std::string> played;
    bool replaced = false;
    for (const JsonValue& command : TakeCommands()) {
        played.push_back(command["method"].AsString());
        replaced = replaced || command["taskToReplace"].IsString();
    }
    EXPECT_THAT(played, testing::IsSupersetOf({"CompleteChefChallengeTask", "CreateChefChallengeTask"}));
    EXPECT_TRUE(replaced) << "the new task names the one it replaces";
    game.Tap("ChefChallengeButton/Button");
    game.WaitFor(std::string(kSlot) + "/Content/Discard");
    EXPECT_THAT(game.TextOf(std::string(kSlot) + "/Content/Title"), HasSubstr("(0/2)"));

    // The town closes while the menu still holds the input back: the menu lets it go, though the camera is gone.
    game.Quit();
}

/// Ten minutes before the show ends on Monday at 02:00, a fresh task has half an hour to run: its clock runs out with
/// the show's, rather than promising minutes that the show will not be on for; nor does a slot that rests past the end
/// promise a next task.
TEST_F(ChefChallengeJourney, InTheShowsLastMinutesATasksClockEndsWithTheShow) {
    ChangeGameData(TwoDishShow());
    EnterWorld({.level = 6, .coins = 2000, .cash = 20});
    game.Skip(6 * 24 * 3600 + 15 * 3600 + 50 * 60);
    game.Wait(1);
    ContinueSpeeches();
    game.Tap("ChefChallengeButton/Button");
    game.WaitFor(std::string(kSlot) + "/Content/Discard");
    WaitUntilAtRest();
    const ChefChallengeTasks& tasks = Player().GetChefChallengeItem()->Tasks();
    ASSERT_EQ(tasks.size(), 1u);
    ASSERT_GT(tasks.front()->GetTimeLeft(Clock::UtcNow()), 15 * 60) << "a task that outlasts the show";
    EXPECT_THAT(game.TextOf("ChefChallengeMenu/Active/Time/Label"), testing::StartsWith("9m"));
    EXPECT_THAT(game.TextOf(std::string(kSlot) + "/Content/Time/Label"), testing::StartsWith("9m"));

    // A task discarded now rests a minute, within the show: its slot counts down to the next one.
    const auto rests = [&] { return game.Shows(std::string(kSlot) + "/Content/Tint"); };
    game.Tap(std::string(kSlot) + "/Content/Discard");
    game.Tap("ConfirmMenu/Yes");
    game.WaitUntil(rests, "the slot's rest");
    WaitUntilAtRest();
    EXPECT_THAT(game.TextOf(std::string(kSlot) + "/Content/Time"), testing::HasSubstr("Next task in"));
    // One discarded in the show's last minute rests past its end, and no next task is promised.
    game.Skip((DateTime{2025, 6, 9, 1, 59, 20} - Clock::UtcNow()).TotalSeconds());
    game.WaitUntil([&] { return !rests(); }, "the next task");
    WaitUntilAtRest();
    game.Tap(std::string(kSlot) + "/Content/Discard");
    game.Tap("ConfirmMenu/Yes");
    game.WaitUntil(rests, "the slot's rest");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(std::string(kSlot) + "/Content/Time"), "The show ends before the next task.");
    KeepShot("chef-rest-past-the-end");
    ExpectWholeAtEverySize("a slot that rests past the show's end");
}

/// While another speech waits to be tapped, nothing of the game is saved until it ends; the show's prize, dropped as
/// the player earned no heat, stays dropped all the same, and is not asked about again at the next start.
TEST_F(ChefChallengeJourney, APrizeDroppedWhileAnotherSpeechWaitsStaysDroppedAtTheNextStart) {
    constexpr int kOtherSpeech = 309104;
    // The end comes a minute into the jump past it, so the standings are asked for after half a minute to a minute and
    // a half of play: after the end's speeches, while the other speech waits.
    constexpr int kPollSeconds = 90;
    ChangeGameData(OneOrderShow() + ServerPollingEvery(kPollSeconds) + R"(<scripts id="309104" persist="true"><scripts>
          <speech text="SpeechesDone" portrait="neighbour" blocking="true"/></scripts></scripts>)");
    EnterWorld({.level = 6, .coins = 2000, .cash = 20});
    game.Skip(kFiveDays + 60);
    game.Wait(1);
    game.Skip(kToTheEnd);
    game.Wait(2);
    ContinueSpeeches();
    ASSERT_THAT(TakeMethods(), Contains("EndChefChallenge"));
    ASSERT_NE(Player().FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);
    FlushJournal();
    ASSERT_TRUE(ScriptManager::Instance()->TryStartScriptGroup(kOtherSpeech));
    game.WaitFor("SpeechMenu/Front/Continue");
    game.ClearWire();
    game.Wait(kPollSeconds + 2);
    ASSERT_FALSE(game.Wire("GetChallengeGroupSnapshot").empty());
    ASSERT_EQ(Player().FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr) << "without heat there is no group";
    ASSERT_TRUE(game.Shows("SpeechMenu/Front/Continue")) << "the speech still waits";

    game.ClearWire();
    RestartIntoWorld();
    game.Wait(2);
    EXPECT_TRUE(game.Wire("GetChallengeGroupSnapshot").empty()) << "the prize was dropped already";
    EXPECT_EQ(Player().FindItemWithType<ChefChallengePendingPrizeItem>(), nullptr);
}

/// A newcomer's first show, in the town's own game data: the tip of a task that asks for a dish says where it is made,
/// in words that agree with a dish of any name.
class NewcomersShowJourney : public InEachLanguage<ChefChallengeJourney> {};

}  // namespace

TEST_P(NewcomersShowJourney, ADishesTaskSaysWhereTheDishIsMade) {
    EnterWorld({.level = 5});
    game.Skip(kFiveDays + 60);
    game.Wait(1);
    ContinueSpeeches();
    game.Tap("ChefChallengeButton/Button");
    const std::string icon = std::string(kSlot) + "/Content/Icon/Slot";
    game.WaitFor(icon);
    WaitUntilAtRest();
    game.Tap(icon);
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf(icon + "/LinkFrame/Body/Label"),
              Said("Get Tomato Soup from the Soup Kitchen.", "Dónde conseguir Sopa de tomate: Casa de sopas."));
    ExpectWholeAtEverySize("the tip of a dish's task",
                           [&](const std::string& size) { KeepShot("chef-newcomer-tip-" + GetParam() + "-" + size); });
}

PLAY_IN_EACH_LANGUAGE(NewcomersShowJourney);
