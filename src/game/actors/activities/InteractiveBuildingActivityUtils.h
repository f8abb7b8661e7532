#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/actors/buildings/BuildingInteractor.h"
#include "game/actors/buildings/InteractiveBuilding.h"

class AnchorTriggerData;

using InteractiveBuildings = std::vector<Ref<InteractiveBuilding>>;
/// An empty one accepts every building.
using InteractiveBuildingTest = std::function<bool(InteractiveBuilding&)>;

/// Accepts the buildings of one kind.
template <class Kind>
bool IsBuildingOfKind(InteractiveBuilding& building) {
    return As<Kind>(&building) != nullptr;
}

bool IsFunctionalBuilding(InteractiveBuilding& building);

/// Which buildings can be used, and how an actor gets to one. Nothing here reserves anything.
namespace Utils::InteractiveBuildingActivityUtils {

InteractiveBuildings FindActiveInteractiveBuildings(const InteractiveBuildings& excluded,
                                                    const std::optional<TriggerRequest>& request,
                                                    const InteractiveBuildingTest& test);
bool IsInteractiveBuildingValidForTriggerRequest(const InteractiveBuilding& building, const TriggerRequest& request);

/// It ends as near to the anchor as one can get.
std::optional<GridPath> FindPathToAnchor(const ArcadeAnchor& anchor, GridPosition start);

/// Both fill in the interactor. The first tries every free anchor of the entry; the second only one, which is the
/// request's or a random one.
bool TryUseInteractiveBuilding(BuildingInteractor& interactor, InteractiveBuilding& building,
                               const AnchorTriggerData& anchorTrigger);
bool TryUseInteractiveBuilding(BuildingInteractor& interactor, InteractiveBuilding& building, TriggerRequest request);

void TryKickRandomGameActorFromInteractiveBuilding(const InteractiveBuilding& building,
                                                   const std::vector<GameActor*>& actorsToSkip = {});

}  // namespace Utils::InteractiveBuildingActivityUtils
