/*
 * Measures two costs of 200 food buildings with full queues: completing everything after a week
 * away, and one frame of the scene while they wait. Both benches get their kitchens from the same
 * set-up and hold them by counted pointers, which they clear before shutting the frame loop down.
 */
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tools/bench/Fixtures.h"

namespace {

constexpr int kBuildings = 200;
constexpr int kGriddle = 200001;
constexpr int kBerryStack = 62004;
constexpr double kWeekSeconds = 7 * 24 * 3600;

/// A player with many food buildings, each with a full queue.
std::vector<Ptr<Item::FoodBuildingComponent>> StartCooking() {
    RegisterAll();
    ReadGameData();
    const Ptr<LocalPlayer> player = StartNewPlayer(Journal::Kept);
    player->RemoveItem(kGriddle, 1);

    std::vector<Ptr<Item::FoodBuildingComponent>> kitchens;
    for (auto* item : player->AddItems(DescriptionDatabase::FindDescription<ItemDescription>(kGriddle), kBuildings)) {
        auto* kitchen = item->FindComponent<Item::FoodBuildingComponent>();
        FoodBuildingProductDescription* product = kitchen->foodBuildingDescription->FindProduct(kBerryStack);
        // With no costs left, what the player owns does not limit how much is queued.
        product->cost->SetCosts({});
        item->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
        // The call in the condition does the work; the first refusal, when no more can be queued,
        // ends the loop.
        while (kitchen->TryQueueProduct(product, NowUtc())) {
        }
        kitchens.push_back(kitchen);
    }
    return kitchens;
}

void CatchUpFoodBuildingsAfterAWeek(benchmark::State& state) {
    for (auto _ : state) {
        // Completing the products uses the queues up, so each iteration builds its game anew, with
        // the timer stopped.
        state.PauseTiming();
        auto kitchens = StartCooking();
        const DateTime nextWeek = NowUtc().AddSeconds(kWeekSeconds);
        state.ResumeTiming();
        for (Item::FoodBuildingComponent* kitchen : kitchens) {
            kitchen->CompleteAllProducts(nextWeek);
        }
        state.PauseTiming();
        kitchens.clear();
        FrameLoop::Shutdown();
        // The timer has to run again here, as the next iteration begins by pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(CatchUpFoodBuildingsAfterAWeek)->Unit(benchmark::kMillisecond)->Iterations(10);

/// With their timers, their badges and their busy looks.
void FrameOfWaitingFoodBuildings(benchmark::State& state) {
    auto kitchens = StartCooking();
    Instantiate("UI/MainInterface");
    SceneObject::Create("Camera")->Add<Camera>();
    for (Item::FoodBuildingComponent* kitchen : kitchens) {
        SceneObject* object = SceneObject::Create("Building");
        object->SetPosition({0, 0, 50});
        // The building gets its item before the kitchen adds its own part to the object.
        object->Add<Building>()->baseItem = kitchen->GetItem();
        kitchen->CreateGameObjectComponent(object);
    }
    // One frame goes by untimed, so that the work of the first one is not counted.
    FrameLoop::Step();
    for (auto _ : state) {
        FrameLoop::Step();
    }
    kitchens.clear();
    FrameLoop::Shutdown();
}
BENCHMARK(FrameOfWaitingFoodBuildings)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
