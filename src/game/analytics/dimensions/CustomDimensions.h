#pragma once

// The dimensions that requirements fall back on. The others are known only to the game data.

#include "game/analytics/dimensions/CustomDimensionDescription.h"

class PlayerLevelCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// What the player has spent in the store, in US dollars.
class LtvIapCustomDimension : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

/// Whether a building stands finished in the world.
class UnlockBuildingCustomDimension : public PersistedCustomDimensionDescription {
public:
    static bool IsUnlocked(int buildingId);

    void DeclareFields(XmlFields& fields) override;
    OptionalText GetValue() const override { return YesOrNo(IsUnlocked(buildingId)); }

    int buildingId = 0;
};

void RegisterCustomDimensions();
