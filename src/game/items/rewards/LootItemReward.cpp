/*
 * Grants, reports, shows and saves a number of one item, with the item's description deciding most
 * of it: where the grant goes, the name, the icon, the sound and the place that the icon flies to.
 * The description can be null after a read, so most methods test it before use. For the flight,
 * the reward is first split into single items, and each piece then finds its own target and sound.
 */
#include "game/items/rewards/LootItemReward.h"

#include "engine/scene/SceneObject.h"
#include "game/analytics/DeltaDnaAnalyticsEvent.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/Counts.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/storage/StorageTargets.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/quests/GameEventManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/social/chat/ChatButton.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/ui/flying/FlyTargets.h"

LootItemReward::LootItemReward(ItemDescription* itemDescription, int count, OptionalText iconText)
    : itemDescription(itemDescription), count(count), iconText(std::move(iconText)) {}

void LootItemReward::AddToPlayer(LocalPlayer& player) {
    // The description chooses between the stash and the ordinary item counts.
    if (itemDescription && itemDescription->IsGrantedToStash()) {
        player.StashNewItem(itemDescription, count);
    } else {
        player.AddItems(itemDescription, count);
    }
}

void LootItemReward::SetEarnEventParameters(AnalyticsEvent* event) const {
    auto* playerEvent = As<DeltaDnaAnalyticsEvent>(event);
    if (playerEvent && itemDescription) {
        playerEvent->AddEarnedItem(itemDescription, count);
    }
}

void LootItemReward::NotifyEarnEvent(LocalPlayer& /*player*/, AnalyticsEvent* event) const {
    SetEarnEventParameters(event);
    GameEventManager* events = GameEventManager::Instance();
    if (events && itemDescription) {
        events->NotifyItemEarned(itemDescription, count);
    }
}

OptionalText LootItemReward::GetName() const {
    const OptionalText itemName = GetNameWithoutCount();
    // One item shows its bare name; from two on, the count is added.
    if (!itemName || count < 2) {
        return itemName;
    }
    // The item's name is looked up before this point because that lookup goes through the same
    // Get, which would otherwise run with these replacements already set.
    Utils::LocalizationUtils::SetTempReplacementText("count", count);
    Utils::LocalizationUtils::SetTempReplacementText("name", *itemName);
    return Utils::LocalizationUtils::Get("AmountItem");
}

OptionalText LootItemReward::GetNameWithoutCount() const {
    return itemDescription ? OptionalText(Utils::LocalizationUtils::Get(itemDescription->Name())) : std::nullopt;
}

SceneObject* LootItemReward::CreateIcon(SceneObject* container) {
    return itemDescription ? itemDescription->CreateIcon(container) : nullptr;
}

LootRewards LootItemReward::CreateRewardletLootRewards() {
    LootRewards pieces;
    // A count of 3 flies as three icons of one item each. An unknown item, or a count of 0 or
    // less, gives no pieces. A piece takes over iconText and starts without a flyTarget.
    for (int i = 0; itemDescription && i < count; ++i) {
        pieces.push_back(Make<LootItemReward>(itemDescription, 1, iconText));
    }
    return pieces;
}

// The first match wins: the target set on this reward, then one labelled with the item's name,
// then the storage of an ingredient, then the chat button for a sticker, and last the general item
// target.
SceneObject* LootItemReward::GetRewardletTarget() const {
    if (flyTarget || !itemDescription) {
        return flyTarget;
    }
    const FlyconManager* labelled = FlyconManager::Instance();
    if (SceneObject* ownTarget = labelled ? labelled->GetTarget(itemDescription->Name()) : nullptr) {
        return ownTarget;
    }
    if (const auto* ingredient = As<IngredientItemDescription>(itemDescription)) {
        return StorageTargets::Find(ingredient->storageId);
    }
    if (As<ChatStickerItemDescription>(itemDescription)) {
        // While the chat button is missing or inactive, a sticker flies to the general target
        // below.
        if (const ChatButton* chat = ChatButton::Instance(); chat && chat->Object()->IsActiveInScene()) {
            return chat->Object();
        }
    }
    return ItemFlyTarget::Target();
}

Sound* LootItemReward::GetRewardletAudioClip() const {
    const GameSounds* sounds = GameSounds::Instance();
    if (!sounds) {
        return nullptr;
    }
    return As<VoucherItemDescription>(itemDescription) ? sounds->collectVoucher : sounds->collectCollectible;
}

// Compares description ids, so different counts of an item still match. A reward without an item
// matches nothing, not even another one without an item.
bool LootItemReward::RewardTypeEquals(const LootReward* other) const {
    const auto* items = As<LootItemReward>(other);
    return items && items->itemDescription && itemDescription && items->itemDescription->id == itemDescription->id;
}

bool LootItemReward::Multiply(int factor) {
    count = SaturatingProduct(count, factor);
    return true;
}

// Leaves out iconText and flyTarget, which belong to the display and are not in the record either.
Ptr<LootReward> LootItemReward::Clone() const {
    return Make<LootItemReward>(itemDescription, count);
}

// The order is header, count, description, and the binary ReadSaveData takes them back in exactly
// this order. The two must change together, and saves already written keep the old layout.
void LootItemReward::WriteSaveData(BinaryWriter& writer) {
    LootReward::WriteSaveData(writer);
    writer.WriteInt32(count);
    Utils::BinarySaveUtils::WriteDescription(itemDescription, writer);
}

void LootItemReward::ReadSaveData(BinaryReader& reader) {
    LootReward::ReadSaveData(reader);
    count = reader.ReadInt32();
    itemDescription = As<ItemDescription>(Utils::BinarySaveUtils::ReadDescription(reader));
}

Ptr<Utils::JsonNode> LootItemReward::WriteSaveData() {
    // Without an item there is no id to write, and WriteReward passes the null on as no record.
    if (!itemDescription) {
        return nullptr;
    }
    const auto node = Make<LootItemRewardNode>();
    node->count = count;
    node->id = itemDescription->id;
    return node;
}

void LootItemReward::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<LootItemRewardNode>(record);
    count = node.count;
    itemDescription = DescriptionDatabase::FindDescription<ItemDescription>(node.id);
}
