#pragma once

#include <vector>

#include "engine/base/Handles.h"

class LootReward;

/// Queues the celebration of an upgrade of the storage that has no building: the camera goes to the avatar, who cheers
/// while the rewards fly. The rewards are pending until it has shown them. False when one is waiting already.
bool TryQueueInventoryUpgradeAnimation(const std::vector<Ptr<LootReward>>& rewards);
