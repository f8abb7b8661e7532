/*
 * Splits the guild requests into an abstract interface, against which callers can be written, and
 * a class that overrides each of its calls. No call returns a value: the outcome comes through the
 * callback handed in, typed on the record that the operation yields. Callbacks are taken by value,
 * so a request can keep its own after the caller's has gone out of scope. The static tests of the
 * implementing class judge an error code by the operation that met it, since a code that is
 * critical to one need not be so to another.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/guilds/records/GuildEnums.h"

// Forward declarations are enough, because the signatures name these records only by reference, by
// pointer or as a template argument. A handler that reads a member of its answer has to include
// the header of that record.
class GuildApplicationsResponseNode;
class GuildEventTopGuildsResponseNode;
class GuildGroupResponseNode;
class GuildGroupSnapshotResponseNode;
class GuildNode;
class GuildResponseNode;
class GuildsResponseNode;
class GuildSummaryResponseNode;
class HallOfFameResponseNode;
class ServerErrorNode;
class ServerResponseNode;

namespace Utils {
class JsonNode;
}

/// The guild operations of the server, each a request of "ProcessGuildRequest" whose "method" names it.
///  - A callback gets the answer's record, never null; an answer that cannot be read gives one with its defaults.
///  - A record carries the queue's error when its own text names none.
///  - The critical codes of create, edit, join and apply reload the game, and never reach the callback.
class GuildServiceInterface {
public:
    // The answer arrives as a non-const reference: a handler has no null to test and may change
    // the record, but the signature hands over no ownership. Keep copies of what is needed later,
    // not the address.
    template <class Answer>
    using Callback = std::function<void(Answer&)>;
    using ErrorCallback = std::function<void(ServerErrorNode*)>;

    // Lets an implementation be destroyed through a pointer to the interface.
    virtual ~GuildServiceInterface() = default;

    // Because a critical code reloads the game instead of calling back, a caller must not count on
    // the callback alone to undo something it did before the request, such as blocking a menu.
    virtual void CreateGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) = 0;
    virtual void GetPlayerGuildInfo(Callback<GuildResponseNode> callback) = 0;
    // Answers with the summary record, not with the GuildResponseNode used for the player's own
    // guild, so one handler cannot serve both calls.
    virtual void GetStrangerGuildInfo(const std::string& otherUserId, Callback<GuildSummaryResponseNode> callback) = 0;
    virtual void EditGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) = 0;
    virtual void LeaveGuild(Callback<GuildResponseNode> callback) = 0;
    // Shares its request name with AcceptGuildInvite but differs in its errors: a critical code
    // reloads the game here, while there it reaches the callback.
    virtual void JoinGuild(const std::string& guildId, Callback<GuildResponseNode> callback) = 0;
    virtual void ApplyToGuild(const std::string& guildId, Callback<ServerResponseNode> callback) = 0;
    virtual void GetGuildApplications(Callback<GuildApplicationsResponseNode> callback) = 0;
    virtual void GetGuildGroup(Callback<GuildGroupResponseNode> callback) = 0;
    // Takes the event id and the start time together, so two requests for one id with different
    // times stay distinct. The time needs its 64 bits: passed through an int, a value above
    // 2147483647 would not survive.
    virtual void GetGuildGroupSnapshot(int guildEventId, std::int64_t startTime,
                                       Callback<GuildGroupSnapshotResponseNode> callback) = 0;
    virtual void GetRandomGuilds(const std::string& langId, Callback<GuildsResponseNode> callback) = 0;
    virtual void AcceptApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) = 0;
    virtual void DeclineApplication(const std::string& otherUserId, Callback<GuildResponseNode> callback) = 0;
    virtual void KickMember(const std::string& otherUserId, Callback<GuildResponseNode> callback) = 0;
    // Names the member whose rank changes. The player's own rank goes through ChangeOwnRank, which
    // takes no user id.
    virtual void ChangeMembershipRank(const std::string& otherUserId, GuildMembershipRankType newRank,
                                      Callback<GuildResponseNode> callback) = 0;
    virtual void ChangeOwnRank(GuildMembershipRankType newRank, Callback<GuildResponseNode> callback) = 0;
    // Text and language id are both strings, so the compiler does not notice when they are
    // swapped.
    virtual void SearchForGuilds(const std::string& searchText, const std::string& langId,
                                 Callback<GuildsResponseNode> callback) = 0;
    // Through the interface only this enum form can be called; the form that takes text belongs to
    // GuildService alone.
    virtual void FindGuildsByPlaystyle(GuildPlayStyle playStyle, const std::string& langId,
                                       Callback<GuildsResponseNode> callback) = 0;
    virtual void GetHallOfFame(Callback<HallOfFameResponseNode> callback) = 0;
    virtual void GetTopEventGuilds(int eventId, std::int64_t startTime,
                                   Callback<GuildEventTopGuildsResponseNode> callback) = 0;
    virtual void InviteToGuild(const std::string& otherUserId, Callback<GuildResponseNode> callback) = 0;
    /// Travels as "JoinGuild", and makes no critical-code test.
    virtual void AcceptGuildInvite(const std::string& guildId, Callback<GuildResponseNode> callback) = 0;
    /// The callback gets the queue's error alone, null on success.
    virtual void DeclineGuildInvite(const std::string& guildId, ErrorCallback callback) = 0;
};

/// Keeps no state.
class GuildService : public GuildServiceInterface {
public:
    // Static and fed by the code alone, so these tests can be asked without a service object or a
    // running request.
    static bool HasCreateGuildReturnedACriticalError(int code);
    static bool IsFoodClubBuildingNotPresent(int code);
    static bool HasEditGuildReturnedACriticalError(int code);
    static bool HasJoinGuildReturnedACriticalError(int code);
    static bool HasApplyToGuildReturnedACriticalError(int code);

    void CreateGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) override;
    void GetPlayerGuildInfo(Callback<GuildResponseNode> callback) override;
    void GetStrangerGuildInfo(const std::string& otherUserId, Callback<GuildSummaryResponseNode> callback) override;
    void EditGuild(const GuildNode& guildNode, Callback<GuildResponseNode> callback) override;
    void LeaveGuild(Callback<GuildResponseNode> callback) override;
    void JoinGuild(const std::string& guildId, Callback<GuildResponseNode> callback) override;
    void ApplyToGuild(const std::string& guildId, Callback<ServerResponseNode> callback) override;
    void GetGuildApplications(Callback<GuildApplicationsResponseNode> callback) override;
    void GetGuildGroup(Callback<GuildGroupResponseNode> callback) override;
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
    /// The same with the caller's text as "playstyle".
    void FindGuildsByPlaystyle(const std::string& playStyle, const std::string& langId,
                               Callback<GuildsResponseNode> callback);
    void GetHallOfFame(Callback<HallOfFameResponseNode> callback) override;
    void GetTopEventGuilds(int eventId, std::int64_t startTime,
                           Callback<GuildEventTopGuildsResponseNode> callback) override;
    void InviteToGuild(const std::string& otherUserId, Callback<GuildResponseNode> callback) override;
    void AcceptGuildInvite(const std::string& guildId, Callback<GuildResponseNode> callback) override;
    void DeclineGuildInvite(const std::string& guildId, ErrorCallback callback) override;
};
