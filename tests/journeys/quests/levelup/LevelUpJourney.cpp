#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <set>
#include <string>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Checkpoint.h"
#include "backend/store/Player.h"
#include "game/server/requests/ServerAccess.h"

namespace {

constexpr int kGoal = 15;
/// Many times what a stretch takes, so that one that no longer gets anywhere ends.
constexpr int kMostRounds = 150;
constexpr int kRoundsBetweenRestarts = 5;

/// A busy player comes back after a while, and later in the game, when dishes and thoughts take longer, after a longer
/// one: from each level on, so many seconds.
constexpr std::pair<int, double> kAbsences[] = {{1, 90}, {5, 240}, {8, 600}, {11, 1200}, {13, 1800}};

/// His way to level 15, in stretches that each take a few minutes under the sanitizers and play beside one another:
/// the first from a new player's tutorial, each later one from the record that the journey kept at its first level.
constexpr Stretch kStretches[] = {{1, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, kGoal}};

}  // namespace

std::string NameOf(const testing::TestParamInfo<Stretch>& stretch) {
    const std::string end = stretch.param.to ? fmt::format("Level{:02}", stretch.param.to) : "TheEndOfTheStory";
    return fmt::format("FromLevel{:02}To{}", stretch.param.from, end);
}

int LevelUpJourney::PlayUntil(const std::function<bool()>& isThere, const std::function<void(int)>& play) {
    const int first = playedRounds;
    while (playedRounds - first < kMostRounds && !isThere()) {
        play(++playedRounds);
        if (playedRounds % kRoundsBetweenRestarts == 0) {
            ExpectEveryBatchAccepted();
            RestartIntoWorld();
        }
    }
    ExpectEveryBatchAccepted();
    return playedRounds - first;
}

void LevelUpJourney::PlayThrough(std::span<const Stretch> stretches, const std::function<void(int)>& play,
                                 const std::function<std::string(int)>& recordAt) {
    for (const Stretch& stretch : stretches | std::views::drop(1)) {
        PlayUntil([&] { return Player().LevelNumber() >= stretch.from; }, play);
        ASSERT_GE(Player().LevelNumber(), stretch.from) << game.DescribeScreen();
        KeepRecord(recordAt(stretch.from));
    }
}

void LevelUpJourney::ExpectEveryBatchAccepted() {
    FlushJournal();
    std::set<std::string> accepted;
    GetBackend().server.WithStore([&](Backend::Store& store) {
        for (const JsonValue& batch : Backend::Player::Find(store, ServerAccess::UserId())->Journal()) {
            accepted.insert(Backend::BatchDigest(batch));
        }
    });
    for (const Exchange& exchange : game.Wire("/ProcessValidationBatch")) {
        EXPECT_TRUE(accepted.contains(Backend::BatchDigest(exchange.RequestJson())))
            << exchange.ResponseJson().ToString();
    }
    EXPECT_TRUE(game.Wire("ProcessPaymentRequest").empty()) << "he bought cash";
}

void LevelUpJourney::Play(int round) {
    Settle();
    KeepTheFridge();
    // What is ready goes to the story first, before the orders take it.
    CollectReady();
    FollowQuests(round);
    // Thoughts are planted before the supplies and dishes take them, so that some are always growing.
    Think();
    BuyKitchens();
    TakeUpTasks();
    Build();
    Restock();
    Cook();
    Serve();
    const auto absence = std::ranges::find_if(kAbsences | std::views::reverse,
                                              [](const auto& from) { return Player().LevelNumber() >= from.first; });
    game.Skip(absence->second);
}

namespace {

class LevelUpStretch : public LevelUpJourney, public testing::WithParamInterface<Stretch> {};

TEST_P(LevelUpStretch, IsPlayedByTapsAndTimeAlone) {
    const auto [from, to] = GetParam();
    if (from == 1) {
        WaitForWorld();
        PlayTutorial();
    } else {
        StartFrom(RecordAt(from));
        ASSERT_GE(Player().LevelNumber(), from);
    }
    const int rounds = PlayUntil([&] { return Player().LevelNumber() >= to; }, [&](int round) { Play(round); });
    if (to == kGoal) {
        EXPECT_EQ(Player().LevelNumber(), kGoal) << "after " << rounds << " rounds: " << game.DescribeScreen();
    } else {
        ASSERT_GE(Player().LevelNumber(), to) << "after " << rounds << " rounds: " << game.DescribeScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(LevelUpJourney, LevelUpStretch, testing::ValuesIn(kStretches), NameOf);

/// The whole way in one run, which keeps the records that the stretches start from. It is run by hand, when the game
/// has changed enough for the records to be out of date:
///
///     cd build/release && PELLBROOK_RECORDS=../../tests/journeys/quests/levelup/records \
///         ./pellbrook-tests --gtest_also_run_disabled_tests --gtest_filter="LevelUpJourney.DISABLED_*"
TEST_F(LevelUpJourney, DISABLED_ANewPlayerLevelsUpToFifteenAndKeepsARecordWhereEachStretchBegins) {
    WaitForWorld();
    PlayTutorial();
    PlayThrough(
        kStretches, [&](int round) { Play(round); }, RecordAt);
}

}  // namespace
