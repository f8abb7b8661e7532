#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/ground/GameGrid.h"

namespace {

Ptr<Item::BuildingItem> MakeItem(int kind, GridPosition cell) {
    const auto item = DescriptionDatabase::FindDescription<BuildingItemDescription>(kind)->CreateBuildingItem();
    item->SetDefaultLayout(cell, BuildingFacing::LEFT);
    return item;
}

/// A gazebo is pulled across a thousand buildings, so that every step fades some of them and brings others back.
void DragBuildingOneCell(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 250006};
    constexpr int kGazebo = 250017;
    constexpr int kPerRow = 40;
    constexpr int kLayout = Item::BuildingItem::kDefaultLayoutId;
    RegisterAll();
    DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
    SceneObject* ground = SceneObject::Create("Ground");
    ground->Add<GameGrid>();
    ground->Add<BuildingManager>();
    for (int i = 0; i < 1000; ++i) {
        MakeItem(kKinds[i % std::size(kKinds)], {i % kPerRow, i / kPerRow})->CreateBuildingOnMap(false, kLayout);
    }
    const Ref<EditBuilding> edit = MakeItem(kGazebo, {})->CreateBuilding(kLayout)->Object()->Add<EditBuilding>();
    FrameLoop::Step();

    int step = 0;
    for (auto _ : state) {
        edit->PlaceBuildingAtGridPosition({++step % kPerRow, 10});
        benchmark::DoNotOptimize(edit->IsPlaceable());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(DragBuildingOneCell)->Unit(benchmark::kMicrosecond);

}  // namespace
