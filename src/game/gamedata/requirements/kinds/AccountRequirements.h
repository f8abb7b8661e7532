#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The player's account was made strictly between the dates that are given.
class AccountCreatedAtRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    std::optional<DateTime> before;
    std::optional<DateTime> after;
};

/// The reminder to log in has not been shown for so long.
class LastGameLoginPopupTimeRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    /// In seconds.
    float displayCooldown = 0;
};

class BackedUpWithFacebookRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

class BackedUpWithGameCenterRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

class BackedUpWithGooglePlayRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// No social account is linked to the local player's.
class HasNoBackupRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// The world on show is another player's.
class IsVisitingRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
