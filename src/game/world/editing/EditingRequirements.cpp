/*
 * Answers conditions from game data about the building now being edited. Both requirements go
 * through one lookup, from the ground to its editing mode to the edited building, and neither uses
 * the context, so the result depends on live game state and the XML attributes alone.
 */
#include "game/world/editing/EditingRequirements.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/buildings/Building.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"

namespace Requirements {

void EditBuildingRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("buildingId", buildingId);
}

const EditBuilding* EditBuildingRequirement::FindEditBuilding() const {
    const GameGround* ground = GameGround::Instance();
    const EditingMode* mode = ground ? ground->GetGameMode<EditingMode>() : nullptr;
    const EditBuilding* edit = mode ? mode->GetEditBuilding() : nullptr;
    // A missing ground, mode or edited building and a different id all end in the same null, so
    // callers need a single test.
    return edit && edit->GetBuilding()->Id() == buildingId ? edit : nullptr;
}

bool EditBuildingRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    return FindEditBuilding() != nullptr;
}

void BuildingAtGridPositionRequirement::DeclareFields(XmlFields& fields) {
    EditBuildingRequirement::DeclareFields(fields);
    fields.Attribute("gridX", gridX);
    fields.Attribute("gridY", gridY);
}

bool BuildingAtGridPositionRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const EditBuilding* edit = FindEditBuilding();
    // The right building over the right cell still fails in any state other than Idle.
    return edit && edit->State() == EditBuildingState::Idle &&
           edit->EditingGridPosition() == GridPosition{gridX, gridY};
}

}  // namespace Requirements
