#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/TimedEventNodes.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kBingoEventId = 720100;
constexpr int kLevelEight = 12008;
constexpr int kStandings = 100;

/// A fair-goer of level 8 whose event has played its predefined board.
Ptr<BingoEventItem> StartFair(LocalPlayer& player) {
    player.SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelEight));
    DescriptionDatabase::RemoveAllDescriptions([](const Description& description) {
        return dynamic_cast<const BingoEventPredefinedBoardDescription*>(&description);
    });
    auto* event = DescriptionDatabase::FindDescription<BingoEventItemDescription>(kBingoEventId);
    auto item = As<BingoEventItem>(event->CreateBingoEventItem());
    item->StartEvent(player, NowUtc());
    return item;
}

/// The production-time estimate of every ingredient and amount that the board's 25 cells try.
void GenerateBingoBoard(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        const Ptr<LocalPlayer> player = StartNewPlayer();
        const Ptr<BingoEventItem> item = StartFair(*player);
        for (auto _ : state) {
            BingoLine speedy;
            benchmark::DoNotOptimize(item->CreateBingoOrderBoard(NowUtc(), speedy));
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(GenerateBingoBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

/// What the triple bingo's button asks after each serve: 2n candidates, each priced by the missing ingredients.
void FindCheapestTripleBingo(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    {
        const Ptr<LocalPlayer> player = StartNewPlayer();
        const Ptr<BingoEventItem> item = StartFair(*player);
        for (auto _ : state) {
            benchmark::DoNotOptimize(item->board->GetCheapestTripleBingo());
        }
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FindCheapestTripleBingo)->Unit(benchmark::kMicrosecond);

/// The dense ranks of a full group, as the standings rank their rows.
void RankHundredStandings(benchmark::State& state) {
    LeaderboardScores scores;
    for (int i = 0; i < kStandings; ++i) {
        auto score = Make<LeaderboardScoreNode>();
        score->userId = "player" + std::to_string(i);
        score->points = (i * 37) % 500;
        scores.push_back(score);
    }
    for (auto _ : state) {
        LeaderboardScores sorted = scores;
        EventLeaderboardRanks::SortByPoints(sorted);
        benchmark::DoNotOptimize(EventLeaderboardRanks::DenseRanks(sorted));
    }
}
BENCHMARK(RankHundredStandings)->Unit(benchmark::kMicrosecond);

}  // namespace

/// A collected dish told to a chef challenge whose nine slots all run, as every claim of a kitchen does.
void NotifyNineChefChallengeTasks(benchmark::State& state) {
    constexpr int kSlots = 9;
    constexpr int kPancakes = 42001;
    RegisterAll();
    ReadGameData();
    // Saturday noon, in the weekend's show.
    Clock::Freeze(DateTime(2025, 6, 7, 12, 0));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        player->SetLevel(DescriptionDatabase::FindDescription<LevelDescription>(kLevelEight));
        ChefChallengeItem* item = player->GetChefChallengeItem();
        item->chefChallengeItemDescription()->maxTasks = kSlots;
        item->Start(NowUtc());
        const ChefChallengeTaskArguments dish = {
            DescriptionDatabase::FindDescription<IngredientItemDescription>(kPancakes)};
        for (auto _ : state) {
            item->NotifyTaskAction(ChefChallengeTaskAction::CollectDish, NowUtc(), dish);
        }
        state.counters["tasks"] = static_cast<double>(item->Tasks().size());
    }
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(NotifyNineChefChallengeTasks)->Unit(benchmark::kMicrosecond);
