#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "engine/base/Text.h"
#include "game/guilds/records/GuildEnums.h"

class GuildApplicationNode;
class GuildMedalNode;
class GuildNode;
class GuildSummaryNode;
class LeagueDescription;

/// A guild as the client last heard of it, and the rules of who may do what in it. User ids compare as exact text.
class GuildSummary : public Managed {
public:
    GuildSummary() = default;
    explicit GuildSummary(const GuildSummaryNode& node);
    GuildSummary(std::string name, int logo, int logoBg, int leagueId);

    /// Null for none.
    static Ptr<GuildSummary> CreateGuildFromGuildNode(const GuildSummaryNode* node);
    static std::vector<Ptr<GuildSummary>> CreateGuildListFromGuildNodes(
        const std::vector<Ptr<GuildSummaryNode>>& nodes);

    /// Copies every field. A type or play style of no known name reads as INVITE and RELAXED, so that nothing is
    /// offered that the guild may not allow.
    void UpdateGuild(const GuildSummaryNode& node);
    /// An empty or missing id takes the guild settings' default.
    void SetGuildLanguage(const OptionalText& id);

    /// The leader, managers and members together.
    int size() const;
    /// Null when the guild has no league, or one that the game data does not know.
    LeagueDescription* leagueDescription() const;

    bool IsPlayerLeader(const std::string& userId) const;
    bool IsPlayerManager(const std::string& userId) const;
    bool IsPlayerMember(const std::string& userId) const;
    bool IsPlayerInGuild(const std::string& userId) const;
    std::optional<GuildMembershipRankType> GetPlayerRankType(const std::string& userId) const;
    /// The leader, then the managers, then the members.
    std::vector<std::string> GetAllPlayerIds() const;
    bool IsTypeOpen() const { return type == GuildType::OPEN; }
    bool IsTypeApply() const { return type == GuildType::APPLY; }
    bool IsTypeInvite() const { return type == GuildType::INVITE; }
    bool HasReachedMaxSize() const;
    int TotalTrophies() const;

    bool CanPlayerJoin(const std::string& userId) const;
    bool CanPlayerApply(const std::string& userId) const;
    bool CanPlayerLeave(const std::string& userId) const;
    bool CanPlayerEditGuild(const std::string& userId) const;
    bool CanPlayerAcceptApplication(const std::string& userId) const;
    bool CanPlayerDeclineApplication(const std::string& userId) const;
    bool CanPlayerInvite(const std::string& userId) const;
    bool HasPlayerRightsToKick(const std::string& userId) const;
    bool HasPlayerRightsToChangeOtherMembershipRank(const std::string& userId) const;
    /// A leader may kick managers and members, a manager members only, and nobody himself.
    bool CanPlayerKickMember(const std::string& kickerUserId, const std::string& kickeeUserId) const;
    /// Only someone of a lower rank, and never oneself.
    bool CanPlayerChangeOtherMembershipRank(const std::string& promoterUserId, const std::string& promoteeUserId) const;

    std::string guildId;
    std::string name;
    std::string description;
    GuildType type = GuildType::OPEN;
    GuildPlayStyle playstyle = GuildPlayStyle::RELAXED;
    std::string leader;
    std::vector<std::string> managers;
    std::vector<std::string> members;
    std::vector<Ptr<GuildMedalNode>> guildMedals;
    int logo = 0;
    int logoBg = 0;
    int points = 0;
    std::string langId;
    /// 0 or less: none.
    int leagueId = 0;
    int leagueExp = 0;
    bool isNew = false;
};

/// The player's own guild: a summary and its chat channel.
class Guild : public GuildSummary {
public:
    Guild() = default;
    explicit Guild(const GuildNode& node);

    static Ptr<Guild> CreateGuildFromGuildNode(const GuildNode* node);

    void UpdateGuild(const GuildNode& node);

    std::string channel;
};

/// One player's request to join a guild.
class GuildApplication : public Managed {
public:
    GuildApplication() = default;
    GuildApplication(std::string guildId, std::string userId, DateTime createdDateTime);
    explicit GuildApplication(const GuildApplicationNode& node);

    bool IsEqualToNode(const GuildApplicationNode& node) const;

    std::string guildId;
    /// The applicant.
    std::string userId;
    /// Milliseconds since the Unix epoch.
    std::int64_t createdAtTime = 0;
};

namespace GuildTypeUtils {
inline constexpr const char* GUILD_TYPE_NAME_TOKEN_PREFIX = "GuildType_";
/// The localised name, from "GuildType_" and the enumerator name.
std::string GetGuildTypeName(GuildType type);
}  // namespace GuildTypeUtils
