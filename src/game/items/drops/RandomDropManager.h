#pragma once

#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootReward.h"

class RandomDrop;
class RandomDropBucketDescription;
class RandomDropDescription;

/// Takes the local player through the random drops, level by level, and journals every step.
class RandomDropManager : public Utils::SingletonBehaviour<RandomDropManager> {
public:
    /// Draws whatever the player's experience has earned. The rewards are credited, and pending until they are shown.
    LootRewards CreateNextRandomDropRewardletRewards();
    /// Moves on from an empty drop. The last one stays.
    void UpdateCurrentRandomDrop();
    void CreateCurrentRandomDrop(RandomDropDescription* description);

    void OnCreated() override;

private:
    LootRewards DrawFrom(RandomDropBucketDescription& bucket);

    Ptr<LocalPlayer> player;
    Ptr<RandomDrop> currentRandomDrop;
    /// By ascending level.
    std::vector<Ptr<RandomDropDescription>> randomDropDescriptions;
};
