/*
 * Declares small, flat records for server addresses and for Parse errors, results and settings,
 * which become usable by name through RegisterAppInfoNodes.
 */
#pragma once

#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

// Records that the game can read and write, though none of its requests sends or receives them.

class AppInfoNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText server;
    OptionalText serverURL;
};

// Holds the same two server fields as AppInfoNode, together with the values that describe a
// segment of players.
class AppInfoSegment : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool isSpender = false;
    // A plain number cannot tell a missing value from 0, whereas the optional texts can tell
    // missing from empty.
    int minLevel = 0;
    int samplePercent = 0;
    OptionalText serverURL;
    OptionalText server;
};

class ParseErrorNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int code = 0;
    OptionalText error;
};

class ParseResultNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText result;
};

class ParseSettingsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText installationId;
    // Text, not a pointer to a ParseSettingsCurrentUserNode.
    OptionalText currentUser;
};

class ParseSettingsCurrentUserNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText sessionToken;
    OptionalText objectId;
};

void RegisterAppInfoNodes();
