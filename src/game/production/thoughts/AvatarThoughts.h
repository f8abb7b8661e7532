#pragma once

#include "game/gamedata/requirements/Requirement.h"

class GameActor;
class ThoughtSlotsItem;

/// The way from the world to the thoughts of the player's avatar.
namespace AvatarThoughts {

/// Null while the world has no avatar of the player's.
GameActor* FirstAvatar();
/// Takes null, and gives it for anybody without thought slots.
ThoughtSlotsItem* SlotsOf(const GameActor* avatar);

}  // namespace AvatarThoughts

namespace Requirements {

/// The first avatar has no thought, growing or ready.
class ThoughtSlotsEmptyRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// The first avatar has a thought that can be harvested.
class ThoughtCollectibleRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
