#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/paths/PathFinding.h"

namespace {

constexpr int kFlowerBedId = 250001;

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
    DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
    const Ptr<LocalPlayer> player = Make<LocalPlayer>();
    player->ResetDefault();
    MainController* shell = MainController::CreateWithoutStartUp();
    shell->SetLocalPlayer(player);
    // The new player's story starts with the scene, and journals as it goes.
    shell->Object()->Add<ValidationManager>();
    auto* flowerBed = DescriptionDatabase::FindDescription<BuildingItemDescription>(kFlowerBedId);
    for (const GridPosition cell : GridRect(0, 0, 25, static_cast<int>(state.range()) / 25).GetGridPositions()) {
        const Ptr<Item::BuildingItem> item = flowerBed->CreateBuildingItem();
        item->SetDefaultLayout(cell, BuildingFacing::LEFT);
        player->AddItem(item);
    }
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
