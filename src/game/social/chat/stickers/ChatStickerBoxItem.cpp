/*
 * Draws the contents of a sticker box, grants them and saves the box's two numbers. Open runs the
 * whole path: the valid stickers are collected, some are drawn by weight, the rewards go to the
 * owner as pending, the box is removed and the result is journaled. The draw itself changes
 * nothing on the player, so GetChatStickerItemRewards can be called without opening the box.
 */
#include "game/social/chat/stickers/ChatStickerBoxItem.h"

#include "game/foundation/utils/RandomUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/social/chat/stickers/ChatStickerItem.h"

void ChatStickerBoxItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("iconPrefab", iconPrefab);
}

Ptr<Item::BaseItem> ChatStickerBoxItemDescription::CreateItem() {
    return CreateChatStickerBoxItem();
}

Ptr<Item::ChatStickerBoxItem> ChatStickerBoxItemDescription::CreateChatStickerBoxItem() {
    return Make<Item::ChatStickerBoxItem>(this);
}

SceneObject* ChatStickerBoxItemDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(iconPrefab, parent);
}

namespace Item {

std::vector<ChatStickerItemDescription*> ChatStickerBoxItem::GetValidChatStickerItems() {
    std::vector<ChatStickerItemDescription*> valid;
    for (const Ptr<ChatStickerItemDescription>& sticker :
         DescriptionDatabase::FindDescriptions<ChatStickerItemDescription>()) {
        // Permanent stickers are left out, as they are not owned in a count and a box could add
        // nothing to them.
        if (!sticker->isPermanent && sticker->AreRequirementsSatisfied()) {
            valid.push_back(sticker);
        }
    }
    return valid;
}

LootRewards ChatStickerBoxItem::GetChatStickerItemRewards() const {
    std::vector<ChatStickerItemDescription*> candidates = GetValidChatStickerItems();
    LootRewards rewards;
    // The loop ends early when the stickers run out. With types 3 and countPerType 2, five valid
    // stickers give three rewards of 2 each, but two valid stickers give only two rewards.
    for (int round = 0; round < types && !candidates.empty(); ++round) {
        // The weights are taken anew each round, so that the picked index fits the list as it has
        // shrunk.
        const int picked = Utils::RandomUtils::PickRandomWeightedInts(Utils::RandomUtils::WeightsOf<int>(candidates));
        // A negative index means that nothing was picked; the rewards drawn so far are still
        // returned.
        if (picked < 0) {
            break;
        }
        rewards.push_back(Make<LootItemReward>(candidates[picked], countPerType));
        // Erasing keeps a sticker from being drawn twice. It comes after the reward is made, since
        // the index would then point at the next sticker.
        candidates.erase(candidates.begin() + picked);
    }
    return rewards;
}

LootRewards ChatStickerBoxItem::Open() {
    LocalPlayer* player = Owner();
    // A box without an owner grants nothing, and is neither removed nor journaled.
    if (!player) {
        return {};
    }
    const LootRewards pending = Loots(GetChatStickerItemRewards()).AddPendingRewardsToPlayer(*player, nullptr);
    player->RemoveItem(this, 1);
    ValidationManager::Instance()->OpenChatStickerBox(Loots::WriteLootsNode(pending));
    return pending;
}

void ChatStickerBoxItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // The binary form carries no names, so the reader must take the two numbers in this same
    // order.
    writer.WriteInt32(types);
    writer.WriteInt32(countPerType);
}

void ChatStickerBoxItem::ReadSaveDataImpl(BinaryReader& reader) {
    types = reader.ReadInt32();
    countPerType = reader.ReadInt32();
}

Ptr<ItemNode> ChatStickerBoxItem::WriteSaveDataImpl() {
    const auto node = Make<ChatStickerBoxItemNode>();
    node->typeCount = types;
    node->countPerType = countPerType;
    return node;
}

void ChatStickerBoxItem::ReadSaveDataImpl(const ItemNode& record) {
    // A record of another type leaves both numbers as they were.
    if (const auto* node = As<ChatStickerBoxItemNode>(&record)) {
        types = node->typeCount;
        countPerType = node->countPerType;
    }
}

}  // namespace Item
