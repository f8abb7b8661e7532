/*
 * Binds the members of the guild records to the keys they have in server data, and registers each
 * record type under its class name. The records nest: responses carry guilds, applications or
 * ranking entries, and a guild carries its medals. A type that extends another record first lets
 * the parent declare its fields, then adds its own, and names that parent again on registration.
 * GuildSummary, Guild and GuildApplication later copy the filled records into the objects that
 * hold the game rules.
 */
#include "game/guilds/records/GuildNodes.h"

#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/RecordFields.h"

void GuildMedalNode::DeclareFields(RecordFields& fields) {
    fields.Add("leagueId", leagueId);
    fields.Add("gold", gold);
    fields.Add("silver", silver);
    fields.Add("bronze", bronze);
}

void GuildSummaryNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Add("description", description);
    // Kept as text, like playstyle, so an unknown name is still readable here and is replaced only
    // when GuildSummary::UpdateGuild parses it.
    fields.Add("membershipType", membershipType);
    fields.Add("playstyle", playstyle);
    fields.Add("logo", logo);
    fields.Add("logoBg", logoBg);
    fields.Add("leader", leader);
    fields.Add("leagueId", leagueId);
    fields.Add("leagueExp", leagueExp);
    fields.Add("managers", managers);
    fields.Add("members", members);
    fields.Add("points", points);
    fields.Add("guildMedals", guildMedals);
    fields.Add("langId", langId);
    fields.Add("isNew", isNew);
}

void GuildNode::DeclareFields(RecordFields& fields) {
    // Without the parent's call the player's own guild would declare its chat channel alone and
    // lose the name, ranks and medals.
    GuildSummaryNode::DeclareFields(fields);
    fields.Add("channel", channel);
}

void GuildApplicationNode::DeclareFields(RecordFields& fields) {
    fields.Add("guildId", guildId);
    fields.Add("userId", userId);
    fields.Add("createdAtTime", createdAtTime);
}

void GuildResponseNode::DeclareFields(RecordFields& fields) {
    // The fields common to all answers come from the parent; the other response types below make
    // the same call for the same reason.
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guild", guild);
    fields.Add("guildApplications", guildApplications);
}

void GuildSummaryResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guild", guild);
}

void GuildsResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guildGroupEventId", guildGroupEventId);
    fields.Add("guilds", guilds);
}

void GuildApplicationsResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guildApplications", guildApplications);
}

void HallOfFameResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    // These are TopGuildNode records, as in GuildEventTopGuildsResponseNode, but there the key is
    // "guilds".
    fields.Add("entries", entries);
}

void GuildGroupResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guildGroupId", guildGroupId);
    fields.Add("guilds", guilds);
}

void GuildEventTopGuildsResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("guilds", guilds);
}

void RegisterGuildNodes() {
    RegisterRecord<GuildMedalNode>("GuildMedalNode");
    RegisterRecord<GuildSummaryNode>("GuildSummaryNode");
    // The second type argument is the direct parent. It has to agree with the class declaration
    // and with the parent call in DeclareFields.
    RegisterRecord<GuildNode, GuildSummaryNode>("GuildNode");
    RegisterRecord<GuildApplicationNode>("GuildApplicationNode");
    RegisterRecord<GuildResponseNode, ServerResponseNode>("GuildResponseNode");
    RegisterRecord<GuildSummaryResponseNode, ServerResponseNode>("GuildSummaryResponseNode");
    RegisterRecord<GuildsResponseNode, ServerResponseNode>("GuildsResponseNode");
    RegisterRecord<GuildApplicationsResponseNode, ServerResponseNode>("GuildApplicationsResponseNode");
    RegisterRecord<HallOfFameResponseNode, ServerResponseNode>("HallOfFameResponseNode");
    RegisterRecord<GuildGroupResponseNode, ServerResponseNode>("GuildGroupResponseNode");
    RegisterRecord<GuildEventTopGuildsResponseNode, ServerResponseNode>("GuildEventTopGuildsResponseNode");
}
