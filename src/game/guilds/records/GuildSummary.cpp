/*
 * Turns guild records into objects that answer who holds which rank and who may do what. A record
 * enters through a constructor or UpdateGuild, which replaces the earlier state, missing texts
 * included. The leader, the managers and the members are kept apart, and the rank checks, the size
 * and the permissions all derive from those three. Most permissions that concern staff lead back
 * to CanPlayerAcceptApplication, so a change there reaches inviting, declining, kicking and rank
 * changes too.
 */
#include "game/guilds/records/GuildSummary.h"

#include <algorithm>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& userId) {
    return std::ranges::find(ids, userId) != ids.end();
}

}  // namespace

GuildSummary::GuildSummary(const GuildSummaryNode& node) {
    UpdateGuild(node);
}

// Fills in only what is needed to show a guild. The type stays OPEN, there is no leader, and the
// language stays empty because SetGuildLanguage is not called.
GuildSummary::GuildSummary(std::string name, int logo, int logoBg, int leagueId)
    : name(std::move(name)), logo(logo), logoBg(logoBg), leagueId(leagueId) {}

Ptr<GuildSummary> GuildSummary::CreateGuildFromGuildNode(const GuildSummaryNode* node) {
    return node ? Make<GuildSummary>(*node) : nullptr;
}

std::vector<Ptr<GuildSummary>> GuildSummary::CreateGuildListFromGuildNodes(
    const std::vector<Ptr<GuildSummaryNode>>& nodes) {
    std::vector<Ptr<GuildSummary>> guilds;
    for (const Ptr<GuildSummaryNode>& node : nodes) {
        // Null entries are dropped, so the result can be shorter than the input and its indexes
        // need not match.
        if (node) {
            guilds.push_back(Make<GuildSummary>(*node));
        }
    }
    return guilds;
}

void GuildSummary::UpdateGuild(const GuildSummaryNode& node) {
    guildId = node.id.value_or("");
    name = node.name.value_or("");
    description = node.description.value_or("");
    // Two fallbacks meet here: a missing name becomes empty text, and a name that does not parse
    // becomes INVITE.
    type = ParseEnum<GuildType>(node.membershipType.value_or("")).value_or(GuildType::INVITE);
    playstyle = ParseEnum<GuildPlayStyle>(node.playstyle.value_or("")).value_or(GuildPlayStyle::RELAXED);
    leader = node.leader.value_or("");
    logo = node.logo;
    logoBg = node.logoBg;
    points = node.points;
    // Copies the handles, not the medals, so the guild and the record share the same medal nodes.
    guildMedals.assign(node.guildMedals.begin(), node.guildMedals.end());
    // TotalTrophies dereferences each medal without a check and relies on the nulls being gone.
    std::erase(guildMedals, nullptr);
    managers.assign(node.managers.begin(), node.managers.end());
    members.assign(node.members.begin(), node.members.end());
    leagueId = node.leagueId;
    leagueExp = node.leagueExp;
    isNew = node.isNew;
    SetGuildLanguage(node.langId);
}

void GuildSummary::SetGuildLanguage(const OptionalText& id) {
    langId = id && !id->empty() ? *id : GuildSettingsDescription::Get().defaultLangId;
}

int GuildSummary::size() const {
    // The added one is the leader, who is in neither list: 3 managers and 20 members make 24.
    return static_cast<int>(managers.size() + members.size()) + 1;
}

LeagueDescription* GuildSummary::leagueDescription() const {
    return leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
}

bool GuildSummary::IsPlayerLeader(const std::string& userId) const {
    return leader == userId;
}

bool GuildSummary::IsPlayerManager(const std::string& userId) const {
    return Contains(managers, userId);
}

bool GuildSummary::IsPlayerMember(const std::string& userId) const {
    return Contains(members, userId);
}

bool GuildSummary::IsPlayerInGuild(const std::string& userId) const {
    return IsPlayerLeader(userId) || IsPlayerManager(userId) || IsPlayerMember(userId);
}

std::optional<GuildMembershipRankType> GuildSummary::GetPlayerRankType(const std::string& userId) const {
    // The highest rank is tested first, so an id found in more than one place gets the higher one.
    if (IsPlayerLeader(userId)) {
        return GuildMembershipRankType::LEADER;
    }
    if (IsPlayerManager(userId)) {
        return GuildMembershipRankType::MANAGER;
    }
    if (IsPlayerMember(userId)) {
        return GuildMembershipRankType::MEMBER;
    }
    return std::nullopt;
}

std::vector<std::string> GuildSummary::GetAllPlayerIds() const {
    std::vector<std::string> ids = {leader};
    ids.insert(ids.end(), managers.begin(), managers.end());
    ids.insert(ids.end(), members.begin(), members.end());
    return ids;
}

bool GuildSummary::HasReachedMaxSize() const {
    // A guild above the limit counts as full as well, for instance after the setting was lowered.
    return size() >= GuildSettingsDescription::Get().maxGuildSize;
}

int GuildSummary::TotalTrophies() const {
    int total = 0;
    for (const Ptr<GuildMedalNode>& medal : guildMedals) {
        // All three metals weigh the same, across all leagues: 2 gold, 1 silver and 3 bronze in
        // one league plus 1 gold in another give 7.
        total += medal->gold + medal->silver + medal->bronze;
    }
    return total;
}

bool GuildSummary::CanPlayerJoin(const std::string& userId) const {
    // Only an OPEN guild can be joined directly; APPLY and INVITE both fail here, however much
    // room there is.
    return IsTypeOpen() && !HasReachedMaxSize() && !IsPlayerInGuild(userId);
}

bool GuildSummary::CanPlayerApply(const std::string& /*userId*/) const {
    return !HasReachedMaxSize();
}

bool GuildSummary::CanPlayerLeave(const std::string& userId) const {
    return IsPlayerInGuild(userId);
}

bool GuildSummary::CanPlayerEditGuild(const std::string& userId) const {
    return IsPlayerLeader(userId);
}

bool GuildSummary::CanPlayerAcceptApplication(const std::string& userId) const {
    return IsPlayerLeader(userId) || IsPlayerManager(userId);
}

bool GuildSummary::CanPlayerDeclineApplication(const std::string& userId) const {
    return CanPlayerAcceptApplication(userId);
}

bool GuildSummary::CanPlayerInvite(const std::string& userId) const {
    return CanPlayerAcceptApplication(userId);
}

bool GuildSummary::HasPlayerRightsToKick(const std::string& userId) const {
    return CanPlayerAcceptApplication(userId);
}

bool GuildSummary::HasPlayerRightsToChangeOtherMembershipRank(const std::string& userId) const {
    return CanPlayerAcceptApplication(userId);
}

bool GuildSummary::CanPlayerKickMember(const std::string& kickerUserId, const std::string& kickeeUserId) const {
    // Settles the cases that hold for any kicker: no rights, oneself, or the leader as target.
    if (!HasPlayerRightsToKick(kickerUserId) || kickerUserId == kickeeUserId || IsPlayerLeader(kickeeUserId)) {
        return false;
    }
    // What remains is a leader or a manager as kicker. Manager against manager stops here, while a
    // leader passes on to the membership test.
    if (IsPlayerManager(kickerUserId) && IsPlayerManager(kickeeUserId)) {
        return false;
    }
    return IsPlayerInGuild(kickeeUserId);
}

bool GuildSummary::CanPlayerChangeOtherMembershipRank(const std::string& promoterUserId,
                                                      const std::string& promoteeUserId) const {
    // These tests also protect the dereferences below: a promoter with rights and a promotee in
    // the guild both have a rank, so neither optional is empty.
    if (!HasPlayerRightsToChangeOtherMembershipRank(promoterUserId) || !IsPlayerInGuild(promoteeUserId) ||
        promoterUserId == promoteeUserId) {
        return false;
    }
    // Compares the enumerators themselves, so the order of GuildMembershipRankType is part of this
    // rule. Equal ranks fail, which keeps managers from changing each other.
    return *GetPlayerRankType(promoterUserId) > *GetPlayerRankType(promoteeUserId);
}

Guild::Guild(const GuildNode& node) {
    UpdateGuild(node);
}

Ptr<Guild> Guild::CreateGuildFromGuildNode(const GuildNode* node) {
    return node ? Make<Guild>(*node) : nullptr;
}

// Hides the base method instead of overriding it, as neither is virtual. A call through a
// GuildSummary reference therefore leaves the channel untouched.
void Guild::UpdateGuild(const GuildNode& node) {
    GuildSummary::UpdateGuild(node);
    channel = node.channel.value_or("");
}

GuildApplication::GuildApplication(std::string guildId, std::string userId, DateTime createdDateTime)
    : guildId(std::move(guildId)), userId(std::move(userId)), createdAtTime(createdDateTime.EpochMilliseconds()) {}

GuildApplication::GuildApplication(const GuildApplicationNode& node)
    : guildId(node.guildId.value_or("")), userId(node.userId.value_or("")), createdAtTime(node.createdAtTime) {}

bool GuildApplication::IsEqualToNode(const GuildApplicationNode& node) const {
    // Missing ids count as empty text, just as in the constructor, so an application built from a
    // node equals that node.
    return guildId == node.guildId.value_or("") && userId == node.userId.value_or("") &&
           createdAtTime == node.createdAtTime;
}

std::string GuildTypeUtils::GetGuildTypeName(GuildType type) {
    // GuildType::OPEN, for example, looks up the token "GuildType_OPEN", so renaming an enumerator
    // also changes its text key.
    return Utils::LocalizationUtils::Get(GUILD_TYPE_NAME_TOKEN_PREFIX + EnumName(type));
}
