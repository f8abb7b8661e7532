#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Fixtures.h"

namespace {

/// From the items to the end of the first frame, with flower beds, fences, tables and debris in turn.
void StartWorldOfBuildings(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 225002};
    constexpr int kPerRow = 40;
    RegisterAll();
    for (auto _ : state) {
        state.PauseTiming();
        ReadGameData();
        StartGround();
        state.ResumeTiming();

        for (int i = 0; i < state.range(0); ++i) {
            MakeBuilding(kKinds[i % std::size(kKinds)], {i % kPerRow, i / kPerRow})
                ->CreateBuildingOnMap(false, Item::BuildingItem::kDefaultLayoutId);
        }
        FrameLoop::Step();

        state.PauseTiming();
        FrameLoop::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(StartWorldOfBuildings)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
