#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The player has fewer avatars than this.
class ActiveLockedPlayerAvatarCountRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int count = 1;
};

}  // namespace Requirements
