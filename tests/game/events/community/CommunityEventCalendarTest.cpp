/*
 * Checks how the community event manager reads time windows, and what the board and its menus do
 * as the clock passes them. Tests describe events as XML, hand them to the fixture's Manager(),
 * move a frozen clock with At() and call Run() so that the scene can react. Calls meant for the
 * server are read back from the journal, and score answers come from a scripted service. Player,
 * journal and service outlive a single manager, so what one step leaves in them is met by the next
 * until it is taken or removed.
 */
#include <gmock/gmock.h>

#include <string_view>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "game/events/community/CommunityEventBuilding.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/CommunityEventScripts.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/events/community/menus/CommunityEventResultMenus.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "tests/game/events/community/ScriptedCommunityService.h"
#include "tests/support/MenuFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The ids lie 50 apart because Event() derives child ids by adding 11, 21 and 31. The first event
// owns 730111, 730121 and 730131, the second 730161, 730171 and 730181. Events only 10 apart would
// collide, since 730100 + 21 equals 730110 + 11.
constexpr int kFirst = 730100;
constexpr int kSecond = 730150;
// The two levels lie on either side of the order's minimum of 5 in Event(): at the fourth the
// event is locked, at the eighth it is open.
constexpr int kLevelFour = 12004;
constexpr int kLevelEight = 12008;
/// A Monday noon.
const DateTime kNoon(2025, 6, 9, 12, 0);

// Look() returns the name of the board's content object, and the tests compare it with these paths
// in full.
constexpr const char* kPlainLook = "Buildings/Events/CommunityBoard";
constexpr const char* kLockedLook = "Buildings/Events/CommunityBoardLocked";
constexpr const char* kActiveLook = "Buildings/Events/CommunityBoardActive";
constexpr const char* kPrepareLook = "Buildings/Events/CommunityBoardPrepare";

/// One window, as the game data write it.
std::string Window(DateTime start, DateTime end) {
    // Each part is padded with zeros, so the fixture's noon becomes 2025-06-09T12:00:00. No zone
    // is written.
    constexpr const char* kFormat = "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}";
    const auto date = [&](DateTime moment) {
        return fmt::format(kFormat, moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(),
                           moment.Second());
    };
    return fmt::format(R"(<specificTime startDate="{}" endDate="{}"/>)", date(start), date(end));
}

/// A small event of these windows, with one order from level 5 and a personal level of 50 points.
std::string Event(int id, const std::string& windows, int badgePoints = 50) {
    // The arguments are numbered because the badge points come before the windows in the text but
    // after them in the parameters. The personal level stays at 50 points whatever the badge asks,
    // so a test can move the badge alone.
    return fmt::format(R"(<communityEvent id="{0}" name="CommunityEventTownLarder" badgePoints="{2}">
      <times>{1}</times>
      <orders><order id="{3}" minLevel="5"><ingredient id="{4}" ingredientId="41001" points="2"/></order></orders>
      <personalLevels><level id="{5}" level="1" points="50"/></personalLevels>
    </communityEvent>)",
                       id, windows, badgePoints, id + 11, id + 21, id + 31);
}

/// A level-8 player's town with the community board, at a Monday noon, and events the test describes. The menus tell
/// the times of the phone's zone, which is UTC here whatever the machine's.
class CommunityEventCalendar : public MenuFixture {
protected:
    CommunityEventCalendar() {
        Clock::SetZone("UTC");
        At(kNoon);
        player.SetLevel(GameData::Find<LevelDescription>(kLevelEight));
        // The manager's board is a building, so the grid and the layout and building managers
        // stand ready before a test first calls Manager().
        SceneObject* ground = SceneObject::Create("Ground");
        ground->Add<GameGrid>();
        ground->Add<LayoutManager>();
        ground->Add<BuildingManager>();
    }
    // The clock is reached through static calls, so a frozen moment or a changed zone would
    // otherwise carry over into the next test of the same process.
    ~CommunityEventCalendar() override { Clock::Reset(); }

    // The clock moves first, so that whatever DateTimeManager works out after Invalidate() rests
    // on the new moment. Nothing in the scene reacts until the test calls Run().
    static void At(DateTime moment) {
        Clock::Freeze(moment);
        DateTimeManager::Instance()->Invalidate();
    }

    /// A manager that reads the events as they are now, and has put up its board.
    CommunityEventManager& Manager(const std::string& events) {
        // The events are loaded before the manager is made. A test with several cases calls this
        // again for each row, which replaces the manager but leaves the player's items and the
        // journal as they were.
        GameData::Load(events);
        if (manager) {
            // The board has a scene object of its own and is reached through the manager, so it
            // goes first. Run() then lets both removals take effect before a new manager puts up
            // its own board.
            Destroy(manager->communityEventBuilding->GetBuilding()->Object());
            Destroy(manager);
            Run();
        }
        manager = SceneObject::Create("Community")->Add<CommunityEventManager>();
        // The service is set before the first Run(), so the manager has it by the time it starts
        // to work.
        manager->SetService(service);
        Run();
        return *manager;
    }

    /// The player's part in an event, started now and given these points.
    CommunityEventItem& Joined(int eventId, int points) {
        // The item is made straight from the description, without a manager, so a test can let the
        // event expire before any manager sees it.
        const auto item =
            As<CommunityEventItem>(GameData::Find<CommunityEventDescription>(eventId)->CreateCommunityEventItem());
        item->StartCommunityEvent(player, NowUtc());
        item->SetPoints(points);
        // Drops whatever joining wrote to the journal, so that the test's later checks see only
        // what follows.
        journal.TakeMethods();
        return *item;
    }

    Building& Board() const { return *manager->communityEventBuilding->GetBuilding(); }
    // A board without content yields an empty name instead of a null access.
    std::string Look() const { return Board().Content() ? Board().Content()->Name() : ""; }

    // The result tells whether a handler on the board's content took the tap. Run() comes before
    // the return, so a menu opened by the tap is already up when the caller asks for TopMenu().
    bool TapTheBoard() const {
        OnClickResult result;
        Board().Content()->Send("OnClickThrough", &result);
        Run();
        return result.processed;
    }

    // The queue is optional on purpose: without it an event that is over keeps waiting with its
    // rewards, and with it the end menu can open. Each test picks the state it needs.
    static GameActionQueue& AddQueue() { return *SceneObject::Create("Actions")->Add<GameActionQueue>(); }

    CommunityEventManager* manager = nullptr;
    // One service serves every manager of a test, so its count of requests and its prepared answer
    // carry over when Manager() is called again.
    Ptr<ScriptedCommunityService> service = Make<ScriptedCommunityService>();
};

TEST_F(CommunityEventCalendar, OfEventsThatMatchTheFirstIsActiveNextAndPrevious) {
    // The windows around Monday noon: Sunday 12:00 to 18:00, today 10:00 to 14:00, Wednesday 12:00
    // to 18:00, this morning 06:00 to 08:00 and Tuesday 12:00 to 18:00.
    const std::string sunday = Window(kNoon.AddDays(-1), kNoon.AddDays(-1).AddHours(6));
    const std::string today = Window(kNoon.AddHours(-2), kNoon.AddHours(2));
    const std::string wednesday = Window(kNoon.AddDays(2), kNoon.AddDays(2).AddHours(6));
    const std::string thisMorning = Window(kNoon.AddHours(-6), kNoon.AddHours(-4));
    const std::string tomorrow = Window(kNoon.AddDays(1), kNoon.AddDays(1).AddHours(6));
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        int active;
        int next;
        int previous;
    };
    // Ties go to the event listed first. Otherwise the next event is the one that starts soonest,
    // and the previous one the one that started last: this morning beats Sunday, and Tuesday beats
    // Wednesday. A window still running does not count as previous, so in the third row the first
    // event's Sunday wins over the second event's today.
    const Case cases[] = {
        {"equal windows", sunday + today + wednesday, sunday + today + wednesday, kFirst, kFirst, kFirst},
        {"the second both starts sooner and started later", sunday + today + wednesday, thisMorning + today + tomorrow,
         kFirst, kSecond, kSecond},
        {"only the second is active", sunday, today + wednesday, kSecond, kSecond, kFirst},
        {"nothing runs and nothing is ahead", sunday, thisMorning, 0, 0, kSecond},
    };
    // Turns a missing event into 0, which is how the table writes that there is none.
    const auto id = [](const CommunityEventDescription* event) { return event ? event->id : 0; };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const CommunityEventManager& events = Manager(Event(kFirst, row.first) + Event(kSecond, row.second));
        EXPECT_EQ(id(events.GetActiveCommunityEventDescription()), row.active);
        EXPECT_EQ(events.IsActive(), row.active != 0);
        EXPECT_EQ(id(events.GetNextActiveCommunityEvent()), row.next);
        EXPECT_EQ(id(events.GetPrevActiveCommunityEvent()), row.previous);
        // The countdown is an optional that holds a value exactly when there is a next event.
        EXPECT_EQ(events.GetTimeUntilNextCommunityEvent().has_value(), row.next != 0);
    }
}

TEST_F(CommunityEventCalendar, AnEventStartsItselfWithMoreThanFiveMinutesLeftAndIsComingSoonFromTwoDaysAhead) {
    const DateTime end = kNoon.AddHours(2);
    const DateTime nextStart = end.AddDays(2);
    const CommunityEventManager& events =
        Manager(Event(kFirst, Window(kNoon.AddHours(-2), end) + Window(nextStart, nextStart.AddHours(6))));
    // The limit of five minutes is exclusive: with 301 seconds left the event starts by itself,
    // with 300 it does not, though the player may still start it.
    At(end.AddSeconds(-301));
    EXPECT_TRUE(events.ShouldAutoStartCommunityEvent());
    At(end.AddSeconds(-300));
    EXPECT_TRUE(events.CanStartCommunityEvent());
    EXPECT_FALSE(events.ShouldAutoStartCommunityEvent());

    // The next start lies exactly two days after this end. One second before the end the distance
    // is two days and a second, which is too far; at the end it is two days, which counts as soon.
    At(end.AddSeconds(-1));
    EXPECT_FALSE(events.IsNextCommunityEventComingSoon()) << "two days and a second ahead";
    At(end);
    EXPECT_TRUE(events.IsNextCommunityEventComingSoon());
    EXPECT_EQ(CommunityEventManager::GetComingSoonTimeFromActiveTime(nextStart), end);

    // Back inside the window, so the level is the only thing left that can forbid the start.
    At(kNoon);
    player.SetLevel(GameData::Find<LevelDescription>(kLevelFour));
    EXPECT_FALSE(events.IsUnlocked());
    EXPECT_FALSE(events.CanStartCommunityEvent());
}

TEST_F(CommunityEventCalendar, AnExpiredEventOpensTheEndMenuUnlessThePlayerNeverEarnedAPoint) {
    struct Case {
        int badgePoints;
        int points;
        bool endMenu;
        /// What closes the card: the town reached no reward, and so there is nothing to collect.
        const char* close = "CommunityEventEndMenu/Fail/Ok";
    };
    // The end menu comes through the action queue, so the queue has to exist before the manager
    // finds the expired event.
    AddQueue();
    // Only the first row skips the menu: no points, and a badge that still asks for 50. With a
    // badge of 0 even a player without points has reached it, and 10 points are enough although
    // they fall short of 50.
    for (const Case row : {Case{50, 0, false}, Case{0, 0, true}, Case{50, 10, true}}) {
        SCOPED_TRACE(fmt::format("badge {}, points {}", row.badgePoints, row.points));
        At(kNoon);
        GameData::Load(Event(kFirst, Window(kNoon.AddHours(-2), kNoon.AddHours(2)), row.badgePoints));
        Joined(kFirst, row.points);
        At(kNoon.AddHours(3));
        // The group brings no event of its own. The manager is made an hour after the window
        // closed, so it meets the player's item when the event is already over.
        Manager("<group/>");
        EXPECT_EQ(IsShown("CommunityEventEndMenu"), row.endMenu);
        EXPECT_EQ(player.FindItemWithType<CommunityEventItem>() != nullptr, row.endMenu);
        if (row.endMenu) {
            // While the menu is open the item stays with the player and nothing has been claimed.
            // Closing the card sends the claim.
            EXPECT_THAT(journal.TakeMethods(), IsEmpty());
            Tap(row.close);
            Run(1);
        }
        // Both ways end alike: one claim is sent and no active item remains, whether or not the
        // menu was shown.
        EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimCommunityEventGlobalRewards"));
        EXPECT_EQ(manager->activeCommunityEventItem, nullptr);
    }
}

TEST_F(CommunityEventCalendar, ARunningEventQueuesItsEndWhenTheWindowCloses) {
    AddQueue();
    CommunityEventManager& events = Manager(Event(kFirst, Window(kNoon.AddHours(-2), kNoon.AddHours(2))));
    events.StartCommunityEvent();
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartCommunityEvent"));
    // With a badge of 50, the 10 points are what entitles the player to an end menu; with none the
    // event would end without one.
    events.activeCommunityEventItem->SetPoints(10);
    // One second past the end. This manager was there while the event ran, so it has to notice the
    // closing itself, unlike one made afterwards.
    At(kNoon.AddHours(2).AddSeconds(1));
    Run(1);
    EXPECT_TRUE(IsShown("CommunityEventEndMenu"));
    EXPECT_TRUE(events.CanStopActiveCommunityEvent());
}

TEST_F(CommunityEventCalendar, TheScoresCacheHoldsOneEventAndAFailedAnswerChangesNothing) {
    const DateTime yesterday = kNoon.AddDays(-1);
    CommunityEventManager& events = Manager(Event(kFirst, Window(kNoon.AddHours(-2), kNoon.AddHours(2))) +
                                            Event(kSecond, Window(yesterday, yesterday.AddHours(6))));
    events.StartCommunityEvent();
    const CommunityEventDescription* running = events.GetActiveCommunityEventDescription();
    const DateTime start = events.activeCommunityEventItem->StartTime();
    // An empty cache always asks for a refresh, and reading it gives null instead of starting a
    // request.
    EXPECT_TRUE(events.ShouldRefreshCommunityEventScores(running, start));
    EXPECT_EQ(events.GetCachedActiveCommunityEventScores(), nullptr);

    service->answer->globalScore = 4200;
    // The scripted service answers within the call, so the cache is filled here without a Run().
    events.GetActiveCommunityEventScores();
    ASSERT_NE(events.GetCachedActiveCommunityEventScores(), nullptr);
    EXPECT_EQ(events.GetCachedCommunityEventScores(running, start)->node->globalScore, 4200);
    // An entry belongs to an event and a start time together, so the same event a week earlier is
    // not a match.
    EXPECT_FALSE(events.IsCachedCommunityEventScores(running, start.AddDays(-7)));
    // Scores count as fresh for less than 300 seconds after they were stored at noon: at 299 they
    // are kept, at 300 they are due again.
    At(kNoon.AddSeconds(299));
    EXPECT_FALSE(events.ShouldRefreshCommunityEventScores(running, start));
    At(kNoon.AddSeconds(300));
    EXPECT_TRUE(events.ShouldRefreshCommunityEventScores(running, start));

    service->answer = Make<CommunityEventScoresResponseNode>();
    // A failed answer leaves both the old node and its time alone. The clock shows 12:05 by now,
    // yet lastUpdatedTime is still noon, so the scores remain due for another try.
    service->answer->error = Make<ServerErrorNode>();
    events.GetActiveCommunityEventScores();
    const CommunityEventScores* kept = events.GetCachedActiveCommunityEventScores();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->node->globalScore, 4200);
    EXPECT_EQ(kept->lastUpdatedTime, kNoon);

    // The previous event's scores take the place of the running one's.
    service->answer = Make<CommunityEventScoresResponseNode>();
    CommunityEventDescription* previous = events.GetPrevActiveCommunityEvent();
    ASSERT_EQ(previous->id, kSecond);
    events.GetCommunityEventScores(previous, *events.GetPreviousCommunityEventStartTime());
    EXPECT_TRUE(events.IsCachedCommunityEventScores(previous, yesterday));
    // There is room for one entry, so storing the previous event's scores drops the running
    // event's, and these have to be asked for again.
    EXPECT_EQ(events.GetCachedActiveCommunityEventScores(), nullptr);
    EXPECT_TRUE(events.ShouldRefreshCommunityEventScores(running, start));
}

TEST_F(CommunityEventCalendar, AnAnswerThatCannotBeUsedIsAFailureAndImpossibleEntriesAreLeftOut) {
    struct Case {
        const char* text;
        bool failed;
        std::int64_t globalScore;
        std::size_t entries;
    };
    // Text that is empty, is not JSON, lacks the scores or carries an error fails as a whole. A
    // negative total is raised to 0, and a negative entry is left out while its neighbour stays.
    // The points in the last row exceed 2147483647, the largest 32-bit value, and this fails the
    // whole answer, so even its valid total of 900 is not passed on.
    const Case cases[] = {
        {"", true, 0, 0},
        {"the larder is shut", true, 0, 0},
        {"{}", true, 0, 0},
        {R"({"error":{"errorCode":5}})", true, 0, 0},
        {R"({"globalScore":-40,"scores":[]})", false, 0, 0},
        {R"({"globalScore":900,"scores":[{"userId":"a","communityEventPoints":30},
                                          {"userId":"b","communityEventPoints":-2}]})",
         false, 900, 1},
        {R"({"globalScore":900,"scores":[{"userId":"a","communityEventPoints":99999999999}]})", true, 0, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        // A failure is told by the node's error, not by a null answer, so the fields below can be
        // read for every row.
        const Ptr<CommunityEventScoresResponseNode> answer = CommunityEventService::ReadScores(row.text, nullptr);
        EXPECT_EQ(answer->error != nullptr, row.failed);
        EXPECT_EQ(answer->globalScore, row.globalScore);
        EXPECT_EQ(answer->scores.size(), row.entries);
    }
}

TEST_F(CommunityEventCalendar, TheBoardsLookFollowsTheCalendarWhileThePlayersRewardsWait) {
    const DateTime end = kNoon.AddHours(2);
    const DateTime nextStart = kNoon.AddDays(3);
    Manager(Event(kFirst, Window(kNoon.AddHours(-2), end) + Window(nextStart, nextStart.AddHours(6))));
    manager->StartCommunityEvent();
    // Points make the rewards worth waiting for, which keeps the event's item alive after the
    // window closes.
    manager->activeCommunityEventItem->SetPoints(10);
    Run();
    ASSERT_TRUE(Board().Object()->IsActiveInScene());
    EXPECT_EQ(Look(), kActiveLook);

    // With no game-action queue the end waits, and the board stays for the rewards.
    At(end.AddSeconds(1));
    Run();
    EXPECT_EQ(Look(), kPlainLook);
    // The next start is Thursday noon, so the board changes to its prepare look two days before,
    // on Tuesday at noon. From 14:00 on Monday until then it looks plain.
    At(CommunityEventManager::GetComingSoonTimeFromActiveTime(nextStart));
    Run();
    EXPECT_EQ(Look(), kPrepareLook);
    At(nextStart);
    Run();
    EXPECT_EQ(Look(), kActiveLook);
}

TEST_F(CommunityEventCalendar, ALockedBoardOpensItsMenuAndTheLevelThatUnlocksItQueuesTheStart) {
    player.SetLevel(GameData::Find<LevelDescription>(kLevelFour));
    Manager(Event(kFirst, Window(kNoon.AddHours(-2), kNoon.AddHours(2))));
    EXPECT_EQ(Look(), kLockedLook);
    EXPECT_TRUE(TapTheBoard());
    EXPECT_EQ(TopMenu(), "CommunityEventLockedMenu");
    PressBack();

    // The queue is added only now, so the start found in it can only come from the level change
    // below.
    const GameActionQueue& queue = AddQueue();
    // No Run() follows: the board's look and the queued start both change within the call that
    // sets the level.
    player.SetLevel(GameData::Find<LevelDescription>(kLevelEight));
    EXPECT_EQ(Look(), kActiveLook);
    EXPECT_TRUE(queue.HasActionTypeInQueue<StartCommunityEventGameActionDescription>());
}

TEST_F(CommunityEventCalendar, ATapOpensWhatFitsTheMoment) {
    const DateTime end = kNoon.AddHours(2);
    struct Case {
        const char* what;
        DateTime nextStart;
        DateTime tapAt;
        bool joined;
        const char* menu;
    };
    // With 300 seconds left the event no longer starts by itself, so in the first row the menu has
    // to do it. The other rows are tapped at 15:00 on Monday: a start on the 16th is more than two
    // days off, while one on Tuesday at 14:00 is 23 hours away and counts as soon.
    const Case cases[] = {
        {"a running event with five minutes left, which the menu starts", kNoon.AddDays(7), end.AddSeconds(-300), false,
         "CommunityEventActiveMenu"},
        {"uncollected rewards, the next event days away", kNoon.AddDays(7), end.AddHours(1), true,
         "CommunityEventPrevEventMenu"},
        {"uncollected rewards, the next event coming soon", end.AddDays(1), end.AddHours(1), true,
         "CommunityEventUpcomingMenu"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        At(kNoon);
        // The item of the row before would otherwise be taken up by the new manager.
        player.RemoveAllItemsWithType<CommunityEventItem>();
        Manager(Event(kFirst, Window(kNoon.AddHours(-2), end) + Window(row.nextStart, row.nextStart.AddHours(6))));
        if (row.joined) {
            manager->StartCommunityEvent();
            manager->activeCommunityEventItem->SetPoints(10);
        }
        At(row.tapAt);
        Run();
        // Clears the start made by the test itself, so the check after the tap sees only what the
        // menu sent.
        journal.TakeMethods();
        EXPECT_TRUE(TapTheBoard());
        EXPECT_EQ(TopMenu(), row.menu);
        // The comparison goes through string_view because comparing two plain character pointers
        // would compare addresses, not text.
        if (std::string_view(row.menu) == "CommunityEventPrevEventMenu") {
            Run();
            EXPECT_EQ(TextOf("CommunityEventPrevEventMenu/Content/Next/Label"),
                      "The next larder opens on Monday, June 16 at 12:00")
                << "the last results say when the next larder opens";
        }
        if (!row.joined) {
            EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartCommunityEvent"));
        }
        PressBack();
    }
}

TEST_F(CommunityEventCalendar, TheUpcomingMenuCountsDownFromTwoDaysAheadAndClosesAtTheStart) {
    const DateTime nextStart = kNoon.AddDays(2);
    Manager(Event(kFirst, Window(nextStart, nextStart.AddHours(6))));
    // Two days and one second before the start the menu stays vague. At exactly two days it begins
    // to count, with 2d 0h 0m.
    At(kNoon.AddSeconds(-1));
    CommunityEventUpcomingMenu::Create();
    Run();
    EXPECT_THAT(TextOf("CommunityEventUpcomingMenu/Coming/Details/Countdown"), testing::HasSubstr("in a few days"));
    EXPECT_EQ(TextOf("CommunityEventUpcomingMenu/TitleBar/Title"), "Town Larder") << "it names what comes";
    EXPECT_EQ(TextOf("CommunityEventUpcomingMenu/Coming/Details/When"), "Opens on Wednesday, June 11 at 12:00");
    At(kNoon);
    Run();
    EXPECT_THAT(TextOf("CommunityEventUpcomingMenu/Coming/Details/Countdown"), testing::HasSubstr("again in 2d 0h 0m"));
    // The menu closes by itself when the start arrives; nothing is tapped.
    At(nextStart);
    Run(1);
    EXPECT_FALSE(IsShown("CommunityEventUpcomingMenu"));
}

TEST_F(CommunityEventCalendar, TheActiveMenuLocksAnOrderAboveThePlayerAndShowsFreshScoresWithoutAsking) {
    // The first order names no minimum level and is open to anyone, while the second asks for
    // level 10 and the player has 8.
    constexpr const char* kOrders = R"(<communityEvent id="730100" name="CommunityEventTownLarder" badgePoints="50">
      <times>{}</times>
      <orders>
        <order id="730111"><ingredient id="730121" ingredientId="41001" points="2"/></order>
        <order id="730112" minLevel="10"><ingredient id="730123" ingredientId="41101" points="2"/></order>
      </orders>
      <personalLevels><level id="730131" level="1" points="50"/><level id="730132" level="2" points="90"/></personalLevels>
    </communityEvent>)";
    CommunityEventManager& events =
        Manager(fmt::format(fmt::runtime(kOrders), Window(kNoon.AddHours(-2), kNoon.AddHours(2))));
    events.StartCommunityEvent();
    // With 60 points the player is past the badge of 50, so the menu may show the town's scores.
    events.activeCommunityEventItem->SetPoints(60);
    // Fills the cache before the menu opens. The clock stands still, so the entry is still fresh
    // and the count of requests must stay at 1.
    events.GetActiveCommunityEventScores();
    ASSERT_EQ(service->asked, 1);

    CommunityEventActiveMenu::Create();
    Run();
    EXPECT_TRUE(IsShown("CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute")) << "no level asked";
    EXPECT_EQ(TextOf("CommunityEventActiveMenu/Orders/001/Content/Locked/Label"), "Reach level 10");
    EXPECT_FALSE(IsShown("CommunityEventActiveMenu/Orders/001/Content/Unlocked"));
    EXPECT_TRUE(IsShown("CommunityEventActiveMenu/Community/Content"));
    EXPECT_EQ(service->asked, 1) << "the cached scores are fresh";
}

}  // namespace
