#pragma once

#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/gamedata/requirements/Requirement.h"

/// The facts of the player's food club and club event that go with every analytics event. The club's own facts are
/// kept only once the club's information has arrived, so that a start-up does not forget the club.
class FoodClubCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    bool HasValue() const override;
};

class FoodClubIdCustomDimensionDescription : public FoodClubCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// No game data holds it; the support mail looks for it all the same.
class FoodClubNameCustomDimensionDescription : public FoodClubCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class FoodClubJoinedCustomDimensionDescription : public FoodClubCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class FoodClubMemberCountCustomDimensionDescription : public FoodClubCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// "Yes" once the club has the points for the standings of the running event.
class FoodClubQualifiedCustomDimensionDescription : public FoodClubCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// How many clubs the club's group holds.
class FoodClubCompetitorsCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class FoodClubRankCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// The player's place among the club's members, while all of them are known.
class FoodClubPlayerRankCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// The milestone of the running event, as its analytics name it.
class EventLevelCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class EventIdCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class EventPointsCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// "Yes" once the player has served enough for the event's prize.
class EventBadgeUnlockedCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

namespace Requirements {

/// The player is in a club: live with a player, else as last stored. Without the dimension in the game data, false.
class FoodClubJoinedCustomDimensionRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// The dimension exists and does not say "Yes"; nothing stored counts as not joined.
class FoodClubNotJoinedCustomDimensionRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements

void RegisterGuildEventDimensions();
