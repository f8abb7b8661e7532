/*
 * Looks for a building with a trigger that matches the chained description, and queues its use at
 * the front of the actor's activities. Perform supplies the test and the weight, and
 * UseInteractiveBuilding creates the activity from them. When it creates none, nothing is queued.
 */
#include <cmath>

#include "game/actors/AIUtils.h"
#include "game/actors/GameActor.h"
#include "game/actors/actions/InstantActions.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/world/buildings/Building.h"
#include "game/world/ground/GameGrid.h"

TryCreateChainedTriggerDescription::TryCreateChainedTriggerDescription(ChainedTriggerDescription* chainedTrigger)
    : chainedTriggerDescription(chainedTrigger) {}

float TryCreateChainedTriggerDescription::GetBuildingWeight(const GameActor& gameActor,
                                                            const InteractiveBuilding& building) {
    constexpr float kSameCellWeight = 2;
    constexpr float kSameRoomFactor = 1000;

    const GridPosition from = gameActor.GetGridPosition();
    const GridPosition to = building.GetBuilding()->Position();
    const int distance = AIUtils::CalculateSimpleDistance(from, to);
    // The weight falls by a factor of e with each cell: 0.37 at distance 1, 0.05 at distance 3.
    // The same cell gets 2 instead of exp(0) = 1.
    const float weight = distance == 0 ? kSameCellWeight : std::exp(static_cast<float>(-distance));
    // The factor is worth nearly 7 cells: in the actor's room distance 7 weighs 0.91, more than
    // the 0.37 of distance 1 in another room, while distance 8 weighs 0.34.
    return GameGrid::GetRoom(from) == GameGrid::GetRoom(to) ? weight * kSameRoomFactor : weight;
}

void TryCreateChainedTriggerDescription::Perform(GameActor& gameActor) {
    const ChainedTriggerDescription& chained = *chainedTriggerDescription;
    const TriggerRequest request{.type = chained.type, .trigger = chained.trigger, .tags = chained.triggerTagNames};
    const auto offersIt = [&](InteractiveBuilding& building) {
        return !building.GetInteractiveBuildingData().GetMatchingTriggers(gameActor, request).empty();
    };
    const auto byNearness = [&](const BuildingInteractor&, const InteractiveBuilding& building,
                                const AnchorTriggerData&) { return GetBuildingWeight(gameActor, building); };

    const auto interactor = Make<BuildingInteractor>(&gameActor, nullptr, chained.triggerTagNames);
    if (const auto use =
            UseInteractiveBuilding::TryCreateActivity(interactor, {.test = offersIt, .weightFunction = byNearness})) {
        gameActor.QueueActivityAtFront(use);
    }
}
