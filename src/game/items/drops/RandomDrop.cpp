/*
 * Spreads a level's extra rewards over the experience that the player earns in it. A RandomDrop
 * holds one bucket id for each draw still to come, and PickValidBuckets releases ids as the
 * experience grows. Each id names a RandomDropBucketDescription, whose RandomDropBucket is a bag
 * that gives out one unit per draw and fills itself when it is drawn from while empty. A new drop
 * needs Start before it can release anything, because the constructor leaves the id list empty; a
 * loaded drop gets its list from the save.
 */
#include "game/items/drops/RandomDrop.h"

#include <algorithm>

#include "game/foundation/utils/MathUtils.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

// The weight of a reward in the draw: three copies of an item weigh 3, and any other reward weighs
// 1 whatever its amount. A negative item count is taken as 0 so that it cannot lower the sum.
int UnitsOf(const LootReward* reward) {
    const auto* items = As<LootItemReward>(reward);
    return items ? std::max(items->count, 0) : 1;
}

}  // namespace

void RandomDropBucketDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Kinds<LootSubEntryXmlToTypeMappings>(subEntries);
}

Ptr<Item::BaseItem> RandomDropBucketDescription::CreateItem() {
    return Make<RandomDropBucket>(this);
}

void RandomDropContainedBucketDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("bucketId", bucketId);
    fields.Attribute("count", count);
}

void RandomDropDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Children("bucket", buckets);
}

Ptr<Item::BaseItem> RandomDropDescription::CreateItem() {
    return Make<RandomDrop>(this);
}

int RandomDropDescription::GetTotalBucketCount() const {
    int total = 0;
    for (const RandomDropContainedBucketDescription* bucket : buckets) {
        // Clamped just as in Start. CountDueBuckets subtracts the ids left from this total, so the
        // two must agree.
        total += std::max(bucket->count, 0);
    }
    return total;
}

RandomDropBucket::RandomDropBucket(RandomDropBucketDescription* description)
    : BaseItem(description), bucketDescription(description) {}

Ptr<Loots> RandomDropBucket::NextRandomDropLoots() {
    // A bag that was just created is filled here, at its first draw.
    if (IsEmpty()) {
        CreateDefaultRewards();
    }
    const int units = CountItemsLeft();
    if (units < 1) {
        return nullptr;
    }
    int unit = Utils::RandomUtils::RangeInt(0, units);
    // Walks the rewards until the rolled unit is used up. With 3 copies of an item and then one
    // other reward there are 4 units: a roll of 2 becomes -1 at the item, while a roll of 3
    // becomes 0 there and -1 at the second reward.
    for (LootReward* reward : lootRewards) {
        unit -= UnitsOf(reward);
        if (unit < 0) {
            // The loop must end here, since the removal may erase an entry of the list that is
            // being walked.
            return Make<Loots>(LootRewards{RemoveSingleLootReward(reward)});
        }
    }
    return nullptr;
}

int RandomDropBucket::CountItemsLeft() const {
    int units = 0;
    for (const LootReward* reward : lootRewards) {
        units = Utils::MathUtils::SafeAddIntValue(units, UnitsOf(reward));
    }
    return units;
}

void RandomDropBucket::CreateDefaultRewards() {
    lootRewards.clear();
    for (const LootSubEntryDescription* subEntry : bucketDescription->subEntries) {
        PutIn(subEntry->CreateLootReward());
    }
}

void RandomDropBucket::PutIn(LootReward* reward) {
    // A reward of no units could never be drawn, and would keep the bag from being refilled.
    if (reward && UnitsOf(reward) > 0) {
        lootRewards.emplace_back(reward);
    }
}

Ptr<LootReward> RandomDropBucket::RemoveSingleLootReward(LootReward* reward) {
    if (auto* items = As<LootItemReward>(reward); items && items->count > 1) {
        --items->count;
        // The unit leaves as a new reward of one, and the bag keeps the old one with its lowered
        // count.
        return Make<LootItemReward>(items->itemDescription, 1);
    }
    std::erase(lootRewards, reward);
    return reward;
}

void RandomDropBucket::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    Loots::WriteRewards(lootRewards, writer);
}

void RandomDropBucket::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    lootRewards = Loots::ReadRewards(reader);
}

Ptr<ItemNode> RandomDropBucket::WriteSaveDataImpl() {
    const auto node = Make<RandomDropBucketItemNode>();
    node->rewards = {};
    for (LootReward* reward : lootRewards) {
        if (const Ptr<LootRewardNode> saved = LootReward::WriteReward(reward)) {
            node->rewards.push_back(saved);
        }
    }
    return node;
}

void RandomDropBucket::ReadSaveDataImpl(const ItemNode& record) {
    lootRewards.clear();
    for (const LootRewardNode* saved : RecordAs<RandomDropBucketItemNode>(record).rewards) {
        // PutIn drops a reward that is null or has no units, just as when the bag is filled.
        PutIn(LootReward::ReadReward(saved));
    }
}

RandomDrop::RandomDrop(RandomDropDescription* description) : BaseItem(description), dropDescription(description) {}

void RandomDrop::Start() {
    bucketIds.clear();
    for (const RandomDropContainedBucketDescription* bucket : dropDescription->buckets) {
        // Counts of 2 for bucket 7 and 1 for bucket 9 give the ids 7, 7, 9.
        bucketIds.insert(bucketIds.end(), std::max(bucket->count, 0), bucket->bucketId);
    }
}

RandomDrop::Buckets RandomDrop::PickValidBuckets() {
    const LevelDescription* level = LevelDatabase::Instance().GetLevelDescriptionFromLevel(dropDescription->level);
    // A level without experience would make the step in CountDueBuckets zero, and the owner's
    // experience is divided by that step.
    if (!Owner() || !level || level->exp == 0) {
        return {};
    }
    Buckets released;
    if (Owner()->LevelNumber() > dropDescription->level) {
        // Once the owner is past the level, all remaining ids come out together. The exchange
        // leaves the list empty, so a second call releases nothing.
        for (const int bucketId : std::exchange(bucketIds, {})) {
            released.push_back(DescriptionDatabase::FindDescription<RandomDropBucketDescription>(bucketId));
        }
    } else if (Owner()->LevelNumber() == dropDescription->level) {
        // The number due is worked out once, before the picks. It cannot exceed the ids left,
        // because the number earned is capped at the total.
        for (int due = CountDueBuckets(level->exp); due > 0; --due) {
            released.push_back(PickBucket());
        }
    }
    std::erase(released, nullptr);
    return released;
}

// Splits the level into one more step than there are draws, so that the last draw comes before the
// level ends. With 100 experience and 3 draws a step is 25: at 60 the owner has earned 2, and if 2
// ids are left then 1 was released, so 1 is due.
int RandomDrop::CountDueBuckets(int levelExp) const {
    const int total = dropDescription->GetTotalBucketCount();
    const float step = static_cast<float>(levelExp) / static_cast<float>(total + 1);
    const int earned = std::min(FloorToInt(static_cast<float>(Owner()->Exp()) / step), total);
    const int releasedSoFar = total - static_cast<int>(bucketIds.size());
    return earned - releasedSoFar;
}

RandomDropBucketDescription* RandomDrop::PickBucket() {
    if (IsEmpty()) {
        return nullptr;
    }
    return DescriptionDatabase::FindDescription<RandomDropBucketDescription>(Utils::RandomBucket(bucketIds).NextItem());
}

void RandomDrop::WriteSaveDataImpl(BinaryWriter& writer) {
    // The ids left are all the progress there is to save; the number released follows from them
    // and the description's total.
    Utils::BinarySaveUtils::WriteIntList(bucketIds, writer);
}

void RandomDrop::ReadSaveDataImpl(BinaryReader& reader) {
    bucketIds = Utils::BinarySaveUtils::ReadIntList(reader);
}

Ptr<ItemNode> RandomDrop::WriteSaveDataImpl() {
    const auto node = Make<RandomDropItemNode>();
    node->bucketIds = bucketIds;
    return node;
}

void RandomDrop::ReadSaveDataImpl(const ItemNode& record) {
    const auto& saved = RecordAs<RandomDropItemNode>(record).bucketIds;
    bucketIds.assign(saved.begin(), saved.end());
}
