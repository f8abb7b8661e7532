#pragma once

#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/analytics/push/PushTags.h"
#include "game/gamedata/requirements/Requirement.h"

/// <vipStatusCustomDimension>: "Confirmed", "Eligible" or "No".
class VipStatusCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// <vipStatus>: the same as a push tag.
class VipStatusPushTagDescription : public PushTagDescription {
public:
    OptionalText GetValue() const override;
};

namespace Requirements {

/// <vipStatusCustomDimensionRequirement>: the VIP status is `status`, letter case included. Before the player has
/// arrived it reads the status stored when the game last ran.
class VipStatusCustomDimensionRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    OptionalText status;
};

}  // namespace Requirements
