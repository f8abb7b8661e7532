/*
 * Declares a guild service that is called like the server's but whose clubs are held in memory. A
 * request returns nothing; its result arrives through the callback passed in, as a response node
 * or, for a declined invite, through an error callback. The clubs and the override values sit
 * behind static accessors, so they belong to no one instance, while the settings and the player's
 * own club are members. GetOrMakeGuild and the private helpers are shared steps for the public
 * requests.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/Handles.h"
#include "engine/base/OrderedMap.h"
#include "game/guilds/GuildService.h"
#include "game/guilds/records/GuildEnums.h"

class GuildNode;
class GuildSettingsDescription;
class LeagueDescription;

/// Food clubs made up on the spot, kept for the run and shared by every instance, in place of the server's.
class FakeGuildService : public GuildServiceInterface {
public:
    static constexpr int GET_PLAYER_GUILD_APPLICATIONS_AMOUNT = 5;
    static constexpr int GET_HALL_OF_FAME_ENTRIES_AMOUNT = 5;
    static constexpr int GET_TOP_GUILDS_AMOUNT = 100;
    static constexpr int GET_FAKE_RESULT_GUILDS_AMOUNT = 8;
    static constexpr int GET_GUILD_GROUP_GUILDS_AMOUNT = 20;
    static constexpr int GET_GUILD_GROUP_PLAYERS_AMOUNT = 20;
    static constexpr int MAX_EXCLUSIVE_LEAGUE_LEVEL_SEARCH_FILTER = 3;
    static constexpr int MAX_PLAYER_LEVEL_SEARCH_FILTER = 20;
    // Club ids are text throughout, as the keys of guilds() are, so this one is compared and
    // looked up as a string and not as a number.
    static constexpr const char* FAKE_GUILD_ID = "42";

    /// The clubs of the run, by id.
    static OrderedMap<std::string, Ptr<GuildNode>>& guilds();
    // Hands out a reference, so a caller reads and assigns through the same function, as in
    // overrideLeagueId() = 3. Being static, it needs no instance, and what is set is not undone by
    // making another service.
    static int& overrideLeagueId();
    static int& overrideLeagueExp();
    /// Where the player's club stands in the next group snapshot, once; 0 for anywhere.
    static int& guildGroupSnapshotRank();

    FakeGuildService();

    /// The club of that id, else the first of that name, else a new one.
    GuildNode* GetOrMakeGuild(std::optional<std::string> id, std::optional<std::string> name = {},
                              std::optional<GuildPlayStyle> playStyle = {}, std::optional<std::string> language = {});
    // The raw pointer does not pass ownership: playerGuildNode goes on holding the club, so a
    // caller that keeps it past a change of club needs a Ptr of its own. It is null while the
    // player has no club. The node can be edited through it, although the method is const.
    GuildNode* PlayerGuild() const { return playerGuildNode; }

    void CreateGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) override;
    void GetPlayerGuildInfo(Callback<GuildResponseNode> callback) override;
    // Another player's club comes back as a summary response, a different type from the full one
    // that GetPlayerGuildInfo gives for the player's own.
    void GetStrangerGuildInfo(const std::string& otherUserId, Callback<GuildSummaryResponseNode> callback) override;
    void EditGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) override;
    void LeaveGuild(Callback<GuildResponseNode> callback) override;
    void JoinGuild(const std::string& guildId, Callback<GuildResponseNode> callback) override;
    // Answers with a plain server response and no club, unlike JoinGuild, so a callback can't read
    // a joined club out of it.
    void ApplyToGuild(const std::string& guildId, Callback<ServerResponseNode> callback) override;
    void GetGuildApplications(Callback<GuildApplicationsResponseNode> callback) override;
    void GetGuildGroup(Callback<GuildGroupResponseNode> callback) override;
    // A snapshot is asked for by event id and start time together, while GetGuildGroup takes
    // neither. The place set through guildGroupSnapshotRank() is meant for this answer.
    void GetGuildGroupSnapshot(int guildEventId, std::int64_t startTime,
                               Callback<GuildGroupSnapshotResponseNode> callback) override;
    void GetRandomGuilds(const std::string& langId, Callback<GuildsResponseNode> callback) override;
    void AcceptApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) override;
    void DeclineApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) override;
    void KickMember(const std::string& otherUserId, Callback<GuildResponseNode> callback) override;
    void ChangeMembershipRank(const std::string& otherUserId, GuildMembershipRankType newRank,
                              Callback<GuildResponseNode> callback) override;
    void ChangeOwnRank(GuildMembershipRankType newRank, Callback<GuildResponseNode> callback) override;
    void SearchForGuilds(const std::string& searchText, const std::string& langId,
                         Callback<GuildsResponseNode> callback) override;
    void FindGuildsByPlaystyle(GuildPlayStyle playStyle, const std::string& langId,
                               Callback<GuildsResponseNode> callback) override;
    void GetHallOfFame(Callback<HallOfFameResponseNode> callback) override;
    void GetTopEventGuilds(int eventId, std::int64_t startTime,
                           Callback<GuildEventTopGuildsResponseNode> callback) override;
    void InviteToGuild(const std::string& otherUserId, Callback<GuildResponseNode> callback) override;
    void AcceptGuildInvite(const std::string& guildId, Callback<GuildResponseNode> callback) override;
    // The only request here that answers through an ErrorCallback, so there is no node to read
    // afterwards.
    void DeclineGuildInvite(const std::string& guildId, ErrorCallback callback) override;

private:
    // Takes id, name and description as settled values, where GetOrMakeGuild takes optionals;
    // whatever the caller left out has to be filled in before this point. Only play style and
    // language may still be open.
    GuildNode* MakeGuild(const std::string& id, const std::string& name, const std::string& description,
                         std::optional<GuildPlayStyle> playStyle, std::optional<std::string> language);
    std::string NextGuildId() const;
    int MaxGuildSize() const;
    // Takes the callback by reference, as the two helpers below do: it stays the property of the
    // public method that received it by value, and no copy is made on the way in.
    void Join(const std::string& guildId, Callback<GuildResponseNode>& callback);
    // The optional play style lets one search fit both a request with a style, such as
    // FindGuildsByPlaystyle, and one with a language alone, such as GetRandomGuilds.
    void FindGuilds(std::optional<GuildPlayStyle> playStyle, const std::string& langId,
                    Callback<GuildsResponseNode>& callback);
    void AnswerFixedGuild(Callback<GuildResponseNode>& callback);

    Ptr<GuildSettingsDescription> guildSettings;
    // Held per instance, unlike guilds(): two services see the same clubs, yet each has its own
    // idea of which one is the player's.
    Ptr<GuildNode> playerGuildNode;
};
