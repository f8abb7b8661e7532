#pragma once

#include "engine/base/Handles.h"
#include "engine/base/Text.h"

#include <cstdint>
#include <vector>

class GuildEventDataNode;
class MessageNode;
namespace Item {
class BaseItem;
}
namespace Utils {
class JsonNode;
}

/// Maps the state in its public fields to and from a record.
class JsonSerializer {
public:
    virtual ~JsonSerializer() = default;

    virtual Ptr<Utils::JsonNode> Write() = 0;
    virtual void Read(const Utils::JsonNode& node) = 0;
};

/// What the player's record holds of the player.
class LocalPlayerJsonSerializer : public JsonSerializer {
public:
    std::vector<Ptr<Item::BaseItem>> items;
    std::vector<Ptr<MessageNode>> messages;
    std::int64_t createdAt = 0;
    OptionalText userId;
    OptionalText gameCenterId;
    OptionalText gameCenterName;
    OptionalText facebookId;
    OptionalText googleId;
    OptionalText googleName;
    OptionalText appleSignInId;
    OptionalText friendCode;
    OptionalText secret;
    Ptr<GuildEventDataNode> guildEventData;
    OptionalText gameVersion;
};

/// Copies the account's fields between the player, his serializer and his record, which hold them under the same names
/// and in the same form. The user id is left to the caller, since the player keeps an empty one where the others have
/// none.
template <class From, class To>
void CopyAccountFields(const From& from, To& to) {
    to.createdAt = from.createdAt;
    to.gameCenterId = from.gameCenterId;
    to.gameCenterName = from.gameCenterName;
    to.facebookId = from.facebookId;
    to.googleId = from.googleId;
    to.googleName = from.googleName;
    to.appleSignInId = from.appleSignInId;
    to.friendCode = from.friendCode;
    to.secret = from.secret;
    to.guildEventData = from.guildEventData;
    to.gameVersion = from.gameVersion;
}

class LocalJsonPlayerSerializer1 : public LocalPlayerJsonSerializer {
public:
    /// Gives a LocalPlayerNode.
    Ptr<Utils::JsonNode> Write() override;
    /// Throws a DataError unless the record is a player's, with items and messages, and every item is known. Messages
    /// of unknown classes are dropped.
    void Read(const Utils::JsonNode& node) override;
};
