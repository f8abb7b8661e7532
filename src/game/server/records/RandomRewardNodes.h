#pragma once

#include "game/server/records/ItemNodes.h"

class LootRewardNode;

/// What is left in a bucket: the rewards of a random drop, or the ids of a mystery box's loot entries.
class RandomDropBucketItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<LootRewardNode>> rewards;
    RecordList<int> loots;
};

class RandomDropItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> bucketIds;
};

class MysteryBoxItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<RandomDropBucketItemNode> bucket;
    int resetCount = 0;
};

void RegisterRandomRewardNodes();
