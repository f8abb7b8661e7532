#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// <connectedToFacebookRequirement>: the player is logged in to the social network, with a token.
class ConnectedToFacebookRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
