#pragma once

#include <string>
#include <vector>

#include "game/foundation/platform/RuntimePlatformUtils.h"
#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The game runs on one of these platforms; on any, when none is listed.
class PlatformRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    /// The device never changes, so there is nothing to wait for, even when it holds.
    bool PossibleToSatisfy(const RequirementContext* /*context*/ = nullptr) const override { return false; }

    std::vector<RuntimePlatformGroup> platformGroups;
};

/// The game is set to this language.
class LanguageSettingRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    /// In lower case.
    std::string lang;
};

}  // namespace Requirements
