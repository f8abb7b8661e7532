/*
 * Lists the JSON fields of the random reward items and registers their classes under ItemNode.
 */
#include "game/server/records/RandomRewardNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/RecordFields.h"

void RandomDropBucketItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // LootRewardNode must be a complete type to be created or written, so its header is included
    // here.
    fields.Add("rewards", rewards);
    fields.Add("loots", loots);
}

void RandomDropItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("bucketIds", bucketIds);
}

void MysteryBoxItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // Nests the whole bucket, whereas RandomDropItemNode stores ids.
    fields.Add("bucket", bucket);
    fields.Add("resetCount", resetCount);
}

void RegisterRandomRewardNodes() {
    RegisterRecord<RandomDropBucketItemNode, ItemNode>("RandomDropBucketItemNode");
    RegisterRecord<RandomDropItemNode, ItemNode>("RandomDropItemNode");
    RegisterRecord<MysteryBoxItemNode, ItemNode>("MysteryBoxItemNode");
}
