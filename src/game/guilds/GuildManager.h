#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/guilds/GuildSearchType.h"
#include "game/guilds/records/GuildErrorMappings.h"
#include "game/guilds/records/GuildSummary.h"

class ChatMessage;
class ChatMessageNode;
class FriendNode;
class GuildApplicationNode;
class GuildEventTopGuildsResponseNode;
class GuildEventPendingPrizeItem;
class GuildGroupResponseNode;
class GuildGroupSnapshotResponseNode;
class GuildNode;
class GuildResponseNode;
class GuildServiceInterface;
class GuildSettingsDescription;
class GuildsResponseNode;
class HallOfFameResponseNode;
class LocalPlayer;
class ServerErrorNode;
class TopGuildNode;
class ZarvoAnalyticsEvent;

/// The client's view of the player's guild, and the one way to the guild operations of the server.
///  - Each answered operation raises its event with the server's error, or null on success. An answer that arrives
///    while the world is not shown is dropped whole.
///  - `PlayerGuild()` is replaced or changed only here; an update changes the same object, which menus may keep.
///  - Nothing is asked of the server until a caller asks; a new log-in resets it all.
///  - An answer that names no guild where one must follow (create, edit, join, accept, invite, kick, rank change)
///    counts as a failure: nothing changes and nothing is charged.
class GuildManager : public Utils::SingletonBehaviour<GuildManager> {
public:
    using Applications = std::vector<Ptr<GuildApplication>>;
    using ErrorCallback = std::function<void(ServerErrorNode*)>;

    static constexpr float LEAVE_CHAT_DELAY_SECONDS = 0.5F;

    GuildManager();
    ~GuildManager() override;

    /// Description 1000001, looked up at each call.
    static const GuildSettingsDescription& guildSettingsDescription();

    void OnCreated() override;
    void OnDestroyed() override;

    // The player's guild.

    Guild* PlayerGuild() const { return playerGuild; }
    bool IsPlayerInGuild() const { return playerGuild != nullptr; }
    bool HasGotPlayerGuildInfo() const { return hasGotPlayerGuildInfo; }
    bool IsGettingPlayerGuildInfo() const { return isGettingPlayerGuildInfo; }
    /// From the last GetPlayerGuildInfo request to now; from the epoch before the first.
    double GetTimeSinceLastGetPlayerGuildInfo() const;
    bool CanCreateGuild(const std::string& name, const std::string& description) const;
    bool CanEditGuild(const GuildSummary& guild) const;
    /// While the world is shown.
    bool ShouldProcessResponse() const;

    GuildSummary* StrangerGuild() const { return strangerGuild; }
    bool IsStrangerInGuild() const { return strangerGuild != nullptr; }
    bool HasGotLeaderboardHallOfFame() const { return hasGotLeaderboardHallOfFame; }
    const std::vector<Ptr<TopGuildNode>>& LeaderboardHallOfFameEntries() const { return leaderboardHallOfFameEntries; }

    void GetPlayerGuildInfo();
    void InvalidatePlayerGuildInfo();
    void Reset();
    void CreateGuild(const GuildNode& guildNode);
    void EditGuild(const GuildNode& guildNode);
    void LeaveGuild();
    void JoinGuild(const std::string& guildId);
    /// True while the members' player infos are being fetched, and when they have just been asked for.
    bool TryLoadInvalidatedPlayerGuildMembers();
    /// The guild that the manager keeps: a new one, the same one updated, or null for no node.
    static Ptr<Guild> UpdateGuildWithGuildNode(Guild* guild, const GuildNode* guildNode);
    void ResetGuildEventData();

    // Errors.

    static void ShowGuildErrorDialog(GuildDisplayedErrorType type);
    static void ShowGuildErrorDialog(ServerErrorNode* error, std::function<void()> onConfirm);
    static void ShowGuildErrorDialog(GuildDisplayedErrorType type, std::function<void()> onConfirm,
                                     ServerErrorNode* error);
    static void ShowActionFailedDialog(const std::string& messageKey, std::function<void()> onConfirm,
                                       ServerErrorNode* error);

    /// Unsent, for the player as he is now.
    Ptr<ZarvoAnalyticsEvent> CreateGuildChangeAnalyticsEvent(const std::string& actionName, LocalPlayer* player) const;

    // The guild's chat channel.

    void JoinChat();
    void LeaveChat();
    /// Refreshes the guild when another member announces a change.
    void OnChatMessages(const std::string& channel, const std::vector<Ptr<ChatMessageNode>>& messages);
    void OnChatSubscribed();

    // Other guilds.

    /// Random guilds for a text of only white space.
    void SearchForGuilds(const std::string& searchText, const std::string& language);
    void GetRandomGuilds(const std::string& language);
    /// Sends nothing for a search by text.
    void FindGuildsByPlaystyle(GuildSearchType searchType, const std::string& language);
    void GetStrangerGuildInfo(const std::string& strangerUserId);
    /// Once until the next reset.
    void GetHallOfFame();
    void GetGuildEventTopGuilds(int eventId, DateTime startTime);
    /// Its answer comes even while the world is not shown.
    void GetGuildGroup();
    /// The frozen standings of a finished club event; its answer comes even while the world is not shown.
    void GetGuildGroupSnapshot(GuildEventPendingPrizeItem* pendingPrizeItem);

    // Membership between players.

    const Applications& ApplicationsToOtherGuilds() const { return applicationsToOtherGuilds; }
    const Applications& GuildApplications() const { return guildApplications; }
    const Applications& SendingGuildApplications() const { return sendingGuildApplications; }
    bool HasPlayerAnApplicationForGuild(const std::string& userId, const std::string& guildId) const;
    bool IsSendingGuildApplication(const GuildApplication& application) const;
    bool IsWaitingToRefreshGuildApplications() const;
    static bool ShouldDeleteGuildApplicationOnError(const ServerErrorNode* error);
    bool CanAcceptApplication(const GuildApplication& application, const GuildSummary& guild) const;
    bool CanDeclineApplication(const GuildApplication& application, const GuildSummary& guild) const;
    bool CanKickMember(const std::string& kickeeUserId, const GuildSummary& guild) const;
    bool CanChangeOtherMembershipRank(const std::string& otherUserId, GuildMembershipRankType newRank,
                                      const GuildSummary& guild) const;

    void ApplyToGuild(const GuildSummary& guild);
    void GetGuildApplications();
    void UpdateGuildApplications(const std::vector<Ptr<GuildApplicationNode>>& applicationNodes);
    void StartWaitToRefreshGuildApplications();
    void StopWaitToRefreshGuildApplications();
    void AcceptApplication(GuildApplication* application);
    void DeclineApplication(GuildApplication* application);
    void InviteToGuild(const std::string& memberUserId, ErrorCallback callback);
    void AcceptGuildInvite(const std::string& guildId, ErrorCallback callback);
    void DeclineGuildInvite(const std::string& guildId, ErrorCallback callback);
    void KickMember(const std::string& kickeeUserId);
    void ChangeMembershipRank(const std::string& memberUserId, GuildMembershipRankType newRank);

    /// For tests: another way to the server.
    void SetGuildService(std::unique_ptr<GuildServiceInterface> service);

    Event<ServerErrorNode*> getPlayerGuildInfoEvent;
    Event<ServerErrorNode*> createGuildEvent;
    Event<ServerErrorNode*> editGuildEvent;
    Event<ServerErrorNode*> leaveGuildEvent;
    Event<ServerErrorNode*> joinGuildEvent;
    Event<ServerErrorNode*> applyToGuildEvent;
    Event<ServerErrorNode*> getPlayerGuildApplicationsEvent;
    Event<ServerErrorNode*, GuildApplication*> acceptApplicationEvent;
    Event<ServerErrorNode*, GuildApplication*> declineApplicationEvent;
    Event<ServerErrorNode*> kickMemberEvent;
    Event<ServerErrorNode*> changeMembershipRankEvent;
    Event<ServerErrorNode*, GuildSummary*> getStrangerGuildInfoEvent;
    Event<GuildsResponseNode*> searchForGuildsEvent;
    Event<HallOfFameResponseNode*> getHallOfFameEvent;
    Event<GuildEventTopGuildsResponseNode*> getGuildEventTopGuildsEvent;
    Event<GuildGroupResponseNode*> getGuildGroupEvent;
    Event<GuildGroupSnapshotResponseNode*, GuildEventPendingPrizeItem*> getGuildGroupSnapshotEvent;
    Event<> playerGuildMemberUpdatedEvent;
    /// The player's club as the game knows it has changed: any answer that carried its record, such as the club's
    /// info, an accepted application, a kick or an edit.
    Event<> playerGuildChangedEvent;

private:
    /// Keeps the club of an answer as the player's, and tells of it. Members who were not in it before are asked for
    /// anew: what is kept of them may be older than their joining, and than the name they chose in their tutorial.
    void TakeGuildNode(const GuildNode* node);
    /// Takes the club of an answer that should carry one as the player's; an answer without an error and without a
    /// club gets an error. False, and nothing changed, on an error.
    bool TakePlayerGuild(GuildResponseNode& answer);
    /// The club's type, size and id, when there is a club.
    static void AddGuildParams(ZarvoAnalyticsEvent& event, const GuildSummary* guild);
    void OnGetPlayerGuildInfo(GuildResponseNode& answer);
    void OnCreateGuild(GuildResponseNode& answer);
    void OnEditGuild(GuildResponseNode& answer);
    void OnLeaveGuild(GuildResponseNode& answer);
    void OnJoinGuild(GuildResponseNode& answer);
    void CompleteJoin(GuildResponseNode& answer, const std::string& actionName);
    void OnSearch(GuildsResponseNode& answer);

    void RaiseLastReadChatTimePastAcceptMessages();
    void PublishAnnouncement(const std::string& textKey,
                             const std::vector<std::pair<std::string, std::string>>& params);
    Task LeaveChatLater();
    void OnChatMessagesReceived(std::string& channel, std::vector<ChatMessage>& messages);
    void OnPlayerInfoUpdated(const std::vector<Ptr<FriendNode>>& players);

    // Membership.
    void StartListeningForAcceptMessage();
    void OnMessagesUpdated();
    Task WaitToRefreshGuildApplications();
    static void MergeApplications(Applications& list, const std::vector<Ptr<GuildApplicationNode>>& nodes);
    void RemoveApplication(Applications& list, GuildApplication* application);
    std::vector<std::pair<std::string, std::string>> NameParameter(const std::string& userId) const;
    void OnRankChanged(GuildResponseNode& answer, const std::string& memberUserId, GuildMembershipRankType newRank);
    void SendGuildActionOther(const std::string& actionName) const;
    void SendInviteResponse(const std::string& response, const std::string& guildId) const;

    Ptr<Guild> playerGuild;
    Ptr<GuildSummary> strangerGuild;
    bool isGettingPlayerGuildInfo = false;
    bool hasGotPlayerGuildInfo = false;
    bool isGettingLeaderboardHallOfFame = false;
    bool hasGotLeaderboardHallOfFame = false;
    std::vector<Ptr<TopGuildNode>> leaderboardHallOfFameEntries;
    Applications applicationsToOtherGuilds;
    Applications guildApplications;
    Applications sendingGuildApplications;
    std::int64_t lastGetGuildInfoTime = 0;
    TaskHandle guildApplicationsRefreshWait;
    bool isLoadingPlayerGuildMembers = false;
    std::unique_ptr<GuildServiceInterface> guildService;
    /// The chat is connected, as far as the guild is concerned.
    bool isChatJoined = false;
    /// A leave that waits its half second, and a join that waits for it.
    TaskHandle leaveChatWait;
    bool joinChatAfterLeave = false;
};
