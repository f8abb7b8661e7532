/*
 * Handles clicks on two sorts of building and shows whether the first is in use. That display is
 * worked out anew from the anchors at each refresh, so no count of users has to be kept in step.
 */
#include "game/actors/buildings/InteractiveBuildingKinds.h"

#include <algorithm>

#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/production/foodbuildings/FoodBuilding.h"

void BasicInteractiveBuilding::OnStarted() {
    RefreshActiveState(nullptr);
}

bool BasicInteractiveBuilding::ProcessClick() {
    return TryCreateLocalPlayerCharacterInteraction({AnimationTagName::Basic});
}

void BasicInteractiveBuilding::RefreshActiveState(GameActor* actor) {
    // One occupied anchor is enough: when one of two seated actors leaves, the building still
    // shows as in use.
    ShowInUse(std::ranges::any_of(GetAllAnchors(), &ArcadeAnchor::IsOccupied));
    InteractiveBuilding::RefreshActiveState(actor);
}

void BasicInteractiveBuilding::ShowInUse(bool inUse) {
    if (BasicInteractiveBuildingState* state = Object()->GetInChildren<BasicInteractiveBuildingState>()) {
        state->SetBuildingActive(inUse);
    }
}

bool InteractiveWorkbenchBuilding::IsActive() const {
    const FoodBuilding* foodBuilding = Object()->Get<FoodBuilding>();
    return foodBuilding && foodBuilding->IsProductionActive();
}

bool InteractiveWorkbenchBuilding::ProcessClick() {
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    // While an NPC's place is on view a click is accepted even without production, but at a
    // friend's the production must be active. In other cases the click is refused before an avatar
    // is looked for.
    const bool welcomesGuests = (viewed && viewed->IsNpc()) || (MainController::IsVisitingFriend() && IsActive());
    return welcomesGuests && TryCreateLocalPlayerCharacterInteraction({});
}
