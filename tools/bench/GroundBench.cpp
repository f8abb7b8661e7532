#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/world/paths/PathFinding.h"
#include "tools/bench/Fixtures.h"

namespace {

/// Open land with a wall across it, so that the search floods one half in vain.
class WalledField : public PathFinding {
public:
    WalledField() : PathFinding({0, 0, 200, 120}) {}
    bool IsPassable(GridPosition from, GridPosition to) const override {
        return PathFinding::IsPassable(from, to) && to.x != 100;
    }
};

void PathSearchToItsLimit(benchmark::State& state) {
    WalledField field;
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.FindPath({80, 50}, {150, 70}));
    }
}
BENCHMARK(PathSearchToItsLimit)->Unit(benchmark::kMillisecond);

/// From asking for the scene "main" to its first frame with every building standing.
void StartWorld(benchmark::State& state) {
    RegisterAll();
    ReadGameData();
    // The new player's story starts with the scene, and journals as it goes.
    PlantFlowerBeds(*StartNewPlayer(Journal::Kept), GridRect(0, 0, 25, static_cast<int>(state.range()) / 25));
    for (auto _ : state) {
        Scenes::Load("main");
        FrameLoop::Step();
        state.PauseTiming();
        DestroyNow(Scenes::Find("Buildings"));
        FrameLoop::Step();
        state.ResumeTiming();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(StartWorld)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

void TapAmongThousandBuildings(benchmark::State& state) {
    for (const GridPosition cell : GridRect(0, 0, 40, 25).GetGridPositions()) {
        SceneObject* building = SceneObject::Create("Building");
        building->SetPosition({cell.x, 0, cell.y});
        building->Add<BoxCollider>();
    }
    const Ray tap{{-60, 80, -68}, Normalized(Vec3(1, -1, 1))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::AllHits(tap));
    }
    FrameLoop::Shutdown();
}
BENCHMARK(TapAmongThousandBuildings)->Unit(benchmark::kMillisecond);

}  // namespace
