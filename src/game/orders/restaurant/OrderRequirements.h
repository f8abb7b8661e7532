#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// Some order can be served now.
class OrderCompletableRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// An idle food building could start on a dish that an order waits for.
class BuildingIdleAndOrderProducibleRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
