#pragma once

#include "engine/base/Handles.h"
#include "game/server/saves/Serializer.h"

#include <vector>

class LevelDescription;
class LootReward;
namespace Item {
class BaseItem;
}

/// The player's block in a binary save.
class LocalPlayerSerializer : public Serializer {
public:
    Ptr<LevelDescription> level;
    std::vector<Ptr<Item::BaseItem>> items;
    std::vector<Ptr<LootReward>> lootRewards;
    float timeOffset = 0;

    // The format has room for these, but the game keeps them as items.
    float highScore = 0;
    int coins = 0;
    int cash = 0;
    int stock = 0;
    int maxStock = 0;
    int exp = 0;
    int bountyTokens = 0;
};

class LocalPlayerSerializer1 : public LocalPlayerSerializer {
public:
    void Read(BinaryReader& reader) override;
    void Write(BinaryWriter& writer) override;
};

class LocalPlayerSerializerVersionMapper : public SerializerVersionMapper {
public:
    using SerializerType = LocalPlayerSerializer;

    LocalPlayerSerializerVersionMapper();
};
