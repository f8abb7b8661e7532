/*
 * Lists the JSON keys of the guild event, guild gift and score records and registers their
 * classes. Reading and writing both go through the same DeclareFields, so once a key is renamed
 * here, data saved under the old key is ignored and the field keeps its default. Classes built on
 * ItemNode or ServerResponseNode let that base declare its fields first. RegisterGuildEventNodes
 * has to run before one of these records is read or written, because JsonNode looks the class up
 * by its type.
 */
#include "game/server/records/GuildEventNodes.h"

#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/RecordFields.h"

void GuildEventItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // Left out of the JSON while nothing has been added or assigned, whereas points, level and
    // subLevelId are written even at 0.
    fields.Add("itemUids", itemUids);
    fields.Add("points", points);
    fields.Add("level", level);
    fields.Add("subLevelId", subLevelId);
    fields.Add("mysteryBoxItems", mysteryBoxItems);
    fields.Add("startTime", startTime);
}

void GuildEventPendingPrizeItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("startTime", startTime);
    fields.Add("guildEventId", guildEventId);
}

void GuildEventDataNode::DeclareFields(RecordFields& fields) {
    // No base call is needed, because JsonNode itself declares no fields.
    fields.Add("id", id);
    fields.Add("orders", orders);
    fields.Add("points", points);
}

void GuildGiftItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("itemId", itemId);
    fields.Add("cooldownStartTime", cooldownStartTime);
    fields.Add("activeStartTime", activeStartTime);
    fields.Add("claimedGifts", claimedGifts);
    fields.Add("appliedToGuild", appliedToGuild);
}

void PlayerScoreSnapshotNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("points", points);
    fields.Add("orders", orders);
}

void TopGuildNode::DeclareFields(RecordFields& fields) {
    fields.Add("guildId", guildId);
    fields.Add("name", name);
    fields.Add("eventId", eventId);
    fields.Add("points", points);
    fields.Add("logo", logo);
    fields.Add("logoBg", logoBg);
}

void GuildScoreSnapshotNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("logo", logo);
    fields.Add("logoBg", logoBg);
    fields.Add("name", name);
    fields.Add("points", points);
}

void GuildGroupSnapshotResponseNode::DeclareFields(RecordFields& fields) {
    // Without this call the fields of ServerResponseNode would be neither read nor written for
    // this answer.
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guildScores", guildScores);
    fields.Add("playerScores", playerScores);
    fields.Add("guildId", guildId);
    fields.Add("leagueId", leagueId);
    fields.Add("startingLeagueExp", startingLeagueExp);
}

void RegisterGuildEventNodes() {
    RegisterRecord<GuildScoreSnapshotNode>("GuildScoreSnapshotNode");
    RegisterRecord<GuildGroupSnapshotResponseNode>("GuildGroupSnapshotResponseNode");
    // Naming ItemNode as the base makes the record write its class under "_t", so that a list of
    // ItemNode handles gets the right class back.
    RegisterRecord<GuildEventItemNode, ItemNode>("GuildEventItemNode");
    RegisterRecord<GuildEventPendingPrizeItemNode, ItemNode>("GuildEventPendingPrizeItemNode");
    RegisterRecord<GuildEventDataNode>("GuildEventDataNode");
    RegisterRecord<GuildGiftItemNode, ItemNode>("GuildGiftItemNode");
    RegisterRecord<PlayerScoreSnapshotNode>("PlayerScoreSnapshotNode");
    RegisterRecord<TopGuildNode>("TopGuildNode");
}
