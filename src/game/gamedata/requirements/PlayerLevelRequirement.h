#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// The player's level lies in a range, both ends included.
class PlayerLevelRequirement : public Requirement {
public:
    PlayerLevelRequirement() = default;
    explicit PlayerLevelRequirement(int level) : level(level) {}

    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    bool PossibleToSatisfy(const RequirementContext* context = nullptr) const override;
    bool PossibleToUnsatisfy(const RequirementContext* context = nullptr) const override;
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr) override;
    Ptr<RequirementEventDispatcher> CreateUnsatisfyEventDispatcher(
        const RequirementContext* context = nullptr) override;
    OptionalText GetProgressText() const override;
    std::string GetDefaultDescriptionText() const override;

    bool IsPlayerLevelSatisfied(int playerLevel) const;

    int level = 0;
    /// 0 for no maximum.
    int maxLevel = 0;
};

/// Before the player has arrived from the server, tests the level that was stored when the game last ran.
class PlayerLevelCustomDimensionRequirement : public PlayerLevelRequirement {
public:
    using PlayerLevelRequirement::PlayerLevelRequirement;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// Counts the share of the current level's experience too: 5.5 is half way through level 5.
class PlayerLevelProgressRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    float level = 0;
    /// 0 for no maximum.
    float maxLevel = 0;
};

}  // namespace Requirements
