/*
 * Moves rewards to and from their two saved forms and supplies the defaults that subclasses may
 * override. In both forms a static function settles the class, and the virtual methods handle the
 * content: binary data starts with a numeric type id, while a record is recognised by its node
 * class.
 */
#include "game/items/rewards/LootReward.h"

#include <typeinfo>

#include "engine/base/DataError.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/records/LootNodes.h"
#include "game/server/saves/SerializerUtils.h"

namespace {
constexpr float kSlideDelaySeconds = 0.5f;
}

void LootReward::WriteReward(LootReward& reward, BinaryWriter& writer) {
    writer.WriteInt32(LootRewardTypeIdMappings::GetIdFromType(reward));
    reward.WriteSaveData(writer);
}

Ptr<LootReward> LootReward::ReadReward(BinaryReader& reader) {
    const int typeId = reader.ReadInt32();
    const Ptr<LootReward> reward = LootRewardTypeIdMappings::CreateInstanceFromId(typeId);
    if (!reward) {
        // The stream does not say how long the data behind the id is, so an unknown reward cannot
        // be skipped.
        throw DataError("No reward has the type id " + std::to_string(typeId));
    }
    reward->ReadSaveData(reader);
    return reward;
}

Ptr<LootRewardNode> LootReward::WriteReward(LootReward* reward) {
    return reward ? As<LootRewardNode>(reward->WriteSaveData()) : nullptr;
}

Ptr<LootReward> LootReward::ReadReward(const LootRewardNode* node) {
    // Unlike the binary form, an unknown record gives null and does not throw.
    const Ptr<LootReward> reward = node ? LootRewardTypeIdMappings::CreateInstanceFromNode(*node) : nullptr;
    if (reward) {
        reward->ReadSaveData(*node);
    }
    return reward;
}

bool LootReward::IsValid(LootContext& context) const {
    return IsValid(*context.player);
}

void LootReward::AddToPlayer(LootContext& context) {
    AddToPlayer(*context.player);
}

float LootReward::GetSlideDelay() const {
    return kSlideDelaySeconds;
}

bool LootReward::RewardTypeEquals(const LootReward* other) const {
    return other && typeid(*this) == typeid(*other);
}

void LootReward::MergeToList(LootRewards& to) {
    for (LootReward* listed : to) {
        if (listed->MergeFrom(*this)) {
            return;
        }
    }
    // The list shares this object, so later merges change it too: 5 coins appended here become 8
    // when 3 more are merged.
    to.emplace_back(this);
}

void LootReward::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void LootReward::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<Utils::JsonNode> LootReward::WriteSaveData() {
    return nullptr;
}
