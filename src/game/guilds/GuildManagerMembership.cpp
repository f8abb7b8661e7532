// Applications, invitations, kicks and ranks: what players do to one another's membership.

#include <algorithm>

#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildService.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/server/ServerSettings.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/relationships/RelationshipItem.h"

namespace {

// Can be null, so callers that dereference the result test it first.
LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

// Covers the case of no local player here, so the permission checks can pass the result straight
// to the guild's lookups without a null test.
std::string PlayerId() {
    LocalPlayer* player = Player();
    return player ? player->userId : "";
}

bool AreGuildsEnabled() {
    return ServerSettings().isGuildEnabled;
}

// The two ranks that may settle applications and change the ranks of others; the waiting period
// for refreshing applications is started for them alone.
bool IsLeaderOrManager(const GuildSummary& guild, const std::string& userId) {
    return guild.IsPlayerLeader(userId) || guild.IsPlayerManager(userId);
}

}  // namespace

// Looks through the applications that ApplyToGuild recorded after the server took them. Both ids
// must match, so an application to the same guild under another user id does not count.
bool GuildManager::HasPlayerAnApplicationForGuild(const std::string& userId, const std::string& guildId) const {
    return std::ranges::any_of(applicationsToOtherGuilds, [&](const Ptr<GuildApplication>& application) {
        return application->userId == userId && application->guildId == guildId;
    });
}

// Compares addresses, not contents: the result is true for the very object given to
// AcceptApplication or DeclineApplication until its answer is processed. A second object with the
// same user and guild is not found.
bool GuildManager::IsSendingGuildApplication(const GuildApplication& application) const {
    return std::ranges::any_of(sendingGuildApplications,
                               [&](const Ptr<GuildApplication>& sending) { return sending.Get() == &application; });
}

// True while the countdown to the next automatic fetch runs. GetGuildApplications ends that
// countdown at once, and a new one starts when its answer arrives without an error.
bool GuildManager::IsWaitingToRefreshGuildApplications() const {
    return guildApplicationsRefreshWait.IsRunning();
}

// Decides whether an application leaves the list after an answer. No error means that it has been
// dealt with, and the four codes below mean that sending it again would not help. After another
// error the entry stays, so the player can try again.
bool GuildManager::ShouldDeleteGuildApplicationOnError(const ServerErrorNode* error) {
    if (!error) {
        return true;
    }
    namespace Codes = ServerErrorCodes;
    const int code = error->errorCode;
    return code == Codes::USER_ALREADY_IN_GUILD || code == Codes::INSUFFICIENT_RANK ||
           code == Codes::MISSING_APPLICATION || code == Codes::APPLICANT_IN_GUILD;
}

// Accepting needs what declining needs plus a free place, so the applications to a full guild can
// still be declined.
bool GuildManager::CanAcceptApplication(const GuildApplication& application, const GuildSummary& guild) const {
    return CanDeclineApplication(application, guild) && !guild.HasReachedMaxSize();
}

// The guild ids must match, which rules out an application left over from another guild. The guild
// must also still be of the type that takes applications.
bool GuildManager::CanDeclineApplication(const GuildApplication& application, const GuildSummary& guild) const {
    return AreGuildsEnabled() && application.guildId == guild.guildId && IsLeaderOrManager(guild, PlayerId()) &&
           guild.IsTypeApply();
}

// The guild itself compares the ranks of the two players; this method adds the switch for the
// whole feature.
bool GuildManager::CanKickMember(const std::string& kickeeUserId, const GuildSummary& guild) const {
    return AreGuildsEnabled() && guild.CanPlayerKickMember(PlayerId(), kickeeUserId);
}

// The other member must stand strictly below the player, and the new rank may reach the player's
// own but not pass it. With ranks numbered 1 to 3 and an own rank of 3, a member of rank 2 can go
// to 1 or 3, but not to 2, which is no change. With an own rank of 2, that member cannot be
// changed.
bool GuildManager::CanChangeOtherMembershipRank(const std::string& otherUserId, GuildMembershipRankType newRank,
                                                const GuildSummary& guild) const {
    const std::string self = PlayerId();
    if (!AreGuildsEnabled() || !IsLeaderOrManager(guild, self) || otherUserId == self ||
        !guild.IsPlayerInGuild(otherUserId)) {
        return false;
    }
    // Both optionals are dereferenced without a test, which relies on the checks above: the player
    // holds a rank and the other user is in the guild. Those checks have to stay ahead of these
    // lines.
    const GuildMembershipRankType ownRank = *guild.GetPlayerRankType(self);
    const GuildMembershipRankType otherRank = *guild.GetPlayerRankType(otherUserId);
    return otherRank < ownRank && newRank <= ownRank && newRank != otherRank;
}

// Applying.

void GuildManager::ApplyToGuild(const GuildSummary& guild) {
    // Copied because the answer comes later, when the guild behind the reference may be gone.
    const std::string guildId = guild.guildId;
    guildService->ApplyToGuild(
        guildId, Bind(this, [this, guildId](ServerResponseNode& answer) {
            // An answer dropped here changes nothing and fires no event, so a listener cannot
            // count on one event for each request. The other callbacks of this file begin with the
            // same test.
            if (!ShouldProcessResponse()) {
                return;
            }
            if (!answer.error) {
                // Recorded after the server's consent, so a failed attempt leaves no trace in
                // HasPlayerAnApplicationForGuild. The time is the moment of the answer, not that
                // of the request.
                applicationsToOtherGuilds.push_back(Make<GuildApplication>(guildId, PlayerId(), NowUtc()));
                StartListeningForAcceptMessage();
                SendGuildActionOther("Apply");
                ResetGuildEventData();
                if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
                    gifts->ApplyToGuild();
                }
            }
            // Fires on success and on failure, and last, so that listeners already find the new
            // application in the list.
            applyToGuildEvent.Fire(answer.error);
        }));
}

// Unsubscribes before subscribing, so a player who applies to two guilds in a row has one
// subscription and not two. Without a local player it does nothing.
void GuildManager::StartListeningForAcceptMessage() {
    if (LocalPlayer* player = Player()) {
        player->MessagesUpdatedEvent.Unsubscribe(this, &GuildManager::OnMessagesUpdated);
        player->MessagesUpdatedEvent.Subscribe(this, &GuildManager::OnMessagesUpdated);
    }
}

// Turns an acceptance into a fresh guild state. Updates without an accept message leave the
// subscription in place, so the wait goes on until one arrives.
void GuildManager::OnMessagesUpdated() {
    LocalPlayer* player = Player();
    if (!player || !player->FindMessage<GuildAcceptMessageNode>()) {
        return;
    }
    // Ends the subscription before the fetch; otherwise each later update that still finds the
    // message would ask for the guild again.
    player->MessagesUpdatedEvent.Unsubscribe(this, &GuildManager::OnMessagesUpdated);
    GetPlayerGuildInfo();
}

// The applications to the player's guild.

void GuildManager::MergeApplications(Applications& list, const std::vector<Ptr<GuildApplicationNode>>& nodes) {
    // Adds what is new and removes nothing. Known entries keep their objects, which matters
    // because the sending list is compared by address. Each node is checked against the growing
    // list: A and B merged with B, null, C and C gives A, B and C.
    for (const Ptr<GuildApplicationNode>& node : nodes) {
        if (!node) {
            continue;
        }
        const bool known = std::ranges::any_of(
            list, [&](const Ptr<GuildApplication>& application) { return application->IsEqualToNode(*node); });
        if (!known) {
            list.push_back(Make<GuildApplication>(*node));
        }
    }
}

// Closes the refresh cycle: each list that arrives is merged and then starts the wait for the next
// fetch.
void GuildManager::UpdateGuildApplications(const std::vector<Ptr<GuildApplicationNode>>& applicationNodes) {
    MergeApplications(guildApplications, applicationNodes);
    StartWaitToRefreshGuildApplications();
}

// Starts at most one wait, and none when the configured duration is zero or negative, the player
// has no guild, the guild does not take applications, or the player's rank cannot settle them.
void GuildManager::StartWaitToRefreshGuildApplications() {
    if (guildApplicationsRefreshWait || guildSettingsDescription().guildApplicationsRefreshDuration <= 0 ||
        !playerGuild || !playerGuild->IsTypeApply() || !IsLeaderOrManager(*playerGuild, PlayerId())) {
        return;
    }
    guildApplicationsRefreshWait = StartTask(WaitToRefreshGuildApplications());
}

void GuildManager::StopWaitToRefreshGuildApplications() {
    guildApplicationsRefreshWait.Stop();
    // The handle is emptied too, because StartWaitToRefreshGuildApplications tests the handle
    // itself before it starts another wait.
    guildApplicationsRefreshWait = {};
}

// Measures the wait by the clock and not by counting frames: with a duration of 60, the fetch
// happens on the first frame at least 60 seconds after the start.
Task GuildManager::WaitToRefreshGuildApplications() {
    const DateTime end = NowUtc().AddSeconds(guildSettingsDescription().guildApplicationsRefreshDuration);
    while (NowUtc() < end) {
        co_await NextFrame();
    }
    // Has to stay the last step, since GetGuildApplications stops and clears the handle of this
    // very task.
    GetGuildApplications();
}

// Serves both the timed refresh and a direct request. Stopping the wait first means that a direct
// request restarts the countdown instead of being followed by a second fetch soon after.
void GuildManager::GetGuildApplications() {
    StopWaitToRefreshGuildApplications();
    guildService->GetGuildApplications(Bind(this, [this](GuildApplicationsResponseNode& answer) {
        if (!ShouldProcessResponse()) {
            return;
        }
        // After an error the old list is kept and no new wait starts here, so the timed refresh
        // pauses until applications are next updated.
        if (!answer.error) {
            UpdateGuildApplications(answer.guildApplications);
        }
        getPlayerGuildApplicationsEvent.Fire(answer.error);
    }));
}

// Removes by address and does nothing when the entry is absent, so callers need not check first.
void GuildManager::RemoveApplication(Applications& list, GuildApplication* application) {
    std::erase_if(list, [&](const Ptr<GuildApplication>& entry) { return entry.Get() == application; });
}

// Gives one "name" parameter for an announcement, or an empty list when the user manager, its
// cache or the player's entry is missing. Callers pass the empty list on or test for it.
std::vector<std::pair<std::string, std::string>> GuildManager::NameParameter(const std::string& userId) const {
    UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    const FriendNode* info = cache ? cache->GetPlayer(userId) : nullptr;
    if (!info) {
        return {};
    }
    return {{"name", FriendNodeExtensions::GetFullName(*info)}};
}

void GuildManager::AcceptApplication(GuildApplication* application) {
    // Holds a reference until the answer, so the object outlives its removal from either list and
    // can still be given to the event.
    const Ptr<GuildApplication> kept = application;
    // Marks the application as being sent, which IsSendingGuildApplication reports until the
    // answer.
    sendingGuildApplications.push_back(kept);
    guildService->AcceptApplication(kept->userId, Bind(this, [this, kept](GuildResponseNode& answer) {
                                        if (!ShouldProcessResponse()) {
                                            return;
                                        }
                                        // Done for success and failure alike and before the event,
                                        // so a listener that asks finds the application no longer
                                        // being sent.
                                        RemoveApplication(sendingGuildApplications, kept);
                                        if (TakePlayerGuild(answer)) {
                                            PublishAnnouncement("GuildAnnouncementAcceptGuildApplication",
                                                                NameParameter(kept->userId));
                                            SendGuildActionOther("Accept");
                                            RemoveApplication(guildApplications, kept);
                                        } else if (ShouldDeleteGuildApplicationOnError(answer.error)) {
                                            RemoveApplication(guildApplications, kept);
                                        }
                                        acceptApplicationEvent.Fire(answer.error, kept);
                                    }));
}

// Follows the same steps as AcceptApplication, but takes no guild from the answer and announces
// nothing. A null error counts as done, so a successful decline also removes the entry.
void GuildManager::DeclineApplication(GuildApplication* application) {
    const Ptr<GuildApplication> kept = application;
    sendingGuildApplications.push_back(kept);
    guildService->DeclineApplication(kept->userId, Bind(this, [this, kept](GuildResponseNode& answer) {
                                         if (!ShouldProcessResponse()) {
                                             return;
                                         }
                                         RemoveApplication(sendingGuildApplications, kept);
                                         if (ShouldDeleteGuildApplicationOnError(answer.error)) {
                                             RemoveApplication(guildApplications, kept);
                                         }
                                         declineApplicationEvent.Fire(answer.error, kept);
                                     }));
}

// Invitations.

void GuildManager::InviteToGuild(const std::string& memberUserId, ErrorCallback callback) {
    guildService->InviteToGuild(memberUserId, Bind(this, [this, memberUserId, callback](GuildResponseNode& answer) {
                                    if (!ShouldProcessResponse()) {
                                        return;
                                    }
                                    // The analytics event is sent for a successful invitation
                                    // alone, while the callback below also hears of failures.
                                    if (TakePlayerGuild(answer)) {
                                        ZarvoAnalyticsEvent event(AnalyticsEventName::guildInvitePlayer, Player());
                                        AddGuildParams(event, playerGuild);
                                        event.AddParam(AnalyticsEventParameter::friendID, memberUserId);
                                        LocalPlayer* player = Player();
                                        // Without a player or relationship data, both friend
                                        // parameters below are sent as false rather than left out.
                                        const RelationshipItem* relations =
                                            player ? player->GetRelationshipItem() : nullptr;
                                        event.AddParam(AnalyticsEventParameter::socialNetworkFriend,
                                                       relations && relations->IsSocialNetworkFriend(memberUserId));
                                        event.AddParam(AnalyticsEventParameter::bookmarkedFriend,
                                                       relations && relations->TryGetRelationship(memberUserId));
                                        event.Send();
                                    }
                                    if (callback) {
                                        callback(answer.error);
                                    }
                                }));
}

// Reports the player's current guild and, separately, the guild that sent the invitation, so the
// two can differ in one event.
void GuildManager::SendInviteResponse(const std::string& response, const std::string& guildId) const {
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildInviteResponse, Player());
    event.AddParam(AnalyticsEventParameter::inviteResponse, response);
    AddGuildParams(event, playerGuild);
    event.AddParam(AnalyticsEventParameter::targetGuildID, guildId);
    event.Send();
}

void GuildManager::AcceptGuildInvite(const std::string& guildId, ErrorCallback callback) {
    guildService->AcceptGuildInvite(guildId, Bind(this, [this, guildId, callback](GuildResponseNode& answer) {
                                        if (!ShouldProcessResponse()) {
                                            return;
                                        }
                                        // Sent before CompleteJoin, so that the parameters of the
                                        // current guild are read before the join can replace it.
                                        // It records the player's choice, and so goes out even if
                                        // the answer carries an error.
                                        SendInviteResponse("accepted", guildId);
                                        CompleteJoin(answer, "AcceptInvite");
                                        if (callback) {
                                            callback(answer.error);
                                        }
                                    }));
}

// The answer carries an error and no guild, so the player's guild is left as it is.
void GuildManager::DeclineGuildInvite(const std::string& guildId, ErrorCallback callback) {
    guildService->DeclineGuildInvite(guildId, Bind(this, [this, guildId, callback](ServerErrorNode* error) {
                                         if (!ShouldProcessResponse()) {
                                             return;
                                         }
                                         SendInviteResponse("declined", guildId);
                                         if (callback) {
                                             callback(error);
                                         }
                                     }));
}

// Kicks and ranks.

void GuildManager::KickMember(const std::string& kickeeUserId) {
    guildService->KickMember(kickeeUserId, Bind(this, [this, kickeeUserId](GuildResponseNode& answer) {
                                 if (!ShouldProcessResponse()) {
                                     return;
                                 }
                                 if (TakePlayerGuild(answer)) {
                                     // The name comes from the player cache and not from the
                                     // guild, so the kicked member can still be named after the
                                     // new guild state has been taken.
                                     const auto params = NameParameter(kickeeUserId);
                                     SendGuildActionOther("Kick");
                                     PublishAnnouncement("GuildAnnouncementKickMember", params);
                                 }
                                 kickMemberEvent.Fire(answer.error);
                             }));
}

void GuildManager::ChangeMembershipRank(const std::string& memberUserId, GuildMembershipRankType newRank) {
    // One completion serves both operations below, so a change of the player's own rank is
    // announced and reported like that of another member.
    auto completion = Bind(this, [this, memberUserId, newRank](GuildResponseNode& answer) {
        if (ShouldProcessResponse()) {
            OnRankChanged(answer, memberUserId, newRank);
        }
    });
    // The server has a separate operation for the player's own rank, which takes no user id.
    if (memberUserId == PlayerId()) {
        guildService->ChangeOwnRank(newRank, completion);
    } else {
        guildService->ChangeMembershipRank(memberUserId, newRank, completion);
    }
}

void GuildManager::OnRankChanged(GuildResponseNode& answer, const std::string& memberUserId,
                                 GuildMembershipRankType newRank) {
    // Has to be read before TakePlayerGuild, which puts the new state in place; afterwards the old
    // rank could not be known.
    const auto oldRank = playerGuild ? playerGuild->GetPlayerRankType(memberUserId) : std::nullopt;
    if (TakePlayerGuild(answer)) {
        const auto updatedRank = playerGuild ? playerGuild->GetPlayerRankType(memberUserId) : std::nullopt;
        // A member who was missing before or after the change is not announced, though the event
        // below still fires.
        if (oldRank && updatedRank) {
            auto params = NameParameter(memberUserId);
            // The rank is added when the name is known, so the announcement gets both parameters
            // or neither.
            if (!params.empty()) {
                params.emplace_back("rank", "GuildMemberRankType_" + EnumName(newRank));
            }
            // Compares the old rank with the requested one: from 1 to 2 is a promotion, from 2 to
            // 1 a demotion. An equal rank would count as a demotion; CanChangeOtherMembershipRank
            // refuses it for other members.
            const bool promoted = *oldRank < newRank;
            PublishAnnouncement(promoted ? "GuildAnnouncementPromoteMember" : "GuildAnnouncementDemoteMember", params);
            SendGuildActionOther(promoted ? "Promote" : "Demote");
        }
    }
    changeMembershipRankEvent.Fire(answer.error);
}

// Reports the smaller membership actions under one event, told apart by the action name.
void GuildManager::SendGuildActionOther(const std::string& actionName) const {
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildActionOther, Player());
    event.AddParam(AnalyticsEventParameter::guildActionName, actionName);
    event.Send();
}
