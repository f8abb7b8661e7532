#pragma once

// The records of a guild as the server sends them. A guild's type and play style travel as their names.

#include <cstdint>

#include "engine/base/Text.h"
#include "game/server/records/ResponseNodes.h"

class TopGuildNode;

/// The trophies that a guild won in one league.
class GuildMedalNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int leagueId = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

/// Any guild, as a search, a list or a visit shows it.
class GuildSummaryNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText id;
    OptionalText name;
    /// The slogan.
    OptionalText description;
    /// A GuildType name.
    OptionalText membershipType;
    /// A GuildPlayStyle name.
    OptionalText playstyle;
    int logo = 0;
    int logoBg = 0;
    OptionalText leader;
    /// 0 or less: none.
    int leagueId = 0;
    int leagueExp = 0;
    RecordList<std::string> managers;
    /// Neither the leader nor managers.
    RecordList<std::string> members;
    int points = 0;
    RecordList<Ptr<GuildMedalNode>> guildMedals;
    OptionalText langId;
    bool isNew = false;
};

/// The player's own guild.
class GuildNode : public GuildSummaryNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Its chat channel.
    OptionalText channel;
};

class GuildApplicationNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText guildId;
    /// The applicant.
    OptionalText userId;
    /// Milliseconds since the Unix epoch.
    std::int64_t createdAtTime = 0;
};

class GuildResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Null when the answer concerns no guild.
    Ptr<GuildNode> guild;
    RecordList<Ptr<GuildApplicationNode>> guildApplications;
};

class GuildSummaryResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Null when the player is in none.
    Ptr<GuildSummaryNode> guild;
};

class GuildsResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText guildGroupEventId;
    RecordList<Ptr<GuildSummaryNode>> guilds;
};

class GuildApplicationsResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<GuildApplicationNode>> guildApplications;
};

class HallOfFameResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<TopGuildNode>> entries;
};

/// The clubs of the player's club's group in the running club event, best first.
class GuildGroupResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText guildGroupId;
    RecordList<Ptr<GuildSummaryNode>> guilds;
};

/// The best clubs of one club event.
class GuildEventTopGuildsResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<TopGuildNode>> guilds;
};

void RegisterGuildNodes();
