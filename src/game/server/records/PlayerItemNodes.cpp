/*
 * Maps the player's stash, storage, badge and property records to JSON keys and registers their
 * classes. Records built on ItemNode declare its fields before their own; the small nested ones
 * start with their own keys. The string passed to Add is the stored key, so a member can be
 * renamed freely as long as its string stays.
 */
#include "game/server/records/PlayerItemNodes.h"

#include "game/server/records/RecordFields.h"
#include "game/server/records/WorldNodes.h"

// Three plain copies of item 12 make one entry with id 12 and count 3.
void StashContainedItemNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("count", count);
}

void StashItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("items", items);
    // Kept apart from items because an id and a count cannot hold a building's own state.
    fields.Add("statefulItems", statefulItems);
}

void IngredientStorageItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("count", count);
    fields.Add("upgradeLevel", upgradeLevel);
}

void BadgeStateNode::DeclareFields(RecordFields& fields) {
    fields.Add("unviewed", unviewed);
    fields.Add("viewed", viewed);
}

void PlayerPropertiesItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("levelId", levelId);
    fields.Add("spentPaidCash", spentPaidCash);
    fields.Add("timeOffset", timeOffset);
    fields.Add("lastReadChatMessageTime", lastReadChatMessageTime);
    fields.Add("lastReadGuildMessageTime", lastReadGuildMessageTime);
    fields.Add("ordersComplete", ordersComplete);
    fields.Add("badgeState", badgeState);
    fields.Add("useAvatarPortrait", useAvatarPortrait);
    fields.Add("disableGuildInvites", disableGuildInvites);
    // Without this key the record would lose track of which migrations it has been through.
    fields.Add("migrations", migrations);
}

void UidsNode::DeclareFields(RecordFields& fields) {
    fields.Add("uids", uids);
}

void RegisterPlayerItemNodes() {
    // Has no keys beyond those of ItemNode, but still needs an entry for its own class name.
    RegisterRecord<CurrencyItemNode, ItemNode>("CurrencyItemNode");
    RegisterRecord<IngredientItemNode, ItemNode>("IngredientItemNode");
    RegisterRecord<BodyPartItemNode, ItemNode>("BodyPartItemNode");
    RegisterRecord<StashContainedItemNode>("StashContainedItemNode");
    RegisterRecord<StashItemNode, ItemNode>("StashItemNode");
    RegisterRecord<IngredientStorageItemNode, ItemNode>("IngredientStorageItemNode");
    RegisterRecord<BadgeStateNode>("BadgeStateNode");
    RegisterRecord<PlayerPropertiesItemNode, ItemNode>("PlayerPropertiesItemNode");
    RegisterRecord<UidsNode>("UidsNode");
}
