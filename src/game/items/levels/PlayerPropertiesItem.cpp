/*
 * Holds the player's level and settings in memory and copies them to and from his save record. The
 * level is kept twice, as a description and as an id, and the two setters change both together.
 * Only the id is saved; reading looks the description up again. A new setting must be added to
 * both the write and the read method, or it is lost between sessions.
 */
#include "game/items/levels/PlayerPropertiesItem.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/levels/LevelDescription.h"
#include "game/server/records/PlayerItemNodes.h"

Ptr<Item::BaseItem> PlayerPropertiesItemDescription::CreateItem() {
    return Make<PlayerPropertiesItem>(this);
}

void PlayerPropertiesItem::SetLevel(LevelDescription* value) {
    level = value;
    levelId = value ? value->id : 0;
}

// The id is stored even when no description is found, so a save made with such a level does not
// overwrite it with 0.
void PlayerPropertiesItem::SetLevelById(int descriptionId) {
    level = DescriptionDatabase::FindDescription<LevelDescription>(descriptionId);
    levelId = descriptionId;
}

Ptr<ItemNode> PlayerPropertiesItem::WriteSaveDataImpl() {
    const auto node = Make<PlayerPropertiesItemNode>();
    node->levelId = levelId;
    node->spentPaidCash = spentPaidCash;
    node->timeOffset = timeOffset;
    node->lastReadChatMessageTime = lastReadChatMessageTime;
    node->lastReadGuildMessageTime = lastReadGuildMessageTime;
    node->ordersComplete = ordersComplete;
    node->useAvatarPortrait = useAvatarPortrait;
    node->disableGuildInvites = disableGuildInvites;
    // Written only when a value is held, so that a record which came without migrations does not
    // gain an empty list.
    if (migrations) {
        node->migrations = *migrations;
    }

    node->badgeState = Make<BadgeStateNode>();
    node->badgeState->unviewed = {};
    node->badgeState->viewed = {};
    // The map's flag decides the list: an item stored with true goes to viewed, one with false to
    // unviewed.
    for (const auto& [itemId, viewed] : badgedItemStates) {
        (viewed ? node->badgeState->viewed : node->badgeState->unviewed).push_back(itemId);
    }
    return node;
}

void PlayerPropertiesItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<PlayerPropertiesItemNode>(record);
    SetLevelById(node.levelId);
    spentPaidCash = node.spentPaidCash;
    timeOffset = node.timeOffset;
    lastReadChatMessageTime = node.lastReadChatMessageTime;
    lastReadGuildMessageTime = node.lastReadGuildMessageTime;
    ordersComplete = node.ordersComplete;
    useAvatarPortrait = node.useAvatarPortrait;
    disableGuildInvites = node.disableGuildInvites;
    // A record without migrations leaves the present value as it is.
    if (!node.migrations.IsNull()) {
        migrations.emplace(node.migrations);
    }

    // Cleared first, even when the record has no badge state, so that badges from an earlier read
    // do not linger.
    badgedItemStates.Clear();
    if (node.badgeState) {
        for (int itemId : node.badgeState->unviewed) {
            badgedItemStates.Set(itemId, false);
        }
        for (int itemId : node.badgeState->viewed) {
            badgedItemStates.Set(itemId, true);
        }
    }
}
