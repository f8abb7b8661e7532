/*
 * Reads and writes the player's block of a binary save as a plain run of values. Nothing in the
 * stream names a field, so Read and Write must keep the same order and the same types. Each list
 * is preceded by its count, and each reward by its type id.
 */
#include "game/server/saves/LocalPlayerSerializer.h"

#include "engine/base/DataError.h"
#include "game/items/BaseItem.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootRewardTypeIdMappings.h"
#include "game/server/saves/BinarySaveUtils.h"

#include <string>

namespace {

Ptr<LootReward> ReadReward(BinaryReader& reader) {
    const int typeId = reader.ReadInt32();
    Ptr<LootReward> reward = LootRewardTypeIdMappings::CreateInstanceFromId(typeId);
    // No length is stored with a reward, so one of an unknown type cannot be skipped, and the
    // whole read stops.
    if (!reward) {
        throw DataError("A saved reward is of the unknown type " + std::to_string(typeId));
    }
    reward->ReadSaveData(reader);
    return reward;
}

}  // namespace

void LocalPlayerSerializer1::Read(BinaryReader& reader) {
    level = As<LevelDescription>(Utils::BinarySaveUtils::ReadDescription(reader));
    highScore = reader.ReadFloat();
    // The order must match the list in Write, or the counters would swap values unnoticed.
    for (int* counter : {&coins, &cash, &stock, &maxStock, &exp, &bountyTokens}) {
        *counter = reader.ReadInt32();
    }
    items.clear();
    // A count of zero or less reads no items.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        items.push_back(Utils::BinarySaveUtils::ReadItem(reader));
    }
    lootRewards.clear();
    for (int left = reader.ReadInt32(); left > 0; --left) {
        lootRewards.push_back(ReadReward(reader));
    }
    timeOffset = reader.ReadFloat();
}

void LocalPlayerSerializer1::Write(BinaryWriter& writer) {
    Utils::BinarySaveUtils::WriteDescription(level, writer);
    writer.WriteFloat(highScore);
    for (const int counter : {coins, cash, stock, maxStock, exp, bountyTokens}) {
        writer.WriteInt32(counter);
    }
    writer.WriteInt32(static_cast<int>(items.size()));
    for (Item::BaseItem* item : items) {
        Utils::BinarySaveUtils::WriteItem(*item, writer);
    }
    writer.WriteInt32(static_cast<int>(lootRewards.size()));
    for (LootReward* reward : lootRewards) {
        writer.WriteInt32(LootRewardTypeIdMappings::GetIdFromType(*reward));
        reward->WriteSaveData(writer);
    }
    writer.WriteFloat(timeOffset);
}

LocalPlayerSerializerVersionMapper::LocalPlayerSerializerVersionMapper() {
    RegisterSerializer<LocalPlayerSerializer1>(1);
    // Versions 1 and 2 share one layout. A different layout needs a new class under a higher
    // number, since this one still has to read both.
    RegisterSerializer<LocalPlayerSerializer1>(2);
}
