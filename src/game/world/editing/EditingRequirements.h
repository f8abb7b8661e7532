#pragma once

#include "game/gamedata/requirements/Requirement.h"

class EditBuilding;

namespace Requirements {

/// A building of that kind is floating in the editing mode.
class EditBuildingRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int buildingId = 0;

protected:
    const EditBuilding* FindEditBuilding() const;
};

/// It has also been let go over that cell.
class BuildingAtGridPositionRequirement : public EditBuildingRequirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int gridX = 0;
    int gridY = 0;
};

}  // namespace Requirements
