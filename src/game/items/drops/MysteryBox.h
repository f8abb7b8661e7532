#pragma once

#include <string>
#include <vector>

#include "game/items/BaseItem.h"

class BucketLootDescription;
class LootReward;
class RandomDropBucketItemNode;

/// One <bucket> of a mystery box: prizes that are each given once.
class MysteryBoxBucketDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int GetLootCount() const { return static_cast<int>(loots.size()); }
    /// Everything that it can give, for a list of possible prizes.
    std::vector<Ptr<LootReward>> CreateAllLootRewards() const;
    /// From 0 to 1: how likely the full bucket is to give this kind of reward.
    float GetLootChance(const LootReward* reward) const;

    // Both are null when no loot matches.
    BucketLootDescription* GetBucketLootDescription(int lootId) const;
    BucketLootDescription* GetBucketLootDescriptionFromReward(const LootReward* reward) const;

    std::vector<Ptr<BucketLootDescription>> loots;
};

/// <mysteryBox>: buckets that are emptied in turn. The last one is used again and again.
class MysteryBoxItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// The box that a menu opens.
    SceneObject* CreateAsset(SceneObject* parent);

    MysteryBoxBucketDescription* GetMysteryBoxBucketDescription(int bucketId) const;
    bool AreRewardsExhaustible() const { return resetCount == 0; }
    /// Whether the first bucket is filled up just as it runs out.
    bool IsRepeatable() const;

    std::string iconPrefab;
    std::string assetPrefab;
    /// After so many openings the current bucket is full again; 0 for never.
    int resetCount = 0;
    std::vector<Ptr<MysteryBoxBucketDescription>> buckets;
};

/// What is left of one bucket.
class MysteryBoxBucket : public Managed {
public:
    /// Starts full.
    explicit MysteryBoxBucket(MysteryBoxBucketDescription* description);

    const std::vector<Ptr<BucketLootDescription>>& LootsLeft() const { return loots; }
    bool IsEmpty() const { return loots.empty(); }
    bool IsFull() const;
    bool ContainsLootRewardType(const LootReward* reward) const;

    void Fill();
    /// Takes one out by weight, or none.
    BucketLootDescription* NextBucketLoot();

    Ptr<RandomDropBucketItemNode> WriteSaveData() const;
    void ReadSaveData(const RandomDropBucketItemNode& node);

    const Ptr<MysteryBoxBucketDescription> mysteryBoxBucketDescription;

private:
    std::vector<Ptr<BucketLootDescription>> loots;
};

/// A box in use. The feature that awards it keeps it and saves it, and credits and journals what is drawn.
class MysteryBoxItem : public Item::BaseItem {
public:
    explicit MysteryBoxItem(MysteryBoxItemDescription* description);

    /// The current bucket; null for a box that has none.
    MysteryBoxBucket* Bucket();
    /// Opens the box once. Null when there is nothing in it.
    BucketLootDescription* NextBucketLoot();
    /// Whether the current bucket can still give this kind of reward.
    bool ContainsLootRewardType(const LootReward* reward);

    const Ptr<MysteryBoxItemDescription> mysteryBoxItemDescription;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void MoveToNextBucket();

    Ptr<MysteryBoxBucket> bucket;
    /// The openings since the last refill.
    int resetCount = 0;
};
