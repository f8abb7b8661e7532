#pragma once

#include <vector>

#include "engine/base/Handles.h"
#include "engine/base/Text.h"

class CharacterInteractionDescription;
class GameActor;
class LocalPlayer;

using CharacterInteractions = std::vector<Ptr<CharacterInteractionDescription>>;

/// How fast a character goes, in cells a second.
class LocomotionInterface {
public:
    virtual ~LocomotionInterface() = default;

    virtual float RunSpeed() const = 0;
    virtual float WalkSpeed() const = 0;
    /// For a walk of so many cells.
    virtual bool IsRunning(int distance, float& speed) const = 0;
};

/// A behaviour whose actor can meet others.
class SocialCharacterInterface {
public:
    virtual ~SocialCharacterInterface() = default;

    virtual GameActor* GetGameActor() const = 0;
    /// None when it stands for nobody.
    virtual OptionalText PlayerId() const = 0;
    /// Whether it stands for the local player.
    virtual bool IsLocal() const = 0;
    virtual int MaxSearchDistanceForInteraction() const = 0;
    virtual bool IsReadyForSocialActivity(LocalPlayer* player) const = 0;

    /// What the player is offered when he taps it. Each refresh draws them anew.
    virtual CharacterInteractions GetCharacterInteractions() const = 0;
    virtual void RefreshCharacterInteractions(LocalPlayer* player) = 0;
};
