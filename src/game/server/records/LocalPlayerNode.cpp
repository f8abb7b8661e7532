/*
 * Declares the fields of the player's save and of the wrapper for its items, and registers both
 * with their versioned base. The items, messages, guild event data and loot are records of other
 * families, so those classes must be registered as well before a save is read or written.
 */
#include "game/server/records/LocalPlayerNode.h"

#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/RecordFields.h"

void VersionedNode::DeclareFields(RecordFields& fields) {
    fields.Add("version", version);
}

void LocalPlayerNode::DeclareFields(RecordFields& fields) {
    VersionedNode::DeclareFields(fields);
    // Both forms of the items are declared, and nothing here chooses between them. Whichever is
    // null is left out, so the code that fills the record decides which one is sent.
    fields.Add("compressedItems", compressedItems);
    fields.Add("items", items);
    fields.Add("messages", messages);
    fields.Add("createdAt", createdAt);
    fields.Add("userId", userId);
    fields.Add("gameCenterId", gameCenterId);
    fields.Add("gameCenterName", gameCenterName);
    fields.Add("facebookId", facebookId);
    fields.Add("googleId", googleId);
    fields.Add("appleSignInId", appleSignInId);
    fields.Add("googleName", googleName);
    fields.Add("friendCode", friendCode);
    fields.Add("gameVersion", gameVersion);
    fields.Add("secret", secret);
    // Being a number, it is written even at 0, unlike the unset texts around it.
    fields.Add("sessionId", sessionId);
    fields.Add("guildEventData", guildEventData);
    fields.Add("loot", loot);
}

void ItemsWrapperNode::DeclareFields(RecordFields& fields) {
    fields.Add("items", items);
}

void RegisterLocalPlayerNode() {
    RegisterRecord<VersionedNode>("VersionedNode");
    RegisterRecord<LocalPlayerNode, VersionedNode>("LocalPlayerNode");
    RegisterRecord<ItemsWrapperNode>("ItemsWrapperNode");
}
