#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/ResponseNodes.h"

#include <cstdint>

class MysteryBoxItemNode;

class GuildEventItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The items that the event added to the player.
    RecordList<int> itemUids;
    int points = 0;
    int level = 0;
    int subLevelId = 0;
    RecordList<Ptr<MysteryBoxItemNode>> mysteryBoxItems;
    std::int64_t startTime = 0;
};

class GuildEventPendingPrizeItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
    int guildEventId = 0;
};

/// The player's standing in the running guild event.
class GuildEventDataNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int orders = 0;
    int points = 0;
};

class GuildGiftItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The requested ingredient, or 0.
    int itemId = 0;
    std::int64_t cooldownStartTime = 0;
    std::int64_t activeStartTime = 0;
    int claimedGifts = 0;
    bool appliedToGuild = false;
};

class PlayerScoreSnapshotNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The member's user id.
    OptionalText id;
    int points = 0;
    int orders = 0;
};

/// One guild in the top list or the hall of fame.
class TopGuildNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText guildId;
    OptionalText name;
    int eventId = 0;
    int points = 0;
    int logo = 0;
    int logoBg = 0;
};

/// One club of a frozen group.
class GuildScoreSnapshotNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText id;
    int logo = 0;
    int logoBg = 0;
    OptionalText name;
    int points = 0;
};

/// The frozen standings of the player's club's group after a club event.
class GuildGroupSnapshotResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Best first.
    RecordList<Ptr<GuildScoreSnapshotNode>> guildScores;
    /// The members of the player's club.
    RecordList<Ptr<PlayerScoreSnapshotNode>> playerScores;
    OptionalText guildId;
    int leagueId = 0;
    int startingLeagueExp = 0;
};

void RegisterGuildEventNodes();
