#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/ConstructionMode.h"
#include "game/world/rooms/construction/RoomEditPanel.h"
#include "tools/bench/Fixtures.h"

namespace {

/// A new player's furnished room is pulled to and fro among a thousand buildings.
void DragRoomOneCell(benchmark::State& state) {
    constexpr int kLane = 12;
    RegisterAll();
    ReadGameData();
    // The new player's story starts with the scene, and journals as it goes.
    PlantFlowerBeds(*StartNewPlayer(Journal::Kept), GridRect(0, 14, 40, 25));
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
