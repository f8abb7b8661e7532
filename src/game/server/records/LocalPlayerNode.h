#pragma once

#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

#include <cstdint>

class GuildEventDataNode;
class ItemNode;
class LootRewardNode;
class MessageNode;

class VersionedNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The global version of the save.
    int version = 0;
};

/// One player's whole state.
class LocalPlayerNode : public VersionedNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Sent in place of the items: Base64 of the zlib stream of an ItemsWrapperNode.
    OptionalText compressedItems;
    RecordList<Ptr<ItemNode>> items;
    RecordList<Ptr<MessageNode>> messages;
    std::int64_t createdAt = 0;
    OptionalText userId;
    OptionalText gameCenterId;
    OptionalText gameCenterName;
    OptionalText facebookId;
    OptionalText googleId;
    OptionalText appleSignInId;
    OptionalText googleName;
    OptionalText friendCode;
    /// The version that last wrote the record.
    OptionalText gameVersion;
    OptionalText secret;
    /// Set only in the answer to a log-in.
    int sessionId = 0;
    Ptr<GuildEventDataNode> guildEventData;
    RecordList<Ptr<LootRewardNode>> loot;
};

class ItemsWrapperNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<ItemNode>> items;
};

void RegisterLocalPlayerNode();
