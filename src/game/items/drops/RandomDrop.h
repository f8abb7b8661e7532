#pragma once

#include <vector>

#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class Loots;
class LootSubEntryDescription;

/// <randomDropBucket>: what a full bag holds, one reward for each child.
class RandomDropBucketDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    std::vector<Ptr<LootSubEntryDescription>> subEntries;
};

/// One <bucket> of a drop: how often that bag is drawn from.
class RandomDropContainedBucketDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int bucketId = 0;
    int count = 0;
};

/// <randomDrop>: the extra rewards that are spread over one level.
class RandomDropDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    int GetTotalBucketCount() const;

    int level = 0;
    std::vector<Ptr<RandomDropContainedBucketDescription>> buckets;
};

/// A bag of rewards that is handed out unit by unit, and refilled when it has run dry.
class RandomDropBucket : public Item::BaseItem {
public:
    explicit RandomDropBucket(RandomDropBucketDescription* description);

    /// One unit at random; null when even a full bag holds nothing.
    Ptr<Loots> NextRandomDropLoots();
    bool IsEmpty() const { return lootRewards.empty(); }
    /// Items count one by one, and any other reward once.
    int CountItemsLeft() const;
    void CreateDefaultRewards();
    /// Takes one unit of this reward out of the bag.
    Ptr<LootReward> RemoveSingleLootReward(LootReward* reward);

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void PutIn(LootReward* reward);

    Ptr<RandomDropBucketDescription> bucketDescription;
    LootRewards lootRewards;
};

/// The buckets that one level has still to release.
class RandomDrop : public Item::BaseItem {
public:
    using Buckets = std::vector<RandomDropBucketDescription*>;

    explicit RandomDrop(RandomDropDescription* description);

    void Start();
    bool IsEmpty() const { return bucketIds.empty(); }
    /// Releases what the owner's experience has earned since the last call. Ids that name no bucket are dropped.
    Buckets PickValidBuckets();
    /// Releases one at random; null when its id names no bucket, or none is left.
    RandomDropBucketDescription* PickBucket();

    const Ptr<RandomDropDescription> dropDescription;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    int CountDueBuckets(int levelExp) const;

    std::vector<int> bucketIds;
};
