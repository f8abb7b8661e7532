#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/ConstructionMode.h"
#include "game/world/rooms/construction/RoomEditPanel.h"

namespace {

/// A new player's furnished room is pulled to and fro among a thousand buildings.
void DragRoomOneCell(benchmark::State& state) {
    constexpr int kFlowerBed = 250001;
    constexpr int kLane = 12;
    RegisterAll();
    DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
    const Ptr<LocalPlayer> player = Make<LocalPlayer>();
    player->ResetDefault();
    MainController* shell = MainController::CreateWithoutStartUp();
    shell->SetLocalPlayer(player);
    // The new player's story starts with the scene, and journals as it goes.
    shell->Object()->Add<ValidationManager>();
    for (const GridPosition cell : GridRect(0, 14, 40, 25).GetGridPositions()) {
        const auto item =
            DescriptionDatabase::FindDescription<BuildingItemDescription>(kFlowerBed)->CreateBuildingItem();
        item->SetDefaultLayout(cell, BuildingFacing::LEFT);
        player->AddItem(item);
    }
    Scenes::Load("main");
    FrameLoop::Step();
    const Ref<ConstructionMode> mode = GameGround::Instance()->StartGameMode<ConstructionMode>();
    mode->StartEditRoom(*RoomManager::Instance()->Rooms().at(0));

    int step = 0;
    for (auto _ : state) {
        mode->GetRoomEditPanel()->TryMoveRoom({std::abs(++step % (2 * kLane) - kLane), kLane});
    }
    FrameLoop::Shutdown();
}
BENCHMARK(DragRoomOneCell)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
