/*
 * Maps the app info and Parse records to their field names and registers each under its class
 * name. None of them has a further record as its base, so no inherited fields are declared.
 */
#include "game/server/records/AppInfoNodes.h"

#include "game/server/records/RecordFields.h"

void AppInfoNode::DeclareFields(RecordFields& fields) {
    fields.Add("server", server);
    fields.Add("serverURL", serverURL);
}

void AppInfoSegment::DeclareFields(RecordFields& fields) {
    fields.Add("isSpender", isSpender);
    fields.Add("minLevel", minLevel);
    fields.Add("samplePercent", samplePercent);
    fields.Add("serverURL", serverURL);
    fields.Add("server", server);
}

void ParseErrorNode::DeclareFields(RecordFields& fields) {
    fields.Add("code", code);
    fields.Add("error", error);
}

void ParseResultNode::DeclareFields(RecordFields& fields) {
    fields.Add("result", result);
}

void ParseSettingsNode::DeclareFields(RecordFields& fields) {
    // These two keys start with a capital, unlike the members. The key has to match the data, so
    // it must not be adjusted to the member's name.
    fields.Add("InstallationId", installationId);
    // Bound as plain text, so reading the settings does not fill a ParseSettingsCurrentUserNode.
    fields.Add("CurrentUser", currentUser);
}

void ParseSettingsCurrentUserNode::DeclareFields(RecordFields& fields) {
    fields.Add("sessionToken", sessionToken);
    fields.Add("objectId", objectId);
}

void RegisterAppInfoNodes() {
    RegisterRecord<AppInfoNode>("AppInfoNode");
    RegisterRecord<AppInfoSegment>("AppInfoSegment");
    RegisterRecord<ParseErrorNode>("ParseErrorNode");
    RegisterRecord<ParseResultNode>("ParseResultNode");
    RegisterRecord<ParseSettingsNode>("ParseSettingsNode");
    RegisterRecord<ParseSettingsCurrentUserNode>("ParseSettingsCurrentUserNode");
}
