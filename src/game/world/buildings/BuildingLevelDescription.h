#pragma once

#include <string>

#include "game/gamedata/descriptions/Description.h"

class CostGroupDescription;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// One level of a building that can be upgraded.
class BuildingLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    std::string buildingPrefab;
    int level = 0;
    /// Either may be null.
    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::RequirementGroup> requirements;
};
