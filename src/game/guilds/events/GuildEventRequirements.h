#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// <guildEventLevelRequirement>: the running club event has reached a level.
class GuildEventLevelRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    /// Players count the event's milestones from 0, one below its levels.
    std::string GetDefaultDescriptionText() const override;

    int level = 0;
};

/// <canClaimGuildEventPrizeRequirement>: the player holds the prize of a club event, and earned it.
class CanClaimGuildEventPrizeRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int guildEventId = 0;
};

/// <canStartNextGuildEventRequirement>: a club event waits for the player to start it.
class CanStartNextGuildEventRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
