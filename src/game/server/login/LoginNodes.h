/*
 * Declares one record for each platform's log-in proof, all of them JsonNodes that list their
 * fields in DeclareFields.
 */
#pragma once

// What each platform gives as proof of who the player is.

#include <cstdint>

#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

class GameCenterLoginNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText gameCenterId;
    OptionalText name;
    OptionalText publicKeyUrl;
    OptionalText salt;
    OptionalText signature;
    // Zero is also what a record holds before it is filled, whereas the optional texts can be
    // absent.
    std::int64_t timestamp = 0;
};

class FacebookLoginNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText user_id;
    OptionalText access_token;
    // With the usual 32 bits it ends at 2147483647, so unlike Game Center's timestamp it has no
    // room for milliseconds since 1970.
    int expiration_timestamp = 0;
    OptionalText permissions;
};

class GooglePlayLoginNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText accessToken;
    OptionalText googleId;
    OptionalText name;
};

class AppleSignInLoginNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText appleSignInId;
    OptionalText idToken;
};

void RegisterLoginNodes();
