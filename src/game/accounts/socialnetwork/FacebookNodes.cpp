/*
 * Ties the members of the social network's records to the JSON keys they are read and written
 * under, and registers the record types by name. Every DeclareFields first lets JsonNode declare
 * its own fields, then adds one key per member, so a member left out here never takes part in the
 * mapping. Members that are nodes or lists of nodes nest further records, whose own DeclareFields
 * describes the next level down. RegisterFacebookNodes hands the whole set of types to the record
 * system.
 */
#include "game/accounts/socialnetwork/FacebookNodes.h"

#include "game/server/records/RecordFields.h"

void FacebookAgeRangeNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("min", min);
    fields.Add("max", max);
}

// The innermost part of a picture. Seen from a user the address sits at picture.data.url, because
// FacebookPictureNode puts a "data" level in between.
void FacebookPictureDataNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("url", url);
    fields.Add("is_silhouette", is_silhouette);
}

void FacebookPictureNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

// The two nested records are age_range and picture; the other keys are plain texts. Here, as in
// the whole file, the key is spelled exactly like its member, and the string is what the JSON is
// matched by, so renaming a member must leave its string alone.
void FacebookUserNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("id", id);
    fields.Add("name", name);
    fields.Add("first_name", first_name);
    fields.Add("last_name", last_name);
    fields.Add("gender", gender);
    fields.Add("birthday", birthday);
    fields.Add("age_range", age_range);
    fields.Add("picture", picture);
}

// The list sits under "data", an envelope that the permissions, requests, scores, achievements and
// likes records use as well. For example, {"data":[{"id":"1"},{"id":"2"}]} describes two users.
void FacebookFriendsNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

void FacebookPermissionsDataNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("permission", permission);
    fields.Add("status", status);
}

void FacebookPermissionsNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

void FacebookErrorDetailsNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("message", message);
    fields.Add("type", type);
    fields.Add("code", code);
    fields.Add("error_subcode", error_subcode);
}

// The details are one level down, so an answer such as
// {"error":{"type":"OAuthException","message":"..."}} is read through this node and not through
// FacebookErrorDetailsNode directly.
void FacebookErrorNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("error", error);
}

void FacebookIDResponseNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("id", id);
}

// Unlike the invite's answer, which declares "cancelled" alone, this one also carries the
// request's id text and the list of those it went to.
void FacebookRequestDialogResponseNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("cancelled", cancelled);
    fields.Add("request", request);
    fields.Add("to", to);
}

void FacebookInviteDialogResponseNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("cancelled", cancelled);
}

// Here "data" is a text belonging to the request and not the list envelope that the same key names
// in FacebookRequestsNode.
void FacebookRequestNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("id", id);
    fields.Add("from", from);
    fields.Add("data", data);
    fields.Add("message", message);
}

void FacebookRequestsNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

void FacebookScoreNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("user", user);
    fields.Add("score", score);
}

void FacebookScoresNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

// End of the longest chain in this file: from FacebookAchievementsNode the address is found at
// data[i].data.achievement.url, with one node type for each level.
void FacebookAchievementDataAchievementNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("url", url);
}

void FacebookAchievementDataNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("achievement", achievement);
}

void FacebookAchievementNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

void FacebookAchievementsNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

void FacebookPageNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("id", id);
}

void FacebookLikesNode::DeclareFields(RecordFields& fields) {
    JsonNode::DeclareFields(fields);
    fields.Add("data", data);
}

// The string is given separately from the type and equals the class name in each line. The
// compiler checks the type but not the string, so a new or renamed node needs both halves kept in
// step here.
void RegisterFacebookNodes() {
    RegisterRecord<FacebookAgeRangeNode>("FacebookAgeRangeNode");
    RegisterRecord<FacebookPictureDataNode>("FacebookPictureDataNode");
    RegisterRecord<FacebookPictureNode>("FacebookPictureNode");
    RegisterRecord<FacebookUserNode>("FacebookUserNode");
    RegisterRecord<FacebookFriendsNode>("FacebookFriendsNode");
    RegisterRecord<FacebookPermissionsDataNode>("FacebookPermissionsDataNode");
    RegisterRecord<FacebookPermissionsNode>("FacebookPermissionsNode");
    RegisterRecord<FacebookErrorDetailsNode>("FacebookErrorDetailsNode");
    RegisterRecord<FacebookErrorNode>("FacebookErrorNode");
    RegisterRecord<FacebookIDResponseNode>("FacebookIDResponseNode");
    RegisterRecord<FacebookRequestDialogResponseNode>("FacebookRequestDialogResponseNode");
    RegisterRecord<FacebookInviteDialogResponseNode>("FacebookInviteDialogResponseNode");
    RegisterRecord<FacebookRequestNode>("FacebookRequestNode");
    RegisterRecord<FacebookRequestsNode>("FacebookRequestsNode");
    RegisterRecord<FacebookScoreNode>("FacebookScoreNode");
    RegisterRecord<FacebookScoresNode>("FacebookScoresNode");
    RegisterRecord<FacebookAchievementDataAchievementNode>("FacebookAchievementDataAchievementNode");
    RegisterRecord<FacebookAchievementDataNode>("FacebookAchievementDataNode");
    RegisterRecord<FacebookAchievementNode>("FacebookAchievementNode");
    RegisterRecord<FacebookAchievementsNode>("FacebookAchievementsNode");
    RegisterRecord<FacebookPageNode>("FacebookPageNode");
    RegisterRecord<FacebookLikesNode>("FacebookLikesNode");
}
