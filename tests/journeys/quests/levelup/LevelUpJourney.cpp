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
#include "game/items/levels/LevelDescription.h"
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
/// the first from a new player's tutorial, each later one from the record that the journey kept where it begins. The
/// later levels take longer, and are played in parts.
constexpr Stretch kStretches[] = {{{1}, {5}},           {{5}, {7}},         {{7}, {9}},       {{9}, {10}},
                                  {{10}, {10, 50}},     {{10, 50}, {11}},   {{11}, {11, 50}}, {{11, 50}, {12}},
                                  {{12}, {12, 50}},     {{12, 50}, {13}},   {{13}, {13, 25}}, {{13, 25}, {13, 50}},
                                  {{13, 50}, {13, 75}}, {{13, 75}, {14}},   {{14}, {14, 17}}, {{14, 17}, {14, 33}},
                                  {{14, 33}, {14, 67}}, {{14, 67}, {kGoal}}};

}  // namespace

namespace {

std::string NameOfPoint(Milestone milestone) {
    if (!milestone.level) {
        return "TheEndOfTheStory";
    }
    const std::string at = milestone.percent ? fmt::format("At{}", milestone.percent) : "";
    return fmt::format("Level{:02}{}", milestone.level, at);
}

}  // namespace

std::string NameOf(const testing::TestParamInfo<Stretch>& stretch) {
    return fmt::format("From{}To{}", NameOfPoint(stretch.param.from), NameOfPoint(stretch.param.to));
}

bool LevelUpJourney::HasReached(Milestone milestone) {
    const int level = Player().LevelNumber();
    if (level != milestone.level) {
        return level > milestone.level;
    }
    const Ptr<LevelDescription> description = Player().Level();
    return Player().Exp() * 100 >= milestone.percent * description->exp;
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
                                 const std::function<std::string(Milestone)>& recordAt) {
    for (const Stretch& stretch : stretches | std::views::drop(1)) {
        PlayUntil([&] { return HasReached(stretch.from); }, play);
        ASSERT_TRUE(HasReached(stretch.from)) << game.DescribeScreen();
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
        // A batch with no command only asks what is new, and the server keeps no row of it.
        if (exchange.RequestJson()["batch"].Size() == 0) {
            continue;
        }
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
    if (from.level == 1) {
        WaitForWorld();
        PlayTutorial();
    } else {
        StartFrom(RecordAt(from));
        ASSERT_TRUE(HasReached(from));
    }
    const int rounds = PlayUntil([&] { return HasReached(to); }, [&](int round) { Play(round); });
    if (to.level == kGoal) {
        EXPECT_EQ(Player().LevelNumber(), kGoal) << "after " << rounds << " rounds: " << game.DescribeScreen();
    } else {
        ASSERT_TRUE(HasReached(to)) << "after " << rounds << " rounds: " << game.DescribeScreen();
        // So that the part after it can be started again from where this one ends, when only it has changed.
        KeepRecord(RecordAt(to));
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
