#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/LocalBackend.h"
#include "app/RegisterAll.h"
#include "app/Services.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/boosts/BoostAgent.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "tools/bench/Fixtures.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

// A returning player's town, loaded by the game itself, and timed frame by frame as it plays on by itself. A batch
// closes every two seconds, as in brisk play, so that each makes a checkpoint due. "OfferTownToBoostAgents" times
// what a full town's load spends on its boost agents: every building of it offered to every agent once.

namespace {

constexpr int kFlowerBed = 250001;
constexpr int kTileKinds[] = {260002, 260003, 260004};
constexpr int kStrollers[] = {1101, 1102};
constexpr int kFramesTimed = 60 * 60;
constexpr int kFramesBetweenBatches = 2 * 60;

/// What a town of that many buildings holds, in the proportions of the full one.
struct Town {
    int buildings = 0;
    int tiles = 0;
    int actors = 0;
};

Town TownOf(int buildings) {
    return {.buildings = buildings, .tiles = buildings * 2, .actors = buildings * 3 / 100};
}

bool IsInWorld() {
    return Scenes::CurrentName() == GameConstants::MAIN_SCENE_NAME && MainController::IsPlaying() &&
           !LoadingOptimizer::Instance()->IsLoadingMainScene();
}

void WaitForWorld(Driver& game) {
    game.WaitUntil(IsInWorld, "the world");
    game.Step();
}

/// The player owns all the land.
void BuyAllLand(LocalPlayer& player) {
    for (ExpansionDescription* land : DescriptionDatabase::FindDescriptions<ExpansionDescription>()) {
        if (player.GetItemCount(land->id) == 0) {
            player.AddItems(land, 1);
        }
    }
}

void LayTiles(int count) {
    const int layout = LayoutManager::Instance()->DisplayLayoutId();
    for (ExpansionItem* land : ExpansionManager::Instance()->ExpansionItems()) {
        std::vector<int> ids;
        for (std::size_t cell = 0; cell < land->GetExpansionDescription().bounds.GetGridPositions().size(); ++cell) {
            ids.push_back(count-- > 0 ? kTileKinds[cell % std::size(kTileKinds)] : 0);
        }
        land->SetTileData(layout, ids);
    }
}

/// In rows and columns, with lanes between them to walk along.
void PlantFlowerBeds(int count) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    for (const GridPosition cell : GameGrid::UnlockedBounds().GetGridPositions()) {
        if (count == 0) {
            return;
        }
        if (cell.x % 3 == 2 || cell.y % 5 == 4 || !GameGrid::IsGridPositionValidForBuilding(cell)) {
            continue;
        }
        const Ptr<Item::BuildingItem> bed = MakeBuilding(kFlowerBed, cell);
        player.AddItem(bed);
        bed->CreateBuildingOnMap(true, Item::BuildingItem::kDefaultLayoutId);
        --count;
    }
}

/// Strollers join whoever the town has of itself.
void FillStreets(int count) {
    GameActorManager& actors = *GameActorManager::Instance();
    for (int made = 0; static_cast<int>(actors.GameActors().size()) < count; ++made) {
        actors.CreateNewGameActor(kStrollers[made % std::size(kStrollers)]);
    }
}

double Percentile(std::vector<double> seconds, double share) {
    std::ranges::sort(seconds);
    return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * static_cast<double>(seconds.size())))];
}

/// The median of each size that has run, so that the full town can be set against a quarter of it.
std::map<int, double>& Medians() {
    static std::map<int, double> medians;
    return medians;
}

/// The town of so many buildings, saved and loaded again as a returning player's.
void LoadTown(Driver& game, const Town& town) {
    game.OnEveryStart([&game] {
        game.GetServices().GetLocalBackend()->prepareNewPlayer = [](LocalPlayer& player) {
            Prepare(player, {.level = 15, .coins = 200'000, .prepare = BuyAllLand});
        };
    });
    WaitForWorld(game);
    LayTiles(town.tiles);
    PlantFlowerBeds(town.buildings);
    game.GetServices().GetLocalBackend()->checkpoints.MakeDue();
    game.Restart();
    WaitForWorld(game);
}

void FrameOfTown(benchmark::State& state) {
    const Town town = TownOf(static_cast<int>(state.range()));
    RegisterAll();
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    LoadTown(game, town);
    FillStreets(town.actors);
    game.Wait(5);

    std::vector<double> seconds;
    std::vector<double> processorSeconds;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesTimed; ++frame) {
            if (frame % kFramesBetweenBatches == 0) {
                game.GetServices().GetLocalBackend()->checkpoints.MakeDue();
            }
            game.Step();
            seconds.push_back(game.LastFrameCost().seconds);
            processorSeconds.push_back(game.LastFrameCost().processorSeconds);
        }
    }
    constexpr double kMilliseconds = 1000;
    const double median = Percentile(seconds, 0.5);
    Medians()[town.buildings] = median;
    state.counters["medianMs"] = median * kMilliseconds;
    state.counters["p999Ms"] = Percentile(seconds, 0.999) * kMilliseconds;
    state.counters["worstMs"] = Percentile(seconds, 1) * kMilliseconds;
    // On a busy machine the thread waits its turn for a processor now and then, which these leave out.
    state.counters["cpuMedianMs"] = Percentile(processorSeconds, 0.5) * kMilliseconds;
    state.counters["cpuP999Ms"] = Percentile(processorSeconds, 0.999) * kMilliseconds;
    state.counters["buildings"] = static_cast<double>(BuildingManager::Instance()->Buildings().size());
    state.counters["actors"] = static_cast<double>(GameActorManager::Instance()->GameActors().size());
    if (const auto quarter = Medians().find(town.buildings / 4); quarter != Medians().end()) {
        state.counters["timesQuarter"] = median / quarter->second;
    }
}
BENCHMARK(FrameOfTown)->Arg(250)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

/// Each iteration offers the loaded town's buildings once more to the agents, as its load did: an agent keeps what it
/// is offered, so a later offer costs what the first one did.
void OfferTownToBoostAgents(benchmark::State& state) {
    RegisterAll();
    const TemporaryFolder folder;
    Driver game({.dataFolder = folder.Path(), .seed = 1});
    LoadTown(game, TownOf(static_cast<int>(state.range())));
    const std::vector<BoostAgentBehaviour*> agents =
        PlayerAvatarManager::Instance()->FindPlayerAvatarComponents<BoostAgentBehaviour>();
    const std::vector<Building*> buildings = BuildingManager::Instance()->Buildings();
    int compatible = 0;
    for (auto _ : state) {
        compatible = 0;
        for (BoostAgentBehaviour* agent : agents) {
            for (Building* building : buildings) {
                compatible += agent->AddCompatibleBuilding(building) ? 1 : 0;
            }
        }
    }
    state.counters["agents"] = static_cast<double>(agents.size());
    state.counters["buildings"] = static_cast<double>(buildings.size());
    state.counters["compatible"] = compatible;
}
BENCHMARK(OfferTownToBoostAgents)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
