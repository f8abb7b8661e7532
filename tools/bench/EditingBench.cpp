/*
 * Times one step of dragging a building over a town of 1000 others, with the placement check that
 * follows it. The town stands directly on the map, without a player, and the dragged building
 * carries the EditBuilding that the loop moves.
 */
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/world/buildings/Building.h"
#include "game/world/editing/EditBuilding.h"
#include "tools/bench/Fixtures.h"

namespace {

/// A gazebo is pulled across a thousand buildings, so that every step fades some of them and brings others back.
void DragBuildingOneCell(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 250006};
    constexpr int kGazebo = 250017;
    constexpr int kPerRow = 40;
    constexpr int kLayout = Item::BuildingItem::kDefaultLayoutId;
    RegisterAll();
    ReadGameData();
    StartGround();
    for (int i = 0; i < 1000; ++i) {
        MakeBuilding(kKinds[i % std::size(kKinds)], {i % kPerRow, i / kPerRow})->CreateBuildingOnMap(false, kLayout);
    }
    const Ref<EditBuilding> edit = MakeBuilding(kGazebo, {})->CreateBuilding(kLayout)->Object()->Add<EditBuilding>();
    FrameLoop::Step();

    int step = 0;
    for (auto _ : state) {
        // Column 1 comes first, then on to 39 and back to 0. Row 10 lies inside the town's 25
        // rows, so the building always has neighbours.
        edit->PlaceBuildingAtGridPosition({++step % kPerRow, 10});
        benchmark::DoNotOptimize(edit->IsPlaceable());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(DragBuildingOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
