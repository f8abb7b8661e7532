#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The default platform has a leaderboard screen of its own to show. It has no element in the game data.
class SupportLeaderboardRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
