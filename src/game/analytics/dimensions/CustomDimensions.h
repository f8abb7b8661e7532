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

/// Whether the player's account is backed up with one social platform. It is stored only while it is, so that a
/// player who unlinks keeps his "Yes" until his account is disabled.
class BackedUpCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    bool HasValue() const override { return SocialId().has_value(); }
    OptionalText GetValue() const override { return YesOrNo(SocialId().has_value()); }

protected:
    virtual const OptionalText& SocialId() const = 0;
};

class BackedUpWithFacebookCustomDimensionDescription : public BackedUpCustomDimensionDescription {
    const OptionalText& SocialId() const override;
};

class BackedUpWithGameCenterCustomDimensionDescription : public BackedUpCustomDimensionDescription {
    const OptionalText& SocialId() const override;
};

class BackedUpWithGooglePlayCustomDimensionDescription : public BackedUpCustomDimensionDescription {
    const OptionalText& SocialId() const override;
};

/// Whether the social network's session is valid.
class FacebookLoginCustomDimensionDescription : public PersistedCustomDimensionDescription {
public:
    OptionalText GetValue() const override;
};

void RegisterCustomDimensions();
