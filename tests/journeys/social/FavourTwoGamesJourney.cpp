/*
 * Follows a favour between two players, Ada and Ben, who take turns in the game against the same
 * server. One test has Ada ask for the favour in her own game, then has Ben collect the help
 * points and checks that they are paid once. The other places the help message on the server while
 * Ben's game is open and checks when his game fetches it. FlushJournal comes before a change of
 * player wherever the next one depends on what was just done.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "backend/store/Player.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/help/HelpExpItem.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/workstation/SocialCollectibleManager.h"
#include "game/social/workstation/SocialWorkstationItem.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/TwoGames.h"

using testing::IsEmpty;

namespace {

// The place in the friend bar where the freshly bookmarked friend stands.
constexpr const char* kBookmarked = "FriendVisitMenu/Bar/List/View/Grid/003";

class FavourTwoGamesJourney : public TwoGames {
protected:
    /// The help messages that the player's own game holds, from that helper.
    int HelpFrom(const std::string& helperId) {
        // Counts what the running game holds, not what the server stores, so a change on the
        // server shows here only after the game has fetched it.
        const auto messages = Player().GetMessages<SocialProductHelpMessageNode>();
        return static_cast<int>(std::ranges::count_if(
            messages, [&](const SocialProductHelpMessageNode* message) { return message->helperId == helperId; }));
    }

    // Brings the mailbox into view so that it can be tapped or photographed. The mailbox must
    // already stand in the town, as its instance is used unchecked.
    void CentreOnTheMailbox() {
        const Vec3 mailbox = MailboxBuildingLocal::instance()->Object()->Position();
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(mailbox.x, mailbox.z, {}, {}, {}, 0);
        Game().Wait(0.3);
    }

    void TapTheMailbox() {
        CentreOnTheMailbox();
        Game().Tap("Mailbox");
    }
};

}  // namespace

// Ben plays first so that he exists on the server, with a friend code that Ada can bookmark him
// by.
TEST_F(FavourTwoGamesJourney, AFavourThatAdaAsksOfBenEarnsHimHelpPointsOnce) {
    PlayAs(kBen, {.level = 5});
    FlushJournal();

    PlayAs(kAda, {.level = 5, .coins = 1000, .items = {{41001, 10}, {41002, 10}}});
    BookmarkByCode(kBen);
    Game().Tap(std::string(kBookmarked) + "/AvailableHelperEntry");
    Game().WaitFor("SelectedHelperEntry");
    Game().Tap("SelectedHelperEntry/Produce");
    Game().Wait(2);
    auto* workstation = SocialCollectibleManager::Instance()->socialWorkstationItem();
    // Stops the test early if the favour was never queued in Ada's game, as nothing could then
    // reach Ben.
    ASSERT_NE(workstation->GetSocialProductQueued(UserId(kBen), NowUtc()), nullptr);
    FlushJournal();

    PlayAs(kBen);
    ASSERT_EQ(HelpFrom(UserId(kAda)), 1) << "Ada's favour reached Ben as help";
    // The instance is tested before its indicator, because the mailbox may not exist yet while the
    // town is loading.
    Game().WaitUntil(
        [] {
            return MailboxBuildingLocal::instance() &&
                   MailboxBuildingLocal::instance()->HelpPointsIndicator() != nullptr;
        },
        "the help points over Ben's mailbox");
    const int points = Player().FindItemWithType<HelpExpItem>()->points;
    TapTheMailbox();
    Game().WaitFor("SocialCollectibleHelpExpMenu");
    Game().Tap("SocialCollectibleHelpExpMenu/Collect");
    Game().WaitUntilGone("SocialCollectibleHelpExpMenu", 2);
    Game().Wait(3);
    const int claimed = Player().FindItemWithType<HelpExpItem>()->points;
    EXPECT_GT(claimed, points);
    FlushJournal();

    // Switching to Ada and back makes Ben's game load from the server again. Help that was only
    // removed locally would reappear here, and points paid twice would exceed the claimed number.
    PlayAs(kAda);
    PlayAs(kBen);
    EXPECT_EQ(HelpFrom(UserId(kAda)), 0) << "the claimed help is gone from the server";
    EXPECT_EQ(Player().FindItemWithType<HelpExpItem>()->points, claimed) << "and is paid once";
}

TEST_F(FavourTwoGamesJourney, AFavourThatAdaAsksWhileBenWatchesReachesHisMailboxWithoutATapOfHis) {
    PlayAs(kAda, {.level = 5});
    FlushJournal();
    PlayAs(kBen, {.level = 5});
    FlushJournal();
    Game().Wait(2);
    ASSERT_EQ(HelpFrom(UserId(kAda)), 0);
    CentreOnTheMailbox();
    KeepShot("favour-while-watching-before");

    // Ben puts his phone down on the table, his town open, while Ada's game asks him for a favour: the server keeps
    // her help for him as the answer to her batch leaves it.
    WithStore([&](Backend::Store& store) {
        Backend::Player::Find(store, UserId(kBen))
            ->AddMessage(JsonValue::Object({{"_t", "SocialProductHelpMessageNode"}, {"helperId", UserId(kAda)}}));
    });
    const double poll = ServerSettings().pollFriendsInfoDuration;

    // Ten minutes in his pocket count for nothing: the game asks only once he has watched his town for the period.
    Game().Pause();
    // Skips 600 seconds while paused, to show that background time does not count towards the
    // polling period.
    Game().Skip(600);
    Game().Resume();
    // With a period of 60 seconds, nothing may arrive in the first 30 after resuming; the help
    // must then come within another 35, the remaining half plus 5 of margin.
    Game().Wait(poll / 2);
    EXPECT_EQ(HelpFrom(UserId(kAda)), 0) << "time in the background is no time of quiet";
    Game().WaitUntil([&] { return HelpFrom(UserId(kAda)) == 1; }, "Ada's favour in Ben's game", poll / 2 + 5);
    Game().WaitUntil(
        [] {
            return MailboxBuildingLocal::instance() &&
                   MailboxBuildingLocal::instance()->HelpPointsIndicator() != nullptr;
        },
        "the help points over Ben's mailbox", 5);
    Game().Wait(1);
    KeepShot("favour-while-watching-after");
}
