#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"

namespace {

/// From the items to the end of the first frame, with flower beds, fences, tables and debris in turn.
void StartWorldOfBuildings(benchmark::State& state) {
    constexpr int kKinds[] = {250001, 250002, 250101, 225002};
    constexpr int kPerRow = 40;
    RegisterAll();
    for (auto _ : state) {
        state.PauseTiming();
        DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
        SceneObject* ground = SceneObject::Create("Ground");
        ground->Add<GameGrid>();
        ground->Add<BuildingManager>();
        state.ResumeTiming();

        for (int i = 0; i < state.range(0); ++i) {
            auto* kind = DescriptionDatabase::FindDescription<BuildingItemDescription>(kKinds[i % std::size(kKinds)]);
            const Ptr<Item::BuildingItem> item = kind->CreateBuildingItem();
            item->SetDefaultLayout({i % kPerRow, i / kPerRow}, BuildingFacing::LEFT);
            item->CreateBuildingOnMap(false, Item::BuildingItem::kDefaultLayoutId);
        }
        FrameLoop::Step();

        state.PauseTiming();
        FrameLoop::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(StartWorldOfBuildings)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
