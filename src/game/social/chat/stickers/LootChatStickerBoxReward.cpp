/*
 * Turns a loot table entry into a box of stickers in the player's possession. The entry creates a
 * reward with its two numbers, and the reward makes the actual box on first demand, whether for
 * the icon, for the player or for a listener. All of them then share that one box.
 */
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/LootNodes.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/ui/flying/FlyTargets.h"

Item::ChatStickerBoxItem* LootChatStickerBoxReward::ChatStickerBoxItem() {
    // The box is made once and kept, so the one that AddToPlayer hands over is the same that the
    // box manager later shows. The numbers are copied at that moment; changing them on the reward
    // afterwards does not reach the box.
    if (!chatStickerBoxItem) {
        if (auto* box = DescriptionDatabase::FindDescription<ChatStickerBoxItemDescription>()) {
            chatStickerBoxItem = box->CreateChatStickerBoxItem();
            chatStickerBoxItem->types = types;
            chatStickerBoxItem->countPerType = countPerType;
        }
    }
    return chatStickerBoxItem;
}

void LootChatStickerBoxReward::AddToPlayer(LocalPlayer& player) {
    if (Item::ChatStickerBoxItem* box = ChatStickerBoxItem()) {
        player.AddItem(box);
    }
}

SceneObject* LootChatStickerBoxReward::CreateIcon(SceneObject* container) {
    Item::ChatStickerBoxItem* box = ChatStickerBoxItem();
    // Asking for the icon may be what creates the box. Without a box in the game data there is no
    // icon.
    return box ? box->description->CreateIcon(container) : nullptr;
}

SceneObject* LootChatStickerBoxReward::GetRewardletTarget() const {
    const MysteryBoxFlyTarget* target = MysteryBoxFlyTarget::Instance();
    return target ? target->Object() : nullptr;
}

Ptr<Utils::JsonNode> LootChatStickerBoxReward::WriteSaveData() {
    const auto node = Make<LootChatStickerBoxRewardNode>();
    node->typeCount = types;
    node->countPerType = countPerType;
    return node;
}

void LootSubEntryChatStickerBoxDescription::DeclareFields(XmlFields& fields) {
    LootSubEntryDescription::DeclareFields(fields);
    // Either attribute may be left out: types="3" alone means three different stickers, one of
    // each.
    fields.Attribute("types", types, 1);
    fields.Attribute("countPerType", countPerType, 1);
}

Ptr<LootReward> LootSubEntryChatStickerBoxDescription::CreateLootReward() const {
    return Make<LootChatStickerBoxReward>(types, countPerType);
}

bool LootSubEntryChatStickerBoxDescription::IsIdenticalToReward(const LootReward* reward) const {
    const auto* box = As<LootChatStickerBoxReward>(reward);
    // Both numbers must agree: 3 types of 2 is not identical to 2 types of 3, though both hold six
    // stickers. RewardTypeEquals ignores the numbers.
    return box && box->types == types && box->countPerType == countPerType;
}

bool LootSubEntryChatStickerBoxDescription::RewardTypeEquals(const LootReward* reward) const {
    return As<LootChatStickerBoxReward>(reward) != nullptr;
}
