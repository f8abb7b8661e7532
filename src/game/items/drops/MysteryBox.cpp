/*
 * Draws loots at random from buckets that empty as they are drawn from, and saves what is left.
 * The descriptions hold the full lists from the game data, while an item has one current bucket
 * with a list of its own. A draw goes through the item, which moves to the next bucket when the
 * current one is empty and may refill the current one after a set number of draws. Records name
 * loots by id, so reading them needs the descriptions to find the loots again.
 */
#include "game/items/drops/MysteryBox.h"

#include <algorithm>

#include "engine/templates/Template.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/rewards/LootCashReward.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/ui/menus/MenuUtils.h"

void MysteryBoxBucketDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("loot", loots);
}

LootRewards MysteryBoxBucketDescription::CreateAllLootRewards() const {
    LootRewards rewards;
    for (const BucketLootDescription* loot : loots) {
        for (const LootEntryDescription* entry : loot->entries) {
            for (const auto* leaf : entry->subEntryGroup->GetEntries<LootSubEntryDescription>()) {
                rewards.push_back(leaf->CreateLootReward());
            }
        }
    }
    // An entry that makes no reward leaves a null, and these are taken out together at the end.
    std::erase(rewards, nullptr);
    return rewards;
}

float MysteryBoxBucketDescription::GetLootChance(const LootReward* reward) const {
    float matching = 0;
    float total = 0;
    // The chance is taken over the full list, not over what is left in a player's bucket. With
    // weights 60, 30 and 10 and the reward in the last two, it is 40 / 100 = 0.4.
    for (const BucketLootDescription* loot : loots) {
        const auto weight = static_cast<float>(loot->weight);
        total += weight;
        matching += loot->ContainsReward(reward) ? weight : 0;
    }
    // Guards the division when the list is empty or the weights add up to 0.
    return total > 0 ? matching / total : 0;
}

BucketLootDescription* MysteryBoxBucketDescription::GetBucketLootDescription(int lootId) const {
    const auto found = std::ranges::find(loots, lootId, [](const BucketLootDescription* loot) { return loot->id; });
    return found == loots.end() ? nullptr : found->Get();
}

BucketLootDescription* MysteryBoxBucketDescription::GetBucketLootDescriptionFromReward(const LootReward* reward) const {
    // Rewards of other kinds than these three are not traced back to a loot.
    if (!As<LootItemReward>(reward) && !As<LootCoinReward>(reward) && !As<LootPromoCashReward>(reward)) {
        return nullptr;
    }
    for (BucketLootDescription* loot : loots) {
        // Only the first sub-entry is compared, so a reward that comes from a later one is not
        // found.
        const auto* first = loot->GetFirstSubEntryDescription<LootSubEntryDescription>();
        if (first && first->RewardTypeEquals(reward) && first->IsIdenticalToReward(reward)) {
            return loot;
        }
    }
    return nullptr;
}

void MysteryBoxItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("assetPrefab", assetPrefab);
    fields.Attribute("resetCount", resetCount);
    fields.Children("bucket", buckets);
}

Ptr<Item::BaseItem> MysteryBoxItemDescription::CreateItem() {
    return Make<MysteryBoxItem>(this);
}

SceneObject* MysteryBoxItemDescription::CreateIcon(SceneObject* parent) {
    return iconPrefab.empty() ? nullptr : MenuUtils::CreateFromTemplate(iconPrefab, parent);
}

SceneObject* MysteryBoxItemDescription::CreateAsset(SceneObject* parent) {
    return assetPrefab.empty() ? nullptr : MenuUtils::CreateFromTemplate(assetPrefab, parent);
}

MysteryBoxBucketDescription* MysteryBoxItemDescription::GetMysteryBoxBucketDescription(int bucketId) const {
    const auto found =
        std::ranges::find(buckets, bucketId, [](const MysteryBoxBucketDescription* bucket) { return bucket->id; });
    return found == buckets.end() ? nullptr : found->Get();
}

bool MysteryBoxItemDescription::IsRepeatable() const {
    // With 5 loots and a resetCount of 5, and draws being counted, the refill falls on the draw
    // that empties the first bucket, so the box stays on it and does not move on.
    return !buckets.empty() && buckets.front()->GetLootCount() == resetCount;
}

MysteryBoxBucket::MysteryBoxBucket(MysteryBoxBucketDescription* description)
    : mysteryBoxBucketDescription(description) {
    // A new bucket starts full; ReadSaveData clears it again before it puts in what was saved.
    Fill();
}

bool MysteryBoxBucket::IsFull() const {
    // Compares the numbers only, not which loots they are.
    return loots.size() == mysteryBoxBucketDescription->loots.size();
}

bool MysteryBoxBucket::ContainsLootRewardType(const LootReward* reward) const {
    return std::ranges::any_of(loots, [&](const BucketLootDescription* loot) { return loot->ContainsReward(reward); });
}

void MysteryBoxBucket::Fill() {
    loots = mysteryBoxBucketDescription->loots;
}

BucketLootDescription* MysteryBoxBucket::NextBucketLoot() {
    // A bucket that is drawn from when empty starts over from its own description. MysteryBoxItem
    // moves on before it comes to that.
    if (IsEmpty()) {
        Fill();
    }
    BucketLootDescription* drawn = Utils::RandomUtils::PickRandomWeightable(loots);
    // The drawn entry is taken out so that it does not come up again before a refill; the
    // description still lists it. When nothing was picked, the bucket stays as it is.
    if (drawn) {
        loots.erase(std::ranges::find(loots, drawn, &Ptr<BucketLootDescription>::Get));
    }
    return drawn;
}

Ptr<RandomDropBucketItemNode> MysteryBoxBucket::WriteSaveData() const {
    const auto node = Make<RandomDropBucketItemNode>();
    node->id = mysteryBoxBucketDescription->id;
    node->loots = {};
    // An empty bucket is saved as an empty list, and the box moves on at the next draw after
    // loading.
    for (const BucketLootDescription* loot : loots) {
        node->loots.push_back(loot->id);
    }
    return node;
}

void MysteryBoxBucket::ReadSaveData(const RandomDropBucketItemNode& node) {
    loots.clear();
    // Older records hold the rewards that are left, and not the ids of their loots.
    for (const LootRewardNode* saved : node.rewards) {
        loots.emplace_back(
            mysteryBoxBucketDescription->GetBucketLootDescriptionFromReward(LootReward::ReadReward(saved)));
    }
    for (const int lootId : node.loots) {
        loots.emplace_back(mysteryBoxBucketDescription->GetBucketLootDescription(lootId));
    }
    // Loots that were not found came back as null above. They are dropped because draws and
    // searches use the entries without checking them.
    std::erase(loots, nullptr);
}

MysteryBoxItem::MysteryBoxItem(MysteryBoxItemDescription* description)
    : BaseItem(description), mysteryBoxItemDescription(description) {}

MysteryBoxBucket* MysteryBoxItem::Bucket() {
    // The first bucket is made on demand, so a box that was neither drawn from nor searched has
    // none. Null is returned only when the description has no buckets.
    if (!bucket && !mysteryBoxItemDescription->buckets.empty()) {
        bucket = Make<MysteryBoxBucket>(mysteryBoxItemDescription->buckets.front());
    }
    return bucket;
}

BucketLootDescription* MysteryBoxItem::NextBucketLoot() {
    if (!Bucket()) {
        return nullptr;
    }
    // The move has to come before the draw: otherwise the bucket would refill itself and the box
    // would not get past it.
    if (bucket->IsEmpty()) {
        MoveToNextBucket();
    }
    BucketLootDescription* drawn = bucket->NextBucketLoot();
    // These boxes skip the count below, so they leave a bucket only by emptying it.
    if (mysteryBoxItemDescription->AreRewardsExhaustible()) {
        return drawn;
    }
    // The item's resetCount counts draws since the last refill, and the description's is the
    // limit. With 5 loots and a limit of 3, the third draw refills the bucket while 2 are left.
    // With a limit of 8, the sixth draw finds it empty and moves on, and the eighth refills
    // whichever bucket is then current.
    resetCount = Utils::MathUtils::SafeAddIntValue(resetCount, 1);
    if (resetCount == mysteryBoxItemDescription->resetCount) {
        bucket->Fill();
        resetCount = 0;
    }
    return drawn;
}

bool MysteryBoxItem::ContainsLootRewardType(const LootReward* reward) {
    return Bucket() && bucket->ContainsLootRewardType(reward);
}

void MysteryBoxItem::MoveToNextBucket() {
    const auto& buckets = mysteryBoxItemDescription->buckets;
    const auto current =
        std::ranges::find(buckets, bucket->mysteryBoxBucketDescription.Get(), &Ptr<MysteryBoxBucketDescription>::Get);
    // Of three buckets, the first is 3 from the end and leads to the second; the third is 1 from
    // the end and is made anew, so the last one repeats. A bucket that is not in the list is 0
    // from the end and leads to the last as well.
    bucket = Make<MysteryBoxBucket>(buckets.end() - current > 1 ? current[1] : buckets.back());
}

Ptr<ItemNode> MysteryBoxItem::WriteSaveDataImpl() {
    const auto node = Make<MysteryBoxItemNode>();
    // No bucket is made just for saving, so an untouched box is recorded without one.
    node->bucket = bucket ? bucket->WriteSaveData() : nullptr;
    node->resetCount = resetCount;
    return node;
}

void MysteryBoxItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<MysteryBoxItemNode>(record);
    resetCount = node.resetCount;
    // Cleared first, so that a record without a bucket, or with one that the description lacks,
    // leaves none and Bucket starts again at the first. The count of draws is kept either way.
    bucket = nullptr;
    if (auto* saved =
            node.bucket ? mysteryBoxItemDescription->GetMysteryBoxBucketDescription(node.bucket->id) : nullptr) {
        bucket = Make<MysteryBoxBucket>(saved);
        bucket->ReadSaveData(*node.bucket);
    }
}
