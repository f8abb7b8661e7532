#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The player can pay for the next level of a storage.
class StorageUpgradableRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int storageId = 0;
};

}  // namespace Requirements
