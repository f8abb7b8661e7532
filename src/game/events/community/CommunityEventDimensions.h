#pragma once

#include "game/analytics/dimensions/CustomDimensionDescription.h"

class CommunityEventItem;

/// The community event's facts that go with every analytics event while the player takes part; otherwise none.
class CommunityEventCustomDimensionDescription : public PersistedCustomDimensionDescription {
protected:
    /// Null while the player takes part in no community event.
    static CommunityEventItem* ActiveItem();
};

class CommunityEventIdCustomDimension : public CommunityEventCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

class CommunityEventLevelCustomDimension : public CommunityEventCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// Every point earned in the event, those spent on levels included.
class CommunityEventPointsCustomDimension : public CommunityEventCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

void RegisterCommunityEventDimensions();
