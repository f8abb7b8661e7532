/*
 * Times one FrameLoop::Step on a ground of 30 by 30 cells where 30 or 120 actors walk between
 * random cells. The benchmark loads its own small game data, then builds the ground, the manager
 * and the actors in that order, all before the timed loop. Each actor gets a behaviour that queues
 * a walk followed by a stand.
 */
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "game/actors/ActorBehaviour.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/actions/ActorActionMove.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr GridRect kLand(0, 0, 30, 30);

/// Walks somewhere and stands there, again and again.
class Wanderer : public DefaultActorBehaviour {
public:
    void StartDefaultActivity() override {
        GetGameActor()->QueueAction(Make<ActorActionMoveDescription>(kLand.GetRandomGridPositionInBounds()));
        GetGameActor()->QueueAction(Make<ActorActionIdleStandDescription>());
    }
};

void FrameWithWanderingActors(benchmark::State& state) {
    RegisterAll();
    // The area spans the same cells as kLand, and actor 1001 is the one created below, so these
    // numbers have to change together.
    DescriptionDatabase::LoadXml(R"(<group>
        <area id="14001" x="0" y="0" width="30" height="30"/>
        <actor id="1001"><prefabName>Actors/Human</prefabName><faction>Customer</faction></actor>
    </group>)");
    SceneObject::Create("Ground")->Add<GameGrid>();
    GameGrid::SetUnlocked(kLand, true);
    GameActorManager* manager = SceneObject::Create("Actors")->Add<GameActorManager>();
    for (int i = 0; i < state.range(); ++i) {
        GameActor* actor = manager->CreateNewGameActor(1001);
        actor->SetGridPosition(kLand.GetRandomGridPositionInBounds());
        actor->Object()->Add<Wanderer>();
    }
    for (auto _ : state) {
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FrameWithWanderingActors)->Arg(30)->Arg(120);

}  // namespace
