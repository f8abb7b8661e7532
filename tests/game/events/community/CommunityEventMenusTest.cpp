/*
 * Follows the event's menus and progress bars from a running event to its end, with a frozen clock
 * and scripted score answers. The fixture starts the event for the player, and a test then sets
 * points on the active item, prepares the service's answer and creates a menu or bar directly.
 * Run() lets the interface catch up before texts, visibility, coins and journal are compared. The
 * answer has to be prepared before the menu that asks for it is created.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/events/community/CommunityEventDescriptions.h"
#include "game/events/community/CommunityEventItem.h"
#include "game/events/community/CommunityEventManager.h"
#include "game/events/community/menus/CommunityEventMenus.h"
#include "game/events/community/menus/CommunityEventResultMenus.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/widgets/LoadingBar.h"
#include "tests/game/events/community/ScriptedCommunityService.h"
#include "tests/support/MenuFixture.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A Monday noon, inside the weekly event.
const DateTime kDuringTheEvent(2025, 6, 9, 12, 0);

class CommunityEventMenus : public MenuFixture {
protected:
    CommunityEventMenus() {
        Clock::Freeze(kDuringTheEvent);
        DateTimeManager::Instance()->Invalidate();
        // The level is set before the manager exists, and Run() comes before the start, so the
        // manager has read the events when StartCommunityEvent() is called.
        player.SetLevel(GameData::Find<LevelDescription>(12008));
        manager = SceneObject::Create("Community")->Add<CommunityEventManager>();
        manager->SetService(service);
        Run();
        manager->StartCommunityEvent();
        // Removes the start from the journal, so the tests can compare the exact list of later
        // calls.
        journal.TakeMethods();
    }
    ~CommunityEventMenus() override { Clock::Reset(); }

    // Valid only while an event is active: once the rewards are collected the pointer is null.
    CommunityEventItem& Item() { return *manager->activeCommunityEventItem; }

    // Only moves the time, to Thursday noon. There is no Run() here, so the test itself decides
    // when the end menu is created.
    void ToTheEnd() {
        Clock::Freeze(kDuringTheEvent.AddDays(3));
        DateTimeManager::Instance()->Invalidate();
    }

    CommunityEventManager* manager = nullptr;
    Ptr<ScriptedCommunityService> service = Make<ScriptedCommunityService>();
};

TEST_F(CommunityEventMenus, TheEndShowsTheTownsRewardsWithTheBadgeAndCollectingPaysThemOnce) {
    Item().SetPoints(60);
    service->answer->globalScore = 9000;
    ToTheEnd();
    const int coins = player.Coins();
    CommunityEventEndMenu::Create();
    Run();
    // 9000 passes the first two global levels: 200 and 400 coins merged, and 50 experience.
    ASSERT_TRUE(IsShown("CommunityEventEndMenu/Success/Tray/Rewards/001"));
    // Rewards are numbered from 000, so 001 without 002 means exactly two: the coins merged into
    // one entry, and the experience.
    EXPECT_FALSE(IsShown("CommunityEventEndMenu/Success/Tray/Rewards/002"));
    Tap("CommunityEventEndMenu/Success/Collect");
    Run(1);
    // The sum is 200 + 400 from the global levels. The personal level that 60 points also reach
    // adds nothing to the coins here.
    EXPECT_EQ(player.Coins(), coins + 600);
    EXPECT_EQ(manager->activeCommunityEventItem, nullptr);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimCommunityEventGlobalRewards"));
    EXPECT_FALSE(IsShown("CommunityEventEndMenu"));
}

TEST_F(CommunityEventMenus, AFailedAnswerShowsTheFailureAndCollectingEndsTheEventWithoutRewards) {
    Item().SetPoints(60);
    // The event has to end even when the scores cannot be read: the claim is still sent, and the
    // coins stay the same.
    service->answer->error = Make<ServerErrorNode>();
    ToTheEnd();
    const int coins = player.Coins();
    CommunityEventEndMenu::Create();
    Run();
    EXPECT_TRUE(IsShown("CommunityEventEndMenu/Fail/Label"));
    EXPECT_FALSE(IsShown("CommunityEventEndMenu/Success"));
    EXPECT_FALSE(IsShown("CommunityEventEndMenu/Success/Collect")) << "nothing to collect";
    Tap("CommunityEventEndMenu/Fail/Ok");
    Run(1);
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ClaimCommunityEventGlobalRewards"));
}

TEST_F(CommunityEventMenus, ALevelsBoxShowsItsLootClimbsTheLevelAndCollectPaysIt) {
    // The first level takes 50 points, so 55 allow one climb and leave the 5 that are checked
    // below.
    Item().SetPoints(55);
    ASSERT_TRUE(Item().CanLevelUp());
    const int coins = player.Coins();
    CommunityEventRewardMenu::Create();
    Run(1);
    // Tapping the menu itself opens the box. The level rises at that moment, but the coins stay
    // pending until Collect is tapped, so a level gained and coins paid are separate steps.
    Tap("CommunityEventRewardMenu");
    Run(2);
    EXPECT_EQ(Item().Level(), 2);
    EXPECT_EQ(Item().Points(), 5);
    EXPECT_THAT(journal.TakeMethods(), Contains("LevelUpCommunityEvent"));
    ASSERT_EQ(player.GetPendingLootRewards().size(), 1u) << "the first level's 150 coins wait in the open box";
    Tap("CommunityEventRewardMenu/Collect");
    Run(2);
    EXPECT_EQ(player.Coins(), coins + 150);
    EXPECT_TRUE(player.GetPendingLootRewards().empty());
    EXPECT_FALSE(IsShown("CommunityEventRewardMenu"));
    // The search includes inactive objects, so a menu that was merely hidden would still be found.
    EXPECT_EQ(ui.Object()->GetInChildren<CommunityEventRewardMenu>(Inactive::Include), nullptr)
        << "a box once closed is gone";
}

TEST_F(CommunityEventMenus, WithOnePersonalLevelTheBarStillHasOneSegment) {
    // The window opens on Monday at 11:45 and lasts 46 hours, until Wednesday at 09:45, so the
    // frozen noon lies 15 minutes inside it.
    GameData::Load(R"(
      <communityEvent id="730100" name="CommunityEventTownLarder" badgePoints="10">
        <times><everyWeek weekDay="1" hour="11" minute="45" durationHours="46"/></times>
        <personalLevels><level id="730131" level="1" points="40"/></personalLevels>
      </communityEvent>)");
    // A manager that has not yet read the event descriptions.
    player.RemoveItem(manager->activeCommunityEventItem, 1);
    // The item was removed through the old manager, so that had to happen before the manager is
    // destroyed. Run() completes the removal before the new one is made.
    Destroy(manager);
    Run();
    manager = SceneObject::Create("OneLevelCommunity")->Add<CommunityEventManager>();
    manager->SetService(service);
    Run();
    manager->StartCommunityEvent();
    Item().SetPoints(20);
    SceneObject& bar = Build(R"(<object name="Bar" from="UI/Community/ProgressBar"/>)");
    Run();
    const LoadingBar* fill = bar.GetInChildren<LoadingBar>(Inactive::Include);
    ASSERT_NE(fill, nullptr);
    // A single level has no gap to a following one, and a division by zero gaps would give a value
    // that is not finite. Although 20 of 40 points are half the level, the expected fill is 0.
    EXPECT_TRUE(std::isfinite(fill->Progress()));
    EXPECT_EQ(fill->Progress(), 0) << "the only level is the last, which shows no progress of its own";
    EXPECT_TRUE(IsShown("BadgeMarkClaimed")) << "20 points are past the badge of 10";
    // The one segment is the bar's whole width of 400, and the badge of 10 points stands a quarter along it.
    EXPECT_FLOAT_EQ(Scenes::Find("BadgeMarkClaimed")->LocalPosition().x, 100);
}

// The default event's badge asks for 50 points, so 20 leave 30 to go.
TEST_F(CommunityEventMenus, BelowTheBadgeTheActiveMenuCountsThePointsAndAsksNoScores) {
    Item().SetPoints(20);
    CommunityEventActiveMenu::Create();
    Run();
    EXPECT_EQ(service->asked, 0);
    EXPECT_THAT(TextOf("CommunityEventActiveMenu/Community/Text/Label"), testing::HasSubstr("30 more points"));
    EXPECT_FALSE(IsShown("CommunityEventActiveMenu/Community/Loading"));
    EXPECT_TRUE(IsShown("CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute"));
    // Reaching the badge asks for the town's scores and shows them.
    Item().SetPoints(55);
    Run();
    // The menu was open all along: it notices the new points by itself and sends one request, not
    // one for each update.
    EXPECT_EQ(service->asked, 1);
    EXPECT_TRUE(IsShown("CommunityEventActiveMenu/Community/Content/Global"));
}

TEST_F(CommunityEventMenus, ThePlayersOwnRowCountsWhatHeHasGivenBeforeTheServerDoes) {
    player.userId = "me";
    const auto contributor = [](const char* userId, int points) {
        Ptr<FriendNode> score = Make<FriendNode>();
        score->userId = userId;
        score->communityEventPoints = points;
        return score;
    };
    // The answer was made before the player's last batch reached the server.
    service->answer->scores = {contributor("amara", 41), contributor("ingrid", 40), contributor("me", 37),
                               contributor("cyrus", 32)};
    // The points are past the badge, so the menu asks for the scores, and they exceed the 37 the
    // server knows of.
    Item().SetPoints(52);
    CommunityEventActiveMenu::Create();
    Run();
    // Reads the grid afresh at each call and marks the highlighted row, so that order, points and
    // ownership are compared together.
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (const char* row : {"000", "001", "002", "003"}) {
            const std::string path = std::string("CommunityEventActiveMenu/Community/Content/Scores/View/Grid/") + row;
            shown.push_back(TextOf(path + "/Points") + (IsShown(path + "/Highlight") ? " (own)" : ""));
        }
        return shown;
    };
    // The player's 37 is replaced by 52 and the rows are sorted again, which lifts him from third
    // place to first.
    EXPECT_THAT(rows(), ElementsAre("52 (own)", "41", "40", "32"));

    // Giving more while the scores are shown counts at once, from the answer kept.
    Item().SetPoints(60);
    Run();
    EXPECT_EQ(service->asked, 1);
    EXPECT_THAT(rows(), ElementsAre("60 (own)", "41", "40", "32"));
}

TEST_F(CommunityEventMenus, TheTownsBarClimbsTheGlobalLevelsWithTheCachedScore) {
    // Global levels at 2000, 8000, 20000 and 50000.
    SceneObject& bar = Build(R"(<object name="Bar" from="UI/Community/GlobalProgressBar"/>)");
    Run();
    const LoadingBar* fill = bar.GetInChildren<LoadingBar>(Inactive::Include);
    ASSERT_NE(fill, nullptr);
    const auto ticks = [&] {
        int count = 0;
        for (const CommunityEventRewardIcon* icon : bar.GetAllInChildren<CommunityEventRewardIcon>()) {
            // Looks at the tick's own active flag, whatever the state of its parents.
            count += icon->Object()->FindDescendant("Tick")->IsActiveSelf() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(fill->Progress(), 0) << "no scores yet: the first level, empty";
    EXPECT_EQ(ticks(), 0);
    EXPECT_THAT(TextOf("Bar/Text"), testing::HasSubstr("2000 more points"));

    struct Case {
        long long score;
        float progress;
        int ticks;
        const char* text;
    };
    // Each of the four levels fills a quarter of the bar. At 9000 two levels are passed and 1000
    // of the 12000 points between 8000 and 20000 are gained, so the fill is (0.083 + 2) / 4, about
    // 0.52, with 11000 points to go. At 50000 the last level is reached and the bar is full.
    for (const Case row :
         {Case{9000, (1000.0f / 12000 + 2) / 4, 2, "11000 more points"}, Case{50000, 1, 4, "every reward"}}) {
        SCOPED_TRACE(row.score);
        service->answer = Make<CommunityEventScoresResponseNode>();
        service->answer->globalScore = row.score;
        // The clock does not move between the rows, so the first scores are still fresh when the
        // second are fetched. This call asks the service regardless; whether a refresh is due is
        // for the caller to check.
        manager->GetActiveCommunityEventScores();
        Run(2);
        EXPECT_NEAR(fill->Progress(), row.progress, 1e-4);
        EXPECT_EQ(ticks(), row.ticks);
        EXPECT_THAT(TextOf("Bar/Text"), testing::HasSubstr(row.text));
    }
}

}  // namespace
