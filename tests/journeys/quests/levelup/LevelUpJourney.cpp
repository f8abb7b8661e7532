#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Checkpoint.h"
#include "backend/store/Player.h"
#include "game/server/requests/ServerAccess.h"

namespace {

constexpr int kGoal = 15;
constexpr int kMostRounds = 320;
constexpr int kRoundsBetweenRestarts = 5;

/// A busy player comes back after a while, and later in the game, when dishes and thoughts take longer, after a longer
/// one: from each level on, so many seconds.
constexpr std::pair<int, double> kAbsences[] = {{1, 90}, {5, 240}, {8, 600}, {11, 1200}, {13, 1800}};

}  // namespace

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

TEST_F(LevelUpJourney, ANewPlayerLevelsUpByTapsAndTimeAlone) {
    WaitForWorld();
    PlayTutorial();
    int round = 0;
    while (round < kMostRounds && Player().LevelNumber() < kGoal) {
        Play(++round);
        if (round % kRoundsBetweenRestarts == 0) {
            ExpectEveryBatchAccepted();
            RestartIntoWorld();
        }
    }
    EXPECT_EQ(Player().LevelNumber(), kGoal) << "after " << round << " rounds: " << game.DescribeScreen();
    ExpectEveryBatchAccepted();
}
