/*
 * Lists the JSON fields of the social records, such as relationships, shared production, news and
 * chat stickers, and registers their classes. Those based on ItemNode declare the item's fields
 * before their own, while the smaller records start from JsonNode and are declared on their own.
 * Reading and writing both go through these functions, so a member that is not added here is
 * neither loaded nor saved.
 */
#include "game/server/records/SocialNodes.h"

#include "game/server/records/LootNodes.h"
#include "game/server/records/RecordFields.h"

void InviteFriendsItemNode::DeclareFields(RecordFields& fields) {
    // Without this call the fields of ItemNode would be lost in both directions. A key below must
    // not repeat one of the item's, or both members would read the same value.
    ItemNode::DeclareFields(fields);
    fields.Add("startTime", startTime);
    fields.Add("friendsAtStart", friendsAtStart);
    fields.Add("newFriends", newFriends);
}

void RelationshipNode::DeclareFields(RecordFields& fields) {
    // The key texts are the stored format. A member can be renamed freely, but a changed key makes
    // existing data look as if the field were missing.
    fields.Add("userId", userId);
    fields.Add("level", level);
    fields.Add("socialExp", socialExp);
    fields.Add("npc", npc);
}

void RelationshipItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("relationships", relationships);
    fields.Add("randomFriendIds", randomFriendIds);
    fields.Add("hiddenIds", hiddenIds);
}

void HelpExpItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("cooldown", cooldown);
    fields.Add("points", points);
}

void SocialProductNode::DeclareFields(RecordFields& fields) {
    fields.Add("appointment", appointment);
    fields.Add("userId", userId);
    fields.Add("productId", productId);
    // The full loot classes come from LootNodes.h, which this source file includes for itself.
    fields.Add("loot", loot);
    fields.Add("completed", completed);
}

void SocialProductHelperNode::DeclareFields(RecordFields& fields) {
    fields.Add("userId", userId);
    fields.Add("productId", productId);
}

void HelperPoolNode::DeclareFields(RecordFields& fields) {
    fields.Add("helperNode", helperNode);
}

void SocialWorkstationItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("purchasedSlots", purchasedSlots);
    // Separate from helpCooldown below; HelpExpItemNode also uses this key, which is no clash
    // because keys belong to one record.
    fields.Add("cooldown", cooldown);
    fields.Add("helpers", helpers);
    fields.Add("queue", queue);
    fields.Add("dailyHelpPointsCollected", dailyHelpPointsCollected);
    fields.Add("helpCooldown", helpCooldown);
}

void NewsStateNode::DeclareFields(RecordFields& fields) {
    // The fields are written in the order of these calls but looked up by key on reading, so
    // reordering them does not break stored data.
    fields.Add("newsId", newsId);
    fields.Add("clickCount", clickCount);
    fields.Add("lastReadTime", lastReadTime);
    fields.Add("autoShowCount", autoShowCount);
    fields.Add("lastAutoShowTime", lastAutoShowTime);
}

void NewsStatesItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("newsStates", newsStates);
}

void ChatStickerBoxItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("typeCount", typeCount);
    fields.Add("countPerType", countPerType);
}

// The names are given as text and do not follow a renamed class by themselves. Classes without a
// second argument have JsonNode as their direct base; if a class gets a new base, its line here
// must change with it.
void RegisterSocialNodes() {
    RegisterRecord<FacebookIncentiveItemNode, ItemNode>("FacebookIncentiveItemNode");
    RegisterRecord<InviteFriendsItemNode, ItemNode>("InviteFriendsItemNode");
    RegisterRecord<RelationshipNode>("RelationshipNode");
    RegisterRecord<RelationshipItemNode, ItemNode>("RelationshipItemNode");
    RegisterRecord<HelpExpItemNode, ItemNode>("HelpExpItemNode");
    RegisterRecord<SocialProductNode>("SocialProductNode");
    RegisterRecord<SocialProductHelperNode>("SocialProductHelperNode");
    RegisterRecord<HelperPoolNode>("HelperPoolNode");
    RegisterRecord<SocialWorkstationItemNode, ItemNode>("SocialWorkstationItemNode");
    RegisterRecord<NewsStateNode>("NewsStateNode");
    RegisterRecord<NewsStatesItemNode, ItemNode>("NewsStatesItemNode");
    RegisterRecord<ChatStickerBoxItemNode, ItemNode>("ChatStickerBoxItemNode");
}
