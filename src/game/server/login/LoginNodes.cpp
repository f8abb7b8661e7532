/*
 * Ties each platform's log-in record to its field names and registers the four records under their
 * class names. Every DeclareFields hands the record's own members to RecordFields, each under a
 * name spelled like the member. The two are separate, so renaming a member leaves the field's name
 * as it was.
 */
#include "game/server/login/LoginNodes.h"

#include "game/server/records/RecordFields.h"

void GameCenterLoginNode::DeclareFields(RecordFields& fields) {
    fields.Add("gameCenterId", gameCenterId);
    fields.Add("name", name);
    fields.Add("publicKeyUrl", publicKeyUrl);
    fields.Add("salt", salt);
    fields.Add("signature", signature);
    fields.Add("timestamp", timestamp);
}

void FacebookLoginNode::DeclareFields(RecordFields& fields) {
    // Unlike those of the other three records, these names use underscores between words.
    fields.Add("user_id", user_id);
    fields.Add("access_token", access_token);
    fields.Add("expiration_timestamp", expiration_timestamp);
    fields.Add("permissions", permissions);
}

void GooglePlayLoginNode::DeclareFields(RecordFields& fields) {
    fields.Add("accessToken", accessToken);
    fields.Add("googleId", googleId);
    fields.Add("name", name);
}

void AppleSignInLoginNode::DeclareFields(RecordFields& fields) {
    fields.Add("appleSignInId", appleSignInId);
    fields.Add("idToken", idToken);
}

void RegisterLoginNodes() {
    RegisterRecord<GameCenterLoginNode>("GameCenterLoginNode");
    RegisterRecord<FacebookLoginNode>("FacebookLoginNode");
    RegisterRecord<GooglePlayLoginNode>("GooglePlayLoginNode");
    RegisterRecord<AppleSignInLoginNode>("AppleSignInLoginNode");
}
