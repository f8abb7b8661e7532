#pragma once

#include "game/avatars/Gender.h"
#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The player's avatar has exactly this gender; ANY is no wildcard.
class GenderRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    Gender gender = Gender::ANY;
};

}  // namespace Requirements
