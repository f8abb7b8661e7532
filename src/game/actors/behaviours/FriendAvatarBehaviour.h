#pragma once

#include "game/actors/behaviours/ActorComponentFor.h"
#include "game/actors/behaviours/HumanAvatarBehaviour.h"
#include "game/actors/characters/FriendCharacterManager.h"

class PathWaypoint;

/// <friendAvatar>.
class FriendAvatarComponentDescription : public HumanAvatarComponentDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// A guest in somebody's world. Unless it has a random start, it walks in from the street.
class FriendAvatarBehaviour : public HumanAvatarBehaviour {
public:
    /// Null in a world without waypoints.
    PathWaypoint* GetSpawnPoint() const;

    void ExitScene() override;
    bool IsReadyForSocialActivity(LocalPlayer* player) const override;

    void OnStarted() override;

    FriendAvatarSpawnContext spawnContext = FriendAvatarSpawnContext::Unknown;
};

using FriendAvatarComponent = ActorComponentFor<FriendAvatarBehaviour>;
