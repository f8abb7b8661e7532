#pragma once

#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/RequirementContext.h"

class LocalPlayer;
class Relationship;

namespace Requirements {

/// What a bond with one other player is tested in: the local player's relationship with him, or none.
class RelationshipRequirementContext : public RequirementContext {
public:
    RelationshipRequirementContext(Relationship* relationship, LocalPlayer* player);

    Ref<Relationship> relationship;
};

/// <relationshipLevelRequirement>: some bond of the player has reached a status level.
class RelationshipLevelRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int level = 0;
};

/// <playerRelationshipLevelRequirement>: the bond of the context has reached a status level. Without such a context
/// it never holds.
class PlayerRelationshipLevelRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int level = 0;
};

}  // namespace Requirements
