#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/world/paths/PathFinding.h"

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
