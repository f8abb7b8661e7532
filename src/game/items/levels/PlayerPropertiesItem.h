#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/items/BaseItem.h"

class LevelDescription;

/// <playerProperties>
class PlayerPropertiesItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

/// The player's level and small settings, kept as an item so that they travel in his record. Change them through
/// LocalPlayer, which tells listeners and the journal.
class PlayerPropertiesItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    LevelDescription* Level() const { return level; }
    void SetLevel(LevelDescription* value);
    /// An unknown id leaves the player without a level, but is written back as it came.
    void SetLevelById(int descriptionId);

    bool spentPaidCash = false;
    /// Whether each "new" badge has been viewed, by item id.
    OrderedMap<int, bool> badgedItemStates;
    std::int64_t lastReadChatMessageTime = 0;
    std::int64_t lastReadGuildMessageTime = 0;
    int ordersComplete = 0;
    float timeOffset = 0;
    bool useAvatarPortrait = false;
    bool disableGuildInvites = false;
    /// The server's notes on which data migrations it has applied.
    std::optional<std::vector<std::string>> migrations;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Ptr<LevelDescription> level;
    int levelId = 0;
};
