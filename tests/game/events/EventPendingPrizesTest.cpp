/*
 * Checks how a finished event's pending prize is settled: when to ask for the final standings,
 * what to make of the answer and which box to open. JudgeSnapshot turns an answer into a verdict,
 * and a table of cases covers its branches. The waiting tests work on plain seconds and dates,
 * without a running event. The last test goes through the bingo prize menu, where the player's
 * rank in the snapshot picks the box.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "game/events/EventPendingPrizes.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "tests/support/MenuFixture.h"

namespace {

// The cases use 49 and 50 points, so the bound itself is shown to qualify.
constexpr int kThreshold = 50;

// One answer and its expected verdict. An empty errorCode means no error, empty playerPoints means
// the player is not listed, and an empty threshold stands for an event that is no longer in the
// game data.
struct SnapshotCase {
    const char* what;
    std::optional<int> errorCode;
    bool withScores;
    std::optional<int> playerPoints;
    std::optional<int> threshold;
    SnapshotVerdict verdict;
};

class EventPendingPrizeVerdicts : public testing::TestWithParam<SnapshotCase> {};

TEST_P(EventPendingPrizeVerdicts, JudgeTheFinalStandings) {
    const SnapshotCase& given = GetParam();
    EventGroupResponseNode snapshot;
    if (given.errorCode) {
        snapshot.error = Make<ServerErrorNode>();
        snapshot.error->errorCode = *given.errorCode;
    }
    // A neighbour with 900 points makes the list non-empty without the player, which sets a
    // missing player apart from an empty answer.
    if (given.withScores) {
        snapshot.scores = {};
        auto other = Make<LeaderboardScoreNode>();
        other->userId = "neighbour";
        other->points = 900;
        snapshot.scores.push_back(other);
    }
    if (given.playerPoints) {
        auto mine = Make<LeaderboardScoreNode>();
        mine->userId = "me";
        mine->points = *given.playerPoints;
        snapshot.scores.push_back(mine);
    }
    EXPECT_EQ(EventPendingPrizes::JudgeSnapshot(snapshot, "me", given.threshold, "the test event"), given.verdict)
        << given.what;
}

// The first case holds a qualifying score of 80 and must still ask again, so the error is judged
// before the scores. An empty list is kept for the next start, whereas a list without the player
// drops the prize. Without a threshold even 80 points drop it.
INSTANTIATE_TEST_SUITE_P(
    Answers, EventPendingPrizeVerdicts,
    testing::Values(
        SnapshotCase{"not frozen yet", ServerErrorCodes::SNAPSHOT_NOT_READY, true, 80, kThreshold,
                     SnapshotVerdict::AskAgain},
        SnapshotCase{"no group", ServerErrorCodes::GROUP_NOT_FOUND, false, std::nullopt, kThreshold,
                     SnapshotVerdict::Drop},
        SnapshotCase{"another error", 500, false, std::nullopt, kThreshold, SnapshotVerdict::KeepForNextStart},
        SnapshotCase{"an empty or unreadable answer", std::nullopt, false, std::nullopt, kThreshold,
                     SnapshotVerdict::KeepForNextStart},
        SnapshotCase{"scores without the player", std::nullopt, true, std::nullopt, kThreshold, SnapshotVerdict::Drop},
        SnapshotCase{"below the threshold", std::nullopt, true, kThreshold - 1, kThreshold, SnapshotVerdict::Drop},
        SnapshotCase{"at the threshold", std::nullopt, true, kThreshold, kThreshold, SnapshotVerdict::Qualified},
        SnapshotCase{"an event gone from the game data", std::nullopt, true, 80, std::nullopt, SnapshotVerdict::Drop}));

TEST(EventPendingPrizesWait, TheFirstAskWaitsAPollAfterTheEndAndUpToAMinuteMore) {
    // Not being the first ask, this one waits the whole poll of 450 seconds, although 1000 have
    // passed since the end.
    EXPECT_EQ(EventPendingPrizes::SecondsUntilSnapshot(450, 1000, false), 450);
    // The extra wait varies between calls, so the range is tried 20 times. With 100 of 450 seconds
    // gone, 350 remain, and up to 60 more give 410 at most.
    for (int i = 0; i < 20; ++i) {
        const double wait = EventPendingPrizes::SecondsUntilSnapshot(450, 100, true);
        EXPECT_GE(wait, 350);
        EXPECT_LE(wait, 410);
    }
}

TEST(EventPendingPrizesWait, APrizeWithoutAnEndCountsAsJustEnded) {
    // Without a description there is no end to compute, and the next line shows that a missing end
    // counts as 0 seconds ago.
    EXPECT_EQ(EventPendingPrizes::EndOfRun(nullptr, DateTime(2026, 3, 2)), std::nullopt);
    EXPECT_EQ(EventPendingPrizes::SecondsSinceEnd(std::nullopt, DateTime(2026, 3, 9)), 0);
    // Seven and a half minutes make 450 seconds. An end still to come gives a negative number,
    // here -60 for one minute ahead.
    EXPECT_EQ(EventPendingPrizes::SecondsSinceEnd(DateTime(2026, 3, 9, 12), DateTime(2026, 3, 9, 12, 7, 30)), 450);
    EXPECT_EQ(EventPendingPrizes::SecondsSinceEnd(DateTime(2026, 3, 9, 12), DateTime(2026, 3, 9, 11, 59)), -60);
}

}  // namespace

namespace {

/// The prize box of a finished fair, as its rank opens it.
class EventPrizeBoxes : public MenuFixture {};

TEST_F(EventPrizeBoxes, EachRankOpensItsOwnBoxAndTheLastServesTheRanksBeyondAndAPlayerMissing) {
    // Holds the scores above the player's 500, whether the player is in the list, and the box that
    // must show.
    struct Case {
        std::vector<int> pointsAbove;
        bool listed;
        const char* box;
    };
    const char* boxes[] = {"Gold", "Silver", "Bronze", "Box"};
    // No one above gives rank 1 and Gold. Two neighbours tied at 900 share rank 1, so the player
    // is second and gets Silver, not Bronze. Four different scores above give rank 5, which falls
    // to the last box, as does a player who is not listed.
    for (const Case& given : {Case{{}, true, "Gold"}, Case{{900, 900}, true, "Silver"},
                              Case{{900, 800, 700, 600}, true, "Box"}, Case{{900}, false, "Box"}}) {
        auto prize = As<BingoEventPendingPrizeItem>(
            GameData::Find<BingoEventPendingPrizeItemDescription>(ZarvoConstants::BINGO_EVENT_PENDING_PRIZE_ID)
                ->CreateItem());
        auto snapshot = Make<BingoGroupResponseNode>();
        snapshot->scores = {};
        for (std::size_t i = 0; i < given.pointsAbove.size(); ++i) {
            auto other = Make<LeaderboardScoreNode>();
            other->userId = "neighbour" + std::to_string(i);
            other->points = given.pointsAbove[i];
            snapshot->scores.push_back(other);
        }
        if (given.listed) {
            auto mine = Make<LeaderboardScoreNode>();
            mine->userId = player.userId;
            mine->points = 500;
            snapshot->scores.push_back(mine);
        }
        BingoEventLeaderboardPrizeMenu* menu = BingoEventLeaderboardPrizeMenu::Create(prize, snapshot);
        Run();
        for (const char* box : boxes) {
            // Compares all four boxes, so a second box showing beside the right one fails too.
            EXPECT_EQ(IsShown(std::string("BingoEventLeaderboardPrizeMenu/") + box), std::string_view(box) == given.box)
                << box << " with " << given.pointsAbove.size() << " above";
        }
        // Closes the menu and lets the closing run, so the next round's lookup by path does not
        // meet this one.
        menu->GetMenuBase()->Deactivate();
        Run();
    }
}

}  // namespace
