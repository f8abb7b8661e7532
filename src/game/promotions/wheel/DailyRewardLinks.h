#pragma once

#include "game/gamedata/requirements/Requirement.h"
#include "game/quests/achievements/AchievementKinds.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/ui/tooltips/ToolTipLink.h"

/// Opens the daily wheel.
class ToolTipOpenDailyReward : public ToolTipLink {
public:
    void Open() override;
};

namespace Requirements {

/// The wheel stands in the world and the local player can spin it.
class CanSpinDailyWheelRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements

/// <dailyRewardSuggestion>: the wheel can be spun.
class DailyRewardSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenDailyReward>(); }
};

namespace Achievements {

/// Counts the prizes taken from the wheel.
class ClaimDailyRewardAchievement : public CountingAchievement<&GameEventManager::DailyRewardClaimedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

}  // namespace Achievements

class ClaimDailyRewardAchievementDescription
    : public AchievementKindDescription<Achievements::ClaimDailyRewardAchievement> {};

/// Whether the wheel stands in the world and the local player can spin it.
bool CanSpinDailyWheel();
