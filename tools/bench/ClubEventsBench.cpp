#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/RegisterAll.h"
#include "engine/base/Clock.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/events/menus/GuildStorageMenu.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/items/ItemDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/InventoryEntry.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuBase.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kHarvestFeast = 490001;
constexpr int kFirstLeague = 495001;
constexpr int kMembers = 20;
constexpr int kFirstBenchDish = 4290000;

/// The game data with that many more of the feast's dishes, each kept in the event storage and worth its own points.
std::string BalanceWithFeastDishes(int count) {
    std::string balance = DynamicDescriptionManager::LoadBuiltInXml();
    std::string dishes;
    for (int i = 0; i < count; ++i) {
        dishes += fmt::format(
            "<ingredient id='{}' name='BenchDish{}' prefab='food_harvest_stack' storageId='142005' producerId='200001'>"
            "<requirements><playerLevelRequirement level='1'/></requirements>"
            "<components><stackable id='1'/><guildEvent id='11'>"
            "<entry guildEventId='490001' normalPoints='{}' expressPoints='{}'/></guildEvent></components>"
            "</ingredient>",
            kFirstBenchDish + i, i, 10 + i % 40, 20 + i % 40);
    }
    return balance.insert(balance.rfind("</"), dishes);
}

/// A player in the first hours of the feast, with its item started and its managers on the ground.
void StartFeast(LocalPlayer& player) {
    // Monday afternoon, an hour into the feast's window.
    Clock::Freeze(DateTime(2025, 6, 9, 13, 0));
    const Ptr<GuildEventItem> item =
        DescriptionDatabase::FindDescription<GuildEventDescription>(kHarvestFeast)->CreateGuildEventItem();
    item->SetStartTime(NowUtc());
    player.AddItem(item);
    SceneObject* ground = StartGround();
    ground->Add<GuildEventManager>()->StartGuildEventManager();
    ground->Add<GuildEventOrdersManager>();
}

/// What the club event's countdowns and signs ask of the windows each frame, over every club and bingo event of the
/// game data: the coming-soon sign, the next start's countdown, the running event and the top clubs' event.
void ClubEventWindowsOfAFrame(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    // A Sunday evening: the feast is a day away, the bingo fair is over.
    Clock::Freeze(DateTime(2025, 6, 8, 18, 0));
    StartNewPlayer();
    SceneObject* ground = StartGround();
    GuildEventManager* events = ground->Add<GuildEventManager>();
    BingoEventManager* bingo = ground->Add<BingoEventManager>();
    for (auto _ : state) {
        const double untilNext = events->GetTimeUntilNextGuildEvent();
        benchmark::DoNotOptimize(events->IsNextGuildEventComingSoon(untilNext));
        benchmark::DoNotOptimize(events->GetNextGuildEventComingSoonTime());
        benchmark::DoNotOptimize(events->GetActiveGuildEventDescription());
        DateTime start;
        benchmark::DoNotOptimize(events->GetTopGuildsEventDescription(start));
        benchmark::DoNotOptimize(events->GetDisplayedGuildEventItem());
        benchmark::DoNotOptimize(bingo->GetActiveBingoEventDescription());
        benchmark::DoNotOptimize(bingo->GetNextBingoEventDescription(start));
    }
    state.counters["clubEvents"] = static_cast<double>(events->guildEventDescriptions().size());
    Clock::Reset();
    FrameLoop::Shutdown();
}
BENCHMARK(ClubEventWindowsOfAFrame)->Unit(benchmark::kMicrosecond);

/// The final standings of a club of 20 members, rebuilt as the result menu's members tab shows them.
void RebuildTwentyMembers(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    StartNewPlayer();
    StartInterfaceWithoutHud();
    const auto snapshot = Make<GuildGroupSnapshotResponseNode>();
    snapshot->guildId = "club";
    snapshot->leagueId = kFirstLeague;
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores;
    for (int i = 0; i < kMembers; ++i) {
        const auto score = Make<PlayerScoreSnapshotNode>();
        score->id = fmt::format("member{}", i);
        score->points = (i * 137) % 2000;
        score->orders = i % 12;
        scores.push_back(score);
    }
    snapshot->playerScores = {};
    snapshot->playerScores.assign(scores.begin(), scores.end());
    GuildEventResultLeaderboardMenu* menu = GuildEventResultLeaderboardMenu::Create(nullptr, snapshot);
    FrameLoop::Step();
    auto* members = menu->Object()->GetInChildren<GuildEventLeaderboardMembersPanelBase>(Inactive::Include);
    auto* event = DescriptionDatabase::FindDescription<GuildEventDescription>(kHarvestFeast);
    const auto* league = DescriptionDatabase::FindDescription<LeagueDescription>(kFirstLeague);
    for (auto _ : state) {
        members->RefreshMembers(scores, event, league);
    }
    state.counters["rows"] = static_cast<double>(
        members->Object()->GetAllInChildren<GuildEventLeaderboardMemberEntry>(Inactive::Include).size());
    FrameLoop::Shutdown();
}
BENCHMARK(RebuildTwentyMembers)->Unit(benchmark::kMillisecond);

/// One random order of the board, with its candidates, drawn from the feast's dishes and 200 more.
void GenerateAnOrderOf200Dishes(benchmark::State& state) {
    constexpr int kDishes = 200;
    RegisterAll();
    ReadGameData(BalanceWithFeastDishes(kDishes));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
        StartFeast(*player);
        GuildEventOrdersManager* orders = GuildEventOrdersManager::Instance();
        int lines = 0;
        for (auto _ : state) {
            const GuildEventOrderItem* order = orders->CreateOrder();
            lines += order ? static_cast<int>(order->OrderIngredients().size()) : 0;
            state.PauseTiming();
            orders->RemoveAllOrders();
            state.ResumeTiming();
        }
        state.counters["linesPerOrder"] = benchmark::Counter(lines, benchmark::Counter::kAvgIterations);
        Clock::Reset();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(GenerateAnOrderOf200Dishes)->Unit(benchmark::kMicrosecond);

/// The club storage opened on several hundred of the feast's goods, until its grid stands.
void OpenAClubStorageOfSeveralHundred(benchmark::State& state) {
    const int kStacks = static_cast<int>(state.range(0));
    RegisterAll();
    ReadGameData(BalanceWithFeastDishes(kStacks));
    {
        const Ptr<LocalPlayer> player = StartNewPlayer();
        StartInterfaceWithoutHud();
        for (int i = 0; i < kStacks; ++i) {
            player->AddItems(DescriptionDatabase::FindDescription<ItemDescription>(kFirstBenchDish + i), 1);
        }
        std::size_t slots = 0;
        for (auto _ : state) {
            GuildStorageMenu* menu = GuildStorageMenu::Show();
            FrameLoop::Step();
            state.PauseTiming();
            slots = menu->Object()->GetAllInChildren<InventoryEntry>(Inactive::Include).size();
            menu->GetMenuBase()->Deactivate();
            FrameLoop::Step();
            state.ResumeTiming();
        }
        state.counters["slots"] = static_cast<double>(slots);
        Clock::Reset();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(OpenAClubStorageOfSeveralHundred)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
