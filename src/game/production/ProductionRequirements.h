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

/// Some food building has a dish to collect.
class ProductCompletedRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// The food building on this cell has a dish to collect.
class FoodBuildingHasCompletedProductRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int gridX = 0;
    int gridY = 0;
};

}  // namespace Requirements
