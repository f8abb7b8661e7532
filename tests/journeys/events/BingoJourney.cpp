#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/analytics/notifications/NotificationDescription.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/tooltips/ToolTipBase.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/Unfinished.h"

namespace {

constexpr double kTwoDays = 2 * 24 * 3600;
constexpr int kEventId = 720100;
constexpr int kFirstBoardId = 720201;
constexpr double kThreeDays = 3 * 24 * 3600;
constexpr double kPollSeconds = 300;
constexpr int kVoucher = 145002;
constexpr int kBingoHall = 204024;
/// The phone's notice of a boost's last ten minutes.
constexpr int kBoostEndsSoon = 43;

/// The real bingo event with a first milestone of 50 points, which a triple bingo reaches.
std::string EventWithAnEasyFirstMilestone() {
    const std::string file = Files::ReadAsset("data/events/bingo.xml").value_or("");
    const auto start = file.find("<bingoEvent ");
    const auto end = file.find("</bingoEvent>") + std::string("</bingoEvent>").size();
    std::string event = file.substr(start, end - start);
    const auto level = event.find(R"(points="300")");
    return event.replace(level, std::string(R"(points="300")").size(), R"(points="50")");
}

std::vector<std::string> MethodsOf(const std::vector<JsonValue>& commands) {
    std::vector<std::string> methods;
    for (const JsonValue& command : commands) {
        methods.push_back(command["method"].AsString());
    }
    return methods;
}

class BingoJourney : public Journey {
protected:
    /// A fair-goer with what the first row of the first board asks for, and a voucher, which puts the HUD's row of
    /// vouchers at the top of the screen beside the menus.
    void EnterAsFairGoer() {
        EnterWorld({.level = 8,
                    .coins = 5000,
                    .cash = 200,
                    .items = {{42001, 1}, {41101, 2}, {42011, 1}, {41002, 1}, {41103, 2}, {kVoucher, 1}}});
    }

    /// From the Monday on which the driver's clock starts, into Wednesday's fair, through its opening speech.
    void OpenTheFair() {
        game.Skip(kTwoDays);
        game.WaitFor("SpeechMenu/Front/Continue");
        game.Tap("SpeechMenu/Front/Continue");
        game.WaitFor("BingoEventStartMenu/Play");
        WaitUntilAtRest();
        EXPECT_FALSE(Covering::Overlap(game, "BingoEventStartMenu/Play", "BingoEventStartMenu/Tray"))
            << "the button leaves the start's rewards in sight";
        ExpectWholeAtEverySize("the start menu");
        game.Tap("BingoEventStartMenu/Play");
        game.WaitFor("BingoEventMenu/Active/Board/Grid/00");
        WaitUntilAtRest();
        ExpectFinished();
    }

    /// Nothing on the screen that a player should never see.
    static void ExpectFinished() {
        for (const Unfinished& found : FindUnfinished()) {
            ADD_FAILURE() << found.Describe();
        }
    }

    Rect RectOf(const std::string& path) { return game.Object(path).Get<Widget>()->WorldRect(); }

    /// Where a label's text is printed, whatever the box that holds it.
    Rect PrintedRectOf(const std::string& path) {
        const SceneObject& object = game.Object(path);
        return TransformRect(object.WorldMatrix(), object.Get<Label>()->PrintedRect());
    }

    void Serve(const std::string& cell) {
        game.Tap("BingoEventMenu/Active/Board/Grid/" + cell);
        game.Tap("BingoEventOrderConfirmMenu/Serve");
        WaitUntilAtRest();
    }
};

TEST_F(BingoJourney, TheHallAnnouncesTheFairAndOpensItsFirstBoard) {
    EnterAsFairGoer();
    EXPECT_TRUE(game.Shows("event_comingsoon"));
    EXPECT_FALSE(game.Shows("event_active"));
    game.Tap("event_comingsoon");
    WaitUntilAtRest();
    KeepShot("bingo-coming");
    // Between fairs the menu names the next one, says when it opens and what it brings, with the fair's own ball.
    EXPECT_EQ(game.TextOf("BingoEventMenu/TitleBar/Title"), "Town Fair Bingo");
    EXPECT_EQ(game.TextOf("BingoEventMenu/Inactive/Details/When"), "Opens on Wednesday, June 4 at 10:00");
    EXPECT_THAT(game.TextOf("BingoEventMenu/Inactive/Details/Countdown"), testing::HasSubstr("1d 23h"));
    EXPECT_TRUE(game.Shows("BingoEventMenu/Inactive/Details/What"));
    EXPECT_EQ(game.Object("BingoEventMenu/Inactive/Stage/Picture").Get<Sprite>()->SpriteName(), "bingo_ball");
    // The menu is as tall as the fair's board: the ball and the words fill it, with no wide band above or below.
    const Rect menu = RectOf("BingoEventMenu");
    const Rect stage = RectOf("BingoEventMenu/Inactive/Stage");
    EXPECT_GT(stage.height, 0.7f * menu.height);
    EXPECT_GT(RectOf("BingoEventMenu/Inactive/Details").height, 0.65f * menu.height);
    ExpectFinished();
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    TakeMethods();
    OpenTheFair();
    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_THAT(commands, testing::SizeIs(1));
    EXPECT_EQ(commands[0]["method"].AsString(), "StartBingoEvent");
    EXPECT_EQ(commands[0]["eventId"].AsInt(), kEventId);
    EXPECT_EQ(commands[0]["predefinedBoardId"].AsInt(), kFirstBoardId);
    // No rank before the standings let him in, and the board says what that takes; the milestones say what they are.
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Leaderboard/Label"), "Rank: ?");
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/RankReason"), "100 more points to join");
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Progress/Milestones/Word"), "Milestones");
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Progress/Milestones/Label"), "0");
    ExpectWholeAtEverySize("the first board");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("event_active"));
    EXPECT_FALSE(game.Shows("event_comingsoon"));
}

/// The hall keeps to the fair's hours: a minute before Wednesday's 10:00 it counts the minute down to it, and never
/// reads 0s before the hour; at the hour its menu makes way for the fair's opening, rather than count down to next
/// week's; the board then counts to Saturday's 10:00 and closes at that hour for the fair's end, after which the hall
/// packs up.
TEST_F(BingoJourney, TheHallsCountdownsKeepToTheFairsHoursAndTurnOverAtThem) {
    EnterAsFairGoer();
    const auto counted = [&] { return Split(game.TextOf("BingoEventMenu/Inactive/Details/Countdown"), '\n').back(); };
    game.SkipTo(DateTime{2025, 6, 4, 9, 59});
    game.Tap("event_comingsoon");
    WaitUntilAtRest();
    EXPECT_THAT(counted(), testing::AnyOf("1m 0s", "59s"));
    EXPECT_EQ(game.TextOf("BingoEventMenu/Inactive/Details/When"), "Opens on Wednesday, June 4 at 10:00");
    game.SkipTo(DateTime{2025, 6, 4, 9, 59, 59});
    game.Wait(0.5);
    EXPECT_EQ(counted(), "1s") << "no 0s before the hour";
    game.Wait(1);
    EXPECT_FALSE(game.Shows("BingoEventMenu")) << "the fair opens at its hour: " << game.DescribeScreen();
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.Tap("BingoEventStartMenu/Play");
    game.WaitFor("BingoEventMenu/Active/Time/Label");
    game.SkipTo(DateTime{2025, 6, 4, 10, 1});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Time/Label"), "2d 23h 59m");

    game.SkipTo(DateTime{2025, 6, 7, 9, 59});
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("BingoEventMenu/Active/Time/Label"), testing::AnyOf("1m 0s", "59s"));
    game.SkipTo(DateTime{2025, 6, 7, 10, 0, 1});
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("BingoEventMenu")) << "the board closes at the fair's end";
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.Tap("BingoEventEndMenu/Collect");
    WaitUntilAtRest();
    game.SkipTo(DateTime{2025, 6, 7, 10, 1});
    game.Wait(0.5);
    EXPECT_EQ(TownRoads::FindBuilding(kBingoHall), nullptr) << "the hall packs up until next week's fair comes near";
}

/// A fair-goer who holds all that the board asks for has no triple bingo to buy, and so no question mark about one.
TEST_F(BingoJourney, WithTheWholeBoardInHandNeitherTheTripleBingoNorItsQuestionMarkShows) {
    constexpr int kEach = 15;
    std::vector<std::pair<int, int>> everything;
    for (const int ingredient : {41001, 41002, 41003, 41101, 41102, 41103, 41104, 41105, 41106, 41107, 42001, 42011}) {
        everything.emplace_back(ingredient, kEach);
    }
    EnterWorld({.level = 8, .coins = 5000, .cash = 200, .items = everything});
    OpenTheFair();
    EXPECT_FALSE(game.Shows("BingoEventMenu/Active/TripleBingo")) << "its orders cost no gems";
    EXPECT_FALSE(game.Shows("BingoEventMenu/Active/TripleInfo")) << "the question mark goes with its button";
}

/// Each question mark opens the pages of how bingo is played on its own page, whole in the middle of the screen.
TEST_F(BingoJourney, TheInfoButtonsOpenTheirPageInTheMiddleOfTheScreen) {
    EnterAsFairGoer();
    OpenTheFair();
    const Rect screen = InterfaceRoot::ScreenRect();
    const Vec2 window = Screen::Size();
    for (const auto& [button, page] : {std::pair{"Header/Info", "Board"}, std::pair{"TripleInfo", "Triple"}}) {
        game.Tap(std::string("BingoEventMenu/Active/") + button);
        game.WaitFor("BingoEventInfoMenu");
        // It opens on its page, whole, rather than sliding to it past the others as its window pops up.
        game.Wait(0.1);
        const std::string pagePath = std::string("BingoEventInfoMenu/Pages/View/Grid/") + page;
        const Rect opening = RectOf(pagePath);
        const Rect openingView = game.Object("BingoEventInfoMenu/Pages/View").Get<Panel>()->WorldViewRect();
        EXPECT_NEAR(opening.Center().x, openingView.Center().x, 1) << page << " as it opens";
        WaitUntilAtRest();
        KeepShot(std::string("info-") + page);
        const Rect shown =
            game.Object(std::string("BingoEventInfoMenu/Pages/View/Grid/") + page).Get<Widget>()->WorldRect();
        EXPECT_NEAR(shown.Center().x, screen.Center().x, 1) << page;
        EXPECT_EQ(shown.Intersection(screen), shown) << page;
        // Its cross is clear of the bingo menu's below it, on a wide screen and on a 4:3 one; and no page, its own
        // or a neighbour's, shows cut by the edge of the view or over the town's buttons.
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
            Screen::SetSize(width, height);
            game.Wait(1);
            KeepShot(fmt::format("info-{}-{}x{}", page, width, height));
            const Rect own = RectOf("BingoEventInfoMenu/Close");
            EXPECT_FALSE(own.Overlaps(RectOf("BingoEventMenu/Close"))) << page << " at " << width << "x" << height;
            EXPECT_EQ(own.Intersection(InterfaceRoot::ScreenRect()), own) << page << " at " << width << "x" << height;
            ExpectFinished();
            // The view shows its page alone: a neighbour is out of it, not half in sight over the town's buttons.
            const Rect view = game.Object("BingoEventInfoMenu/Pages/View").Get<Panel>()->WorldViewRect();
            for (const char* other : {"Board", "Triple", "Speedy", "Prizes"}) {
                const Rect each = RectOf(std::string("BingoEventInfoMenu/Pages/View/Grid/") + other);
                const Rect seen = each.Intersection(view);
                EXPECT_TRUE(seen.IsEmpty() || seen == each)
                    << other << " beside " << page << " at " << width << "x" << height;
            }
            // Beside the page's top, and clear of the HUD's counters and tools above it.
            const Rect shownPage = RectOf(std::string("BingoEventInfoMenu/Pages/View/Grid/") + page);
            EXPECT_FALSE(own.Overlaps(shownPage)) << "the cross is beside the page, not on it";
            EXPECT_GT(own.y + own.height, shownPage.y + 0.8f * shownPage.height) << "beside its top";
            for (const char* hud : {"Hud/Content/Counters/Coins", "Hud/Content/Counters/Cash",
                                    "Hud/Content/Play/Buttons/Tools/WallButton"}) {
                EXPECT_FALSE(own.Overlaps(RectOf(hud))) << hud << " at " << width << "x" << height;
            }
        }
        Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
        EXPECT_FALSE(game.Shows("BingoEventInfoMenu"));
    }
}

/// The board's cards keep their count apart from their points, and the milestones' menu shows the player's points on
/// its bar with its cross clear of the HUD, at each size of the window.
TEST_F(BingoJourney, TheCardsAndTheMilestonesAreWholeAtEverySize) {
    constexpr float kGap = 2;
    EnterAsFairGoer();
    OpenTheFair();
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        Screen::SetSize(width, height);
        game.Wait(1);
        const Rect screen = InterfaceRoot::ScreenRect();
        for (const char* cell : {"00", "13", "24"}) {
            const std::string card = std::string("BingoEventMenu/Active/Board/Grid/") + cell;
            const Rect count = PrintedRectOf(card + "/Content/Active/Count");
            const Rect points = PrintedRectOf(card + "/Content/Active/Points/Label");
            // The scale of the card on this screen, a card being 100 units high.
            const float scale = RectOf(card).height / 100;
            EXPECT_GE(count.y - points.Max().y, kGap * scale) << cell << " at " << size;
        }
        game.Tap("BingoEventMenu/Active/Progress/Rewards");
        game.WaitFor("BingoEventProgressMenu/Track/Milestones/RewardsContainer");
        WaitUntilAtRest();
        KeepShot("bingo-milestones-" + size);
        EXPECT_EQ(game.TextOf("BingoEventProgressMenu/Track/Bar/Label"), "0/300") << size;
        for (const Unfinished& found : FindLayoutFaults()) {
            ADD_FAILURE() << found.Describe() << " at " << size;
        }
        const Rect cross = RectOf("BingoEventProgressMenu/Close");
        EXPECT_EQ(cross.Intersection(screen), cross) << size;
        // The bar runs just under the rewards whose points it counts to, not far below them.
        const Rect bar = RectOf("BingoEventProgressMenu/Track/Bar");
        const Rect milestones = RectOf("BingoEventProgressMenu/Track/Milestones/RewardsContainer");
        const float unit = RectOf("BingoEventProgressMenu").height / 560;
        EXPECT_LT(milestones.y - bar.Max().y, 40 * unit) << size;
        // Each milestone's rewards stand apart from the next one's, and the menu is filled, not banded.
        const auto groups = game.Object("BingoEventProgressMenu/Track/Milestones").ChildList();
        ASSERT_EQ(groups.size(), 3u) << size;
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const std::optional<Rect> before = WidgetBounds(*groups[i - 1]->FindChild("Grid"));
            const std::optional<Rect> after = WidgetBounds(*groups[i]->FindChild("Grid"));
            ASSERT_TRUE(before && after) << size;
            EXPECT_GE(after->x - before->Max().x, 40 * unit) << "milestone " << i << " at " << size;
        }
        const Rect menu = RectOf("BingoEventProgressMenu");
        EXPECT_LT(bar.y - menu.y, 90 * unit) << "the band under the bar at " << size;
        EXPECT_LT(RectOf("BingoEventProgressMenu/Time").y - milestones.Max().y, 60 * unit) << size;
        game.PressKey(Key::Escape);
        WaitUntilAtRest();
    }
    ExpectFinished();
}

TEST_F(BingoJourney, AServedRowScoresAndSweepsInANewBoardThatOutlivesARestart) {
    EnterAsFairGoer();
    OpenTheFair();
    TakeMethods();
    for (const char* cell : {"00", "01", "02", "03"}) {
        Serve(cell);
    }
    EXPECT_FALSE(game.CanTap("BingoEventMenu/Active/Board/Grid/00/Content/Active"));
    game.Tap("BingoEventMenu/Active/Board/Grid/04");
    game.Tap("BingoEventOrderConfirmMenu/Serve");
    game.WaitFor("BingoEventBoardRewardMenu/Collect");
    game.Tap("BingoEventBoardRewardMenu/Collect");
    WaitUntilAtRest();
    game.Wait(2);  // the new board's cards appear diagonal by diagonal

    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_THAT(commands, testing::SizeIs(5));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(commands[i]["method"].AsString(), "CompleteBingoOrder");
        EXPECT_EQ(commands[i]["orderId"].AsInt(), i);
        EXPECT_EQ(commands[i]["predefinedBoardId"].AsInt(), kFirstBoardId);
    }
    // The predefined boards are used up, so the next one is generated and travels whole.
    EXPECT_FALSE(commands[4].Has("predefinedBoardId"));
    const std::string newBoard = commands[4]["newBoardNode"].AsString();
    EXPECT_THAT(newBoard, testing::HasSubstr("\"templateId\":7204"));
    const std::string cardBefore = game.TextOf("BingoEventMenu/Active/Board/Grid/12/Content/Active/Count");
    EXPECT_NE(game.TextOf("BingoEventMenu/Active/Progress/Bar/Label"), "0/300");

    RestartIntoWorld();
    game.Tap("Pennant");
    game.WaitFor("BingoEventMenu/Active/Board/Grid/12/Content/Active/Count");
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Board/Grid/12/Content/Active/Count"), cardBefore);
}

/// A boost that the player has not shows what buying it costs; one that he holds is used for nothing, and its question
/// shows no price.
TEST_F(BingoJourney, ABoostHeldIsUsedWithoutAPriceAndOneBoughtShowsItsPrice) {
    EnterAsFairGoer();
    OpenTheFair();
    game.Tap("BingoEventMenu/Active/Boosts/Offered/Grid/720012");
    game.WaitFor("BingoEventBoostBuyConfirmationMenu/Buy");
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("BingoEventBoostBuyConfirmationMenu/Costs"));
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    ASSERT_NE(Player().FindItem(720011), nullptr) << "the fair gives a boost of its own";
    game.Tap("BingoEventMenu/Active/Boosts/Offered/Grid/720011");
    game.WaitFor("BingoEventBoostBuyConfirmationMenu/Use");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("BingoEventBoostBuyConfirmationMenu/Costs")) << "nothing to pay for a boost held";
    const int gems = Player().Cash();
    TakeMethods();
    game.Tap("BingoEventBoostBuyConfirmationMenu/Use");
    WaitUntilAtRest();
    EXPECT_EQ(Player().Cash(), gems);
    EXPECT_THAT(TakeMethods(), testing::Contains("UseBingoEventBoost"));
}

/// An hour's boost taken ten minutes before the fair ends on Saturday at 10:00 says it has ten minutes left, as long
/// as the board it raises is open.
TEST_F(BingoJourney, ABoostTakenInTheFairsLastMinutesEndsWithTheFair) {
    EnterAsFairGoer();
    OpenTheFair();
    game.SkipTo(DateTime{2025, 6, 7, 9, 50, 30});
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("BingoEventMenu/Active/Time/Label"), testing::StartsWith("9m"));
    game.Tap("BingoEventMenu/Active/Boosts/Offered/Grid/720011");
    game.Tap("BingoEventBoostBuyConfirmationMenu/Use");
    WaitUntilAtRest();
    ASSERT_GT(BingoMenuUtils::ActiveItem()->GetBoostTimeLeft(Clock::UtcNow()), 50 * 60) << "an hour's boost";
    EXPECT_THAT(game.TextOf("BingoEventMenu/Active/Boosts/Running/Time"), testing::ContainsRegex("(^|[^0-9])9m"));
    // Nor does the phone tell of the boost's last ten minutes, which would come once the fair is over.
    const auto* notifications =
        DescriptionDatabase::FindDescription<NotificationsDescription>(NotificationsDescription::kId);
    ASSERT_NE(notifications, nullptr);
    const auto boostEndsSoon = std::ranges::find_if(notifications->notificationDescriptions,
                                                    [](const auto& kind) { return kind->id == kBoostEndsSoon; });
    ASSERT_NE(boostEndsSoon, notifications->notificationDescriptions.end());
    EXPECT_THAT((*boostEndsSoon)->CreatePendingNotifications(), testing::IsEmpty());
}

TEST_F(BingoJourney, ABoostsSecondTapLeavesItsQuestionWhole) {
    Prefs::SetValue(PrefName::ConfirmCashSpend, true);
    EnterAsFairGoer();
    OpenTheFair();
    game.Tap("BingoEventMenu/Active/Boosts/Offered/Grid/720012");
    game.Tap("BingoEventBoostBuyConfirmationMenu/Buy");
    game.WaitFor("DoubleConfirmToolTip");
    WaitUntilAtRest();
    KeepShot("bingo-boost-second-tap");
    const Rect question = PrintedRectOf("BingoEventBoostBuyConfirmationMenu/Question");
    int shown = 0;
    for (const DoubleConfirmToolTip* tip : FindAllInScene<DoubleConfirmToolTip>()) {
        if (const std::optional<Rect> bounds = WidgetBounds(*tip->Object());
            bounds && tip->Object()->IsActiveInScene()) {
            ++shown;
            EXPECT_FALSE(bounds->Overlaps(question)) << tip->Object()->Path() << " covers the question";
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(BingoJourney, ABoostADiscardAndATripleBingoReachAMilestoneTheStandingsAndAPrizePaidOnce) {
    ChangeGameData(EventWithAnEasyFirstMilestone());
    EnterAsFairGoer();
    OpenTheFair();
    TakeMethods();

    game.Tap("BingoEventMenu/Active/Boosts/Offered/Grid/720012");
    game.Tap("BingoEventBoostBuyConfirmationMenu/Buy");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("BingoEventMenu/Active/Boosts/Running/Description"), "Points +100%");
    EXPECT_THAT(game.TextOf("BingoEventMenu/Active/Board/Grid/06/Content/Active/Boost"), testing::StartsWith("+"));

    game.Tap("BingoEventMenu/Active/Board/Grid/06");
    game.Tap("BingoEventOrderConfirmMenu/Discard");
    WaitUntilAtRest();

    // Its cash always asks for a second tap.
    game.Tap("BingoEventMenu/Active/TripleBingo");
    game.Tap("BingoEventMenu/Active/TripleBingo");
    WaitUntilAtRest();
    if (game.Shows("BingoEventBoardCompleteInfoMenu/Continue")) {
        game.Tap("BingoEventBoardCompleteInfoMenu/Continue");
    }
    game.WaitFor("BingoEventBoardRewardMenu/Collect");
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("x3"));
    ExpectFinished();
    ExpectWholeAtEverySize("the triple bingo's rewards");
    KeepShot("bingo-triple");
    game.Tap("BingoEventBoardRewardMenu/Collect");
    game.WaitFor("BingoEventLevelUpMenu/Collect");
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the milestone's rewards");
    game.Tap("BingoEventLevelUpMenu/Collect");
    WaitUntilAtRest();
    EXPECT_THAT(TakeMethods(), testing::IsSupersetOf({"BuyAndUseBingoEventBoost", "DiscardBingoOrder",
                                                      "AutoCompleteTripleBingoWithCash", "LevelUpBingoEvent"}));

    // Past the threshold the standings list the player among the server's neighbours.
    if (game.Shows("SpeechMenu/Front/Continue")) {
        game.Tap("SpeechMenu/Front/Continue");
    }
    game.Tap("Pennant");
    game.Tap("BingoEventMenu/Active/Progress/Rewards");
    game.WaitFor("BingoEventProgressMenu/Track/Milestones/RewardsContainer");
    ExpectFinished();
    KeepShot("bingo-progress");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    game.Tap("BingoEventMenu/Active/Leaderboard");
    game.WaitFor("BingoEventLeaderboardMenu/Standings/Board/View/Grid/LeaderboardEntry");
    // Beside the standings, the player's own board as one picture.
    game.WaitFor("BingoEventLeaderboardMenu/OwnBoard/Board/Picture");
    ExpectWholeAtEverySize("the standings");
    KeepShot("bingo-standings");
    const auto groups = game.Wire("GetBingoGroup");
    ASSERT_FALSE(groups.empty());
    EXPECT_THAT(groups.back().ResponseJson()["scores"].ToString(), testing::HasSubstr("townPosy"));
    ExpectFinished();
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    // In the standings, the board shows his place and no more reason to wait for one.
    EXPECT_THAT(game.TextOf("BingoEventMenu/Active/Leaderboard/Label"), testing::MatchesRegex("Rank: [0-9]+"));
    EXPECT_FALSE(game.Shows("BingoEventMenu/Active/RankReason"));
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The fair ends; its end menu ends the event, and the frozen standings bring the prize.
    game.Skip(kThreeDays);
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("BingoEventEndMenu/Collect");
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the end menu");
    game.Tap("BingoEventEndMenu/Collect");
    WaitUntilAtRest();
    EXPECT_THAT(TakeMethods(), testing::Contains("EndBingoEvent"));
    game.Skip(kPollSeconds + 60);
    game.Wait(1);
    game.Skip(kPollSeconds);
    game.Wait(1);
    if (game.Shows("Later")) {
        game.Tap("Later");
    }
    game.WaitFor("BingoEventLeaderboardSnapshotMenu/Prize");
    const auto snapshots = game.Wire("GetBingoGroupSnapshot");
    ASSERT_THAT(snapshots, testing::SizeIs(2));
    EXPECT_EQ(snapshots[0].ResponseJson()["error"]["errorCode"].AsInt(), 529);
    EXPECT_NEAR((snapshots[1].sentAt - snapshots[0].sentAt).TotalSeconds(), kPollSeconds, 2);
    ExpectFinished();
    ExpectWholeAtEverySize("the final standings");
    KeepShot("bingo-snapshot");
    game.Tap("BingoEventLeaderboardSnapshotMenu/Prize");
    game.Tap("BingoEventLeaderboardPrizeMenu");
    game.WaitFor("BingoEventLeaderboardPrizeMenu/Collect");
    WaitUntilAtRest();
    ExpectWholeAtEverySize("the open prize box");
    KeepShot("bingo-prize");
    game.Tap("BingoEventLeaderboardPrizeMenu/Collect");
    WaitUntilAtRest();
    EXPECT_THAT(TakeMethods(), testing::Contains("ClaimBingoEventPendingPrize"));

    RestartIntoWorld();
    game.Skip(kPollSeconds * 3);
    game.Wait(2);
    EXPECT_THAT(MethodsOf(TakeCommands()), testing::Not(testing::Contains("ClaimBingoEventPendingPrize")));
    EXPECT_FALSE(game.Shows("BingoEventLeaderboardSnapshotMenu"));
}

/// While another speech waits to be tapped, nothing of the game is saved until it ends; the fair's prize, dropped as
/// the player scored nothing, stays dropped all the same, and is not asked about again at the next start.
TEST_F(BingoJourney, APrizeDroppedWhileAnotherSpeechWaitsStaysDroppedAtTheNextStart) {
    constexpr int kOtherSpeech = 309104;
    constexpr int kPendingPrize = 140410;
    ChangeGameData(R"(<scripts id="309104" persist="true"><scripts>
          <speech text="SpeechesDone" portrait="neighbour" blocking="true"/></scripts></scripts>)");
    EnterAsFairGoer();
    OpenTheFair();
    game.Skip(kThreeDays);
    game.WaitFor("SpeechMenu/Front/Continue");
    game.Tap("SpeechMenu/Front/Continue");
    game.Tap("BingoEventEndMenu/Collect");
    WaitUntilAtRest();
    ASSERT_NE(Player().FindItem(kPendingPrize), nullptr);
    FlushJournal();
    ASSERT_TRUE(ScriptManager::Instance()->TryStartScriptGroup(kOtherSpeech));
    game.WaitFor("SpeechMenu/Front/Continue");
    game.ClearWire();
    game.Skip(kPollSeconds + 60);
    game.Wait(1);
    game.Skip(kPollSeconds);
    game.Wait(2);
    ASSERT_FALSE(game.Wire("GetBingoGroupSnapshot").empty());
    ASSERT_EQ(Player().FindItem(kPendingPrize), nullptr) << "without points there is no prize";
    ASSERT_TRUE(game.Shows("SpeechMenu/Front/Continue")) << "the speech still waits";

    game.ClearWire();
    RestartIntoWorld();
    game.Skip(kPollSeconds + 60);
    game.Wait(1);
    game.Skip(kPollSeconds);
    game.Wait(2);
    EXPECT_TRUE(game.Wire("GetBingoGroupSnapshot").empty()) << "the prize was dropped already";
    EXPECT_EQ(Player().FindItem(kPendingPrize), nullptr);
}

}  // namespace
