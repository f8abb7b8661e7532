/*
 * Declares the game data of one building level and checks its requirements. Cost and requirements
 * are optional children, so the check goes through a helper that takes the group as an argument,
 * not through a call on it.
 */
#include "game/world/buildings/BuildingLevelDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CostGroupDescription.h"

void BuildingLevelDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("buildingPrefab", buildingPrefab);
    fields.Child("cost", cost);
    fields.Child("requirements", requirements);
}

bool BuildingLevelDescription::AreRequirementsSatisfied(const Requirements::RequirementContext* context) const {
    return Requirements::IsSatisfiedNullChecked(requirements, context);
}
