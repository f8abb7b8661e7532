#pragma once

#include "engine/base/Handles.h"

class HelpMessageNode;
class LootReward;

/// What one friend's help paid, so that its icon can show his portrait.
struct LootFriendBonusReward {
    Ptr<HelpMessageNode> helpMessageNode;
    Ptr<LootReward> lootReward;
};
