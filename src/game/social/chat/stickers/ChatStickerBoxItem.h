#pragma once

#include <string>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class ChatStickerItemDescription;

namespace Item {
class ChatStickerBoxItem;
}

/// <chatStickerBox>: the box that stickers come in. The game data hold exactly one.
class ChatStickerBoxItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    /// Its numbers are 0 until the reward that grants it sets them.
    Ptr<Item::ChatStickerBoxItem> CreateChatStickerBoxItem();
    SceneObject* CreateIcon(SceneObject* parent) override;

    std::string iconPrefab;
};

namespace Item {

/// A box of stickers that the player has not opened yet: so many different ones, so many of each.
class ChatStickerBoxItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    /// Those that are not permanent and whose requirements hold, in the game data's order.
    static std::vector<ChatStickerItemDescription*> GetValidChatStickerItems();

    /// What one opening gives, granted to nobody: each sticker at most once.
    LootRewards GetChatStickerItemRewards() const;
    /// Grants them, pending, uses the box up and journals it.
    LootRewards Open();

    int types = 0;
    int countPerType = 0;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

}  // namespace Item
