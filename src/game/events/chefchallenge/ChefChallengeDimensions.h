#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "game/analytics/dimensions/CustomDimensionDescription.h"

class AnalyticsEvent;
class ChefChallengeItem;
class LocalPlayer;

/// The chef challenge's facts that go with every analytics event while a challenge runs; between challenges none.
class ChefChallengeCustomDimensionDescription : public PersistedCustomDimensionDescription {
protected:
    /// Null while no challenge is active.
    static ChefChallengeItem* ActiveItem();
};

class ChefChallengeHeatPointsCustomDimensionDescription : public ChefChallengeCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// "CC." and the start's date.
class ChefChallengeIdCustomDimensionDescription : public ChefChallengeCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class ChefChallengeMilestoneCustomDimensionDescription : public ChefChallengeCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class ChefChallengeQualifyCustomDimensionDescription : public ChefChallengeCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// The player's place in the cached standings. It keeps its last value while a qualified player's standings are not
/// at hand yet.
class ChefChallengeRankCustomDimensionDescription : public ChefChallengeCustomDimensionDescription {
public:
    bool HasValue() const override;
    OptionalText GetValue() const override;
};

/// "CC.yyyy.MM.dd".
std::string FormatChefChallengeDateToAnalyticsId(DateTime date);

namespace AnalyticsEventUtils {
/// The player's challenge on an event: its milestone, its id by the given start or else its own, and the cached rank.
/// Nothing for a player without a challenge.
void AddChefChallengeParameters(AnalyticsEvent& event, LocalPlayer* player, std::optional<DateTime> startTime);
}  // namespace AnalyticsEventUtils

void RegisterChefChallengeDimensions();
