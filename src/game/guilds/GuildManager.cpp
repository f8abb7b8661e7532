/*
 * Sends the guild requests of the player to `guildService` and turns each answer into local state.
 * A handler first drops the answer when no GameGround exists, then brings `playerGuild` up to
 * date, lets chat, gifts, analytics and costs follow, and fires its event last, so listeners see
 * the finished state. Chat also feeds back into this: an announcement by another member triggers a
 * new info request. Order matters throughout, since an update changes the same Guild object and
 * leaving clears it: old values are copied before, and whatever needs the guild runs before it is
 * cleared.
 */
#include "game/guilds/GuildManager.h"

#include <algorithm>

#include "engine/base/Text.h"

#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildService.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/server/ServiceFactories.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/chat/ChatManager.h"
#include "game/world/ground/GameGround.h"

namespace {

// The `type` that OnChatMessages takes as a sign that the guild may have changed; messages of
// other types never cause a refresh.
constexpr int kAnnouncementType = 2;

LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

// Empty without a local player, so callers that filter ids by it also have to deal with empty ids
// themselves.
std::string PlayerId() {
    LocalPlayer* player = Player();
    return player ? player->userId : "";
}

/// An answer that should carry the guild and does not is a failure of the server.
Ptr<ServerErrorNode> MissingGuildError() {
    return Make<ServerErrorNode>();
}

}  // namespace

// Defined here because the header only forward-declares GuildServiceInterface, and the unique_ptr
// needs the complete type to delete it.
GuildManager::GuildManager() = default;
GuildManager::~GuildManager() = default;

const GuildSettingsDescription& GuildManager::guildSettingsDescription() {
    return GuildSettingsDescription::Get();
}

void GuildManager::OnCreated() {
    RegisterInstance();
    // A factory registered in ServiceFactories takes precedence over the ordinary GuildService.
    if (const auto& made = ServiceFactories::Get().guild) {
        guildService = made();
    } else {
        guildService = std::make_unique<GuildService>();
    }
    Reset();
}

// The handlers are bound to this object, so none may outlive it. Each source is looked up again
// and may already be gone; whether a handler was ever subscribed is not tracked.
void GuildManager::OnDestroyed() {
    RemoveInstance();
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->SubscribedEvent.Unsubscribe(this, &GuildManager::OnChatSubscribed);
        chat->GetMessagesEvent.Unsubscribe(this, &GuildManager::OnChatMessagesReceived);
    }
    if (LocalPlayer* player = Player()) {
        player->MessagesUpdatedEvent.Unsubscribe(this, &GuildManager::OnMessagesUpdated);
    }
    if (UserManager* users = UserManager::Instance()) {
        users->playerInfoUpdatedEvent.Unsubscribe(this, &GuildManager::OnPlayerInfoUpdated);
    }
}

void GuildManager::SetGuildService(std::unique_ptr<GuildServiceInterface> service) {
    guildService = std::move(service);
}

double GuildManager::GetTimeSinceLastGetPlayerGuildInfo() const {
    // Measured from the sending of the request, not from its answer: 90 seconds after sending this
    // gives 90, even if the answer took five of them.
    return (NowUtc() - DateTime::FromEpochMilliseconds(lastGetGuildInfoTime)).TotalSeconds();
}

// Lengths are counted in UTF-16 units, so a character outside the basic plane counts as two: three
// letters and one such emoji make 5. Both name limits are inclusive, and an empty description
// passes. The cost is not looked at here.
bool GuildManager::CanCreateGuild(const std::string& name, const std::string& description) const {
    const GuildSettingsDescription& settings = guildSettingsDescription();
    const int nameLength = Utf16Length(name);
    return nameLength >= settings.minGuildNameSize && nameLength <= settings.maxGuildNameSize &&
           Utf16Length(description) <= settings.maxGuildDescriptionSize;
}

bool GuildManager::CanEditGuild(const GuildSummary& guild) const {
    return guild.CanPlayerEditGuild(PlayerId());
}

bool GuildManager::ShouldProcessResponse() const {
    return GameGround::Instance() != nullptr;
}

Ptr<Guild> GuildManager::UpdateGuildWithGuildNode(Guild* guild, const GuildNode* guildNode) {
    if (!guildNode) {
        // TakeGuildNode stores this null in `playerGuild`, which is how an info answer without a
        // guild takes the player out of his guild.
        return nullptr;
    }
    if (!guild) {
        return Make<Guild>(*guildNode);
    }
    guild->UpdateGuild(*guildNode);
    return guild;
}

void GuildManager::TakeGuildNode(const GuildNode* node) {
    // Id and member list are copied first, because the update below changes the same Guild object
    // and the old values would be lost.
    const std::string clubBefore = playerGuild ? playerGuild->guildId : "";
    const std::vector<std::string> membersBefore =
        playerGuild ? playerGuild->GetAllPlayerIds() : std::vector<std::string>();
    playerGuild = UpdateGuildWithGuildNode(playerGuild, node);
    UserManager* users = UserManager::Instance();
    // Only a further answer about the same guild can have newcomers. On a first load or a change
    // of guild everyone would look new, so nobody is asked for here.
    if (playerGuild && users && !clubBefore.empty() && playerGuild->guildId == clubBefore) {
        std::vector<std::string> newcomers = playerGuild->GetAllPlayerIds();
        // With members A and B before, A, B and C now, and A as the player, only C remains.
        std::erase_if(newcomers, [&](const std::string& id) {
            return id.empty() || id == PlayerId() || std::ranges::find(membersBefore, id) != membersBefore.end();
        });
        if (!newcomers.empty()) {
            users->GetPlayersInfo(newcomers, {}, true);
        }
    }
    // Fires for a null guild too, and before the operation's own event, which the calling handler
    // raises at its end.
    playerGuildChangedEvent.Fire();
}

// The player's guild info.

void GuildManager::GetPlayerGuildInfo() {
    // The wait starts again from the answer, if the player is still in a guild.
    StopWaitToRefreshGuildApplications();
    // Stamped at sending, since OnChatMessages ignores announcements that are not later than this.
    lastGetGuildInfoTime = NowUtc().EpochMilliseconds();
    // While this is set OnChatMessages asks for nothing more, so a burst of announcements doesn't
    // stack up requests.
    isGettingPlayerGuildInfo = true;
    guildService->GetPlayerGuildInfo(Bind(this, &GuildManager::OnGetPlayerGuildInfo));
}

void GuildManager::OnGetPlayerGuildInfo(GuildResponseNode& answer) {
    if (!ShouldProcessResponse()) {
        return;
    }
    isGettingPlayerGuildInfo = false;
    // Set on an error as well: it says that the server has answered, not that the guild is known.
    hasGotPlayerGuildInfo = true;
    if (!answer.error) {
        UserManager* users = UserManager::Instance();
        if (users) {
            // Removed before it may be added again below, so repeated answers leave one
            // subscription, and a player without a guild has none.
            users->playerInfoUpdatedEvent.Unsubscribe(this, &GuildManager::OnPlayerInfoUpdated);
        }
        // Not TakePlayerGuild: here an answer without a guild is valid and means that the player
        // is in none.
        TakeGuildNode(answer.guild);
        if (IsPlayerInGuild()) {
            if (users) {
                users->playerInfoUpdatedEvent.Subscribe(this, &GuildManager::OnPlayerInfoUpdated);
            }
            // The same field of the answer has two meanings: for a member it holds the
            // applications to his guild, otherwise, below, his own applications to other guilds.
            MergeApplications(guildApplications, answer.guildApplications);
            StartWaitToRefreshGuildApplications();
            RaiseLastReadChatTimePastAcceptMessages();
            // When the gift manager reports a reset for a join that came through an application,
            // the journal has to record the same reset.
            if (GuildGiftManager* gifts = GuildGiftManager::Instance();
                gifts && gifts->TryResetOnJoinGuildAfterApply()) {
                if (ValidationManager* journal = ValidationManager::Instance()) {
                    journal->ResetGuildGiftAfterApply();
                }
            }
            JoinChat();
        } else {
            MergeApplications(applicationsToOtherGuilds, answer.guildApplications);
            // Only a player with open applications can be accepted by someone else, so only then
            // are his messages watched.
            if (!applicationsToOtherGuilds.empty()) {
                StartListeningForAcceptMessage();
            }
            LeaveChat();
        }
    }
    getPlayerGuildInfoEvent.Fire(answer.error);
}

// Moves the chat's read mark up to the moment the player was accepted into this guild. With the
// mark at 1000, accepts for this guild at 1200 and 1500 and one for another guild at 2000, it
// becomes 1500. The mark never moves back.
void GuildManager::RaiseLastReadChatTimePastAcceptMessages() {
    LocalPlayer* player = Player();
    if (!player || !playerGuild) {
        return;
    }
    const std::vector<GuildAcceptMessageNode*> accepts = player->GetMessages<GuildAcceptMessageNode>();
    if (accepts.empty()) {
        return;
    }
    std::int64_t readTime = player->LastReadChatMessageTime();
    for (const GuildAcceptMessageNode* accept : accepts) {
        if (accept->guildId.value_or("") == playerGuild->guildId) {
            readTime = std::max(readTime, accept->time);
        }
    }
    player->SetLastReadChatMessageTime(readTime);
}

// Clears local state only: nothing is sent, no event fires and the chat stays connected. The next
// answer with a guild makes a new Guild object, so pointers to the old one no longer follow
// changes.
void GuildManager::InvalidatePlayerGuildInfo() {
    hasGotPlayerGuildInfo = false;
    playerGuild = nullptr;
    sendingGuildApplications.clear();
    guildApplications.clear();
    applicationsToOtherGuilds.clear();
    StopWaitToRefreshGuildApplications();
}

void GuildManager::Reset() {
    // Has to come before InvalidatePlayerGuildInfo, which clears the guild that this check relies
    // on.
    if (IsPlayerInGuild()) {
        LeaveChat();
    }
    InvalidatePlayerGuildInfo();
    strangerGuild = nullptr;
    isGettingPlayerGuildInfo = false;
    isGettingLeaderboardHallOfFame = false;
    hasGotLeaderboardHallOfFame = false;
    leaderboardHallOfFameEntries.clear();
}

// Create, edit, leave and join.

void GuildManager::CreateGuild(const GuildNode& guildNode) {
    guildService->CreateGuild(guildNode, Bind(this, &GuildManager::OnCreateGuild));
}

// Adds only what a GuildSummary offers; CreateGuildChangeAnalyticsEvent adds the name and play
// style itself.
void GuildManager::AddGuildParams(ZarvoAnalyticsEvent& event, const GuildSummary* guild) {
    if (!guild) {
        return;
    }
    event.AddParam(AnalyticsEventParameter::guildType, EnumName(guild->type));
    event.AddParam(AnalyticsEventParameter::guildNumberOfMembers, guild->size());
    event.AddParam(AnalyticsEventParameter::guildID, guild->guildId);
}

bool GuildManager::TakePlayerGuild(GuildResponseNode& answer) {
    if (!answer.error && !answer.guild) {
        // Written into the answer itself, so that the event the caller fires afterwards reports
        // the failure too.
        answer.error = MissingGuildError();
    }
    if (answer.error) {
        return false;
    }
    TakeGuildNode(answer.guild);
    return true;
}

void GuildManager::OnCreateGuild(GuildResponseNode& answer) {
    if (!ShouldProcessResponse()) {
        return;
    }
    if (TakePlayerGuild(answer)) {
        // Built after the guild has been taken, so it describes the new guild. The cost is
        // deducted only now that the server has agreed, and before Send, because the deduction is
        // given this event.
        const Ptr<ZarvoAnalyticsEvent> event = CreateGuildChangeAnalyticsEvent("Create", Player());
        const CostGroupDescription* cost = guildSettingsDescription().createCost;
        if (cost && Player()) {
            cost->DeductFromPlayer(*Player(), event);
        }
        event->Send();
        StartWaitToRefreshGuildApplications();
        JoinChat();
        ResetGuildEventData();
        if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
            gifts->ResetOnJoinGuild();
        }
    }
    createGuildEvent.Fire(answer.error);
}

void GuildManager::EditGuild(const GuildNode& guildNode) {
    guildService->EditGuild(guildNode, Bind(this, &GuildManager::OnEditGuild));
}

void GuildManager::OnEditGuild(GuildResponseNode& answer) {
    if (!ShouldProcessResponse()) {
        return;
    }
    // A missing local guild is also a failure here, since the old name and type are read from it
    // below.
    if (!answer.error && (!answer.guild || !playerGuild)) {
        answer.error = MissingGuildError();
    }
    if (!answer.error) {
        // Copied before TakeGuildNode, which updates the same object; afterwards the old and new
        // names could not be told apart.
        const std::string oldName = playerGuild->name;
        const bool wasApply = playerGuild->IsTypeApply();
        TakeGuildNode(answer.guild);
        const Ptr<ZarvoAnalyticsEvent> event = CreateGuildChangeAnalyticsEvent("Edit", Player());
        const CostGroupDescription* cost = guildSettingsDescription().editNameCost;
        // Only a changed name costs anything; an edit of the description or type alone is free.
        if (playerGuild->name != oldName && cost && Player()) {
            GemSpendAnalyticsEvent spend(Player(), GemSpendGameAction::ChangeGuildName, GemSpendType::ChangeName,
                                         GemSpendGameFeature::Guild);
            cost->DeductFromPlayer(*Player(), &spend);
            spend.Send();
            // Follows the deduction, so the guild event carries the same spent products as the gem
            // event.
            event->CopyProductsSpentFrom(spend);
        }
        event->Send();
        // Other members' clients refresh their guild on receiving this, through OnChatMessages.
        PublishAnnouncement("GuildAnnouncementEditClub", {});
        if (playerGuild->IsTypeApply()) {
            StartWaitToRefreshGuildApplications();
        } else {
            StopWaitToRefreshGuildApplications();
            // When the guild stops taking applications, the list is emptied and its listeners are
            // told. A guild that was not of that type before has nothing to report.
            if (wasApply) {
                guildApplications.clear();
                getPlayerGuildApplicationsEvent.Fire(nullptr);
            }
        }
    }
    editGuildEvent.Fire(answer.error);
}

void GuildManager::LeaveGuild() {
    guildService->LeaveGuild(Bind(this, &GuildManager::OnLeaveGuild));
}

void GuildManager::OnLeaveGuild(GuildResponseNode& answer) {
    if (!ShouldProcessResponse()) {
        return;
    }
    if (!answer.error) {
        // The announcement and both analytics events read `playerGuild`, so they must precede
        // InvalidatePlayerGuildInfo.
        PublishAnnouncement("GuildAnnouncementLeaveGuild", {});
        CreateGuildChangeAnalyticsEvent("Leave", Player())->Send();
        // The local guild still counts the leaving player, so a size of 1 means that he was the
        // last. Both "Leave" and "Disband" are then sent.
        if (playerGuild && playerGuild->size() == 1) {
            CreateGuildChangeAnalyticsEvent("Disband", Player())->Send();
        }
        InvalidatePlayerGuildInfo();
        // InvalidatePlayerGuildInfo has just cleared this, but the state is known without asking:
        // the player has no guild.
        hasGotPlayerGuildInfo = true;
        // The channel stays open for LEAVE_CHAT_DELAY_SECONDS after the announcement instead of
        // closing right behind it. A wait already running is not started twice.
        if (isChatJoined && !leaveChatWait) {
            leaveChatWait = StartTask(LeaveChatLater());
        }
    }
    leaveGuildEvent.Fire(answer.error);
}

void GuildManager::JoinGuild(const std::string& guildId) {
    // Both lists are emptied on sending, whatever the answer will be.
    applicationsToOtherGuilds.clear();
    guildApplications.clear();
    guildService->JoinGuild(guildId, Bind(this, &GuildManager::OnJoinGuild));
}

void GuildManager::OnJoinGuild(GuildResponseNode& answer) {
    if (ShouldProcessResponse()) {
        CompleteJoin(answer, "Join");
    }
}

// Shared end of a join; `actionName` only tells the analytics how it came about.
void GuildManager::CompleteJoin(GuildResponseNode& answer, const std::string& actionName) {
    if (TakePlayerGuild(answer)) {
        hasGotPlayerGuildInfo = true;
        if (ChatManager* chat = ChatManager::Instance()) {
            // Removing first keeps it to one subscription when joins follow each other. It is in
            // place before JoinChat, so the signal can't be missed even if connecting raises it at
            // once.
            chat->SubscribedEvent.Unsubscribe(this, &GuildManager::OnChatSubscribed);
            chat->SubscribedEvent.Subscribe(this, &GuildManager::OnChatSubscribed);
        }
        JoinChat();
        CreateGuildChangeAnalyticsEvent(actionName, Player())->Send();
        if (LocalPlayer* player = Player()) {
            // Chat written before the player joined counts as read.
            player->SetLastReadChatMessageTime(NowUtc());
        }
        ResetGuildEventData();
        if (GuildGiftManager* gifts = GuildGiftManager::Instance()) {
            gifts->ResetOnJoinGuild();
        }
    }
    joinGuildEvent.Fire(answer.error);
}

// Puts the player's event orders and points back to zero and drops the cached leaderboard group,
// as both belong to the time before this guild.
void GuildManager::ResetGuildEventData() {
    LocalPlayer* player = Player();
    if (player && player->guildEventData) {
        player->guildEventData->orders = 0;
        player->guildEventData->points = 0;
    }
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        if (GuildEventLeaderboardGroupCache* cache = events->leaderboardGroupCache()) {
            cache->Reset();
        }
    }
}

// The chat channel.

void GuildManager::JoinChat() {
    if (leaveChatWait) {
        // The planned disconnection goes first; the new channel follows it.
        joinChatAfterLeave = true;
        return;
    }
    ChatManager* chat = ChatManager::Instance();
    // A connection that already exists is left alone, even if it wasn't opened here;
    // `isChatJoined` then stays false and LeaveChat won't close it.
    if (isChatJoined || !playerGuild || !chat || chat->IsConnected()) {
        return;
    }
    isChatJoined = true;
    // Subscribed before Connect, so that the first messages find their handler.
    chat->GetMessagesEvent.Subscribe(this, &GuildManager::OnChatMessagesReceived);
    chat->Connect(PlayerId(), {playerGuild->channel});
}

void GuildManager::LeaveChat() {
    // Closes only a connection that JoinChat opened, and makes repeated calls harmless.
    if (!isChatJoined) {
        return;
    }
    isChatJoined = false;
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->GetMessagesEvent.Unsubscribe(this, &GuildManager::OnChatMessagesReceived);
        chat->Disconnect();
    }
}

Task GuildManager::LeaveChatLater() {
    co_await Seconds(LEAVE_CHAT_DELAY_SECONDS);
    LeaveChat();
    // Must be cleared before JoinChat below, which would otherwise see a wait still pending and
    // merely set `joinChatAfterLeave` again. For a leave and a join within the half second, the
    // order is thus disconnect, clear, connect to the new channel.
    leaveChatWait = {};
    if (joinChatAfterLeave) {
        joinChatAfterLeave = false;
        JoinChat();
    }
}

void GuildManager::PublishAnnouncement(const std::string& textKey,
                                       const std::vector<std::pair<std::string, std::string>>& params) {
    if (!playerGuild) {
        return;
    }
    ChatManager* chat = ChatManager::Instance();
    if (!chat) {
        return;
    }
    // Stays without a value when there are no parameters, rather than holding an empty map.
    std::optional<ChatTextMap> textParams;
    if (!params.empty()) {
        textParams.emplace();
        for (const auto& [name, value] : params) {
            textParams->Set(name, value);
        }
    }
    chat->PublishAnnouncement(playerGuild->channel, textKey, std::move(textParams));
}

void GuildManager::OnChatSubscribed() {
    if (ChatManager* chat = ChatManager::Instance()) {
        // Works once per join: a later subscription, such as after a reconnect, must not announce
        // the player again.
        chat->SubscribedEvent.Unsubscribe(this, &GuildManager::OnChatSubscribed);
    }
    if (IsPlayerInGuild()) {
        PublishAnnouncement("GuildAnnouncementJoinClub", {});
    }
}

void GuildManager::OnChatMessagesReceived(std::string& channel, std::vector<ChatMessage>& messages) {
    std::vector<Ptr<ChatMessageNode>> nodes;
    for (const ChatMessage& message : messages) {
        nodes.push_back(message.GetNode());
    }
    OnChatMessages(channel, nodes);
}

void GuildManager::OnChatMessages(const std::string& channel, const std::vector<Ptr<ChatMessageNode>>& messages) {
    // Messages of another channel, for instance a guild just left, say nothing about this one.
    if (!playerGuild || channel != playerGuild->channel || isGettingPlayerGuildInfo) {
        return;
    }
    const std::string self = PlayerId();
    for (const Ptr<ChatMessageNode>& message : messages) {
        // With the last request at 5000, an announcement by another member at 6000 causes a
        // refresh; his at 4000 is older than the request, and the player's own at 6000 is skipped.
        // A message without a sender counts as someone else's once the player's id is known.
        if (message && message->type == kAnnouncementType && message->time > lastGetGuildInfoTime &&
            message->sender.value_or("") != self) {
            GetPlayerGuildInfo();
            // One request covers the whole batch.
            return;
        }
    }
}

// The members' player infos.

bool GuildManager::TryLoadInvalidatedPlayerGuildMembers() {
    if (isLoadingPlayerGuildMembers) {
        return true;
    }
    UserManager* users = UserManager::Instance();
    if (!playerGuild || !users) {
        return false;
    }
    std::vector<std::string> ids = playerGuild->GetAllPlayerIds();
    std::erase(ids, PlayerId());
    std::erase(ids, std::string());
    if (ids.empty()) {
        return false;
    }
    const PlayerInfoCache* cache = users->GetPlayerInfoCache();
    // One outdated member is enough to ask for all of them; without a cache they are asked for in
    // any case.
    if (cache && !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        return false;
    }
    // Set before the request, so that a callback running inside the call isn't overwritten and the
    // flag left on.
    isLoadingPlayerGuildMembers = true;
    users->GetPlayersInfo(ids, Bind(this, [this](const UserManager::Players&) { isLoadingPlayerGuildMembers = false; }),
                          true);
    return true;
}

void GuildManager::OnPlayerInfoUpdated(const std::vector<Ptr<FriendNode>>& players) {
    // Without listeners the scan is pointless, so it is skipped.
    if (!playerGuild || !playerGuildMemberUpdatedEvent.HasListeners()) {
        return;
    }
    const std::string self = PlayerId();
    for (const Ptr<FriendNode>& player : players) {
        const std::string id = player ? player->userId.value_or("") : "";
        if (!id.empty() && id != self && playerGuild->IsPlayerInGuild(id)) {
            // Fires once per batch, however many members are in it, and doesn't say which one
            // changed.
            playerGuildMemberUpdatedEvent.Fire();
            return;
        }
    }
}

// Errors.

void GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType type) {
    ShowGuildErrorDialog(type, nullptr, nullptr);
}

void GuildManager::ShowGuildErrorDialog(ServerErrorNode* error, std::function<void()> onConfirm) {
    const GuildDisplayedErrorType type =
        error ? GuildErrorMappings::GetErrorType(error->errorCode) : GuildDisplayedErrorType::GENERIC_ERROR;
    ShowGuildErrorDialog(type, std::move(onConfirm), error);
}

void GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType type, std::function<void()> onConfirm,
                                        ServerErrorNode* error) {
    ShowActionFailedDialog(GuildErrorMappings::GetMessageId(type), std::move(onConfirm), error);
}

void GuildManager::ShowActionFailedDialog(const std::string& messageKey, std::function<void()> onConfirm,
                                          ServerErrorNode* error) {
    const Ptr<ServerErrorNode> shown = error ? Ptr<ServerErrorNode>(error) : Make<ServerErrorNode>();
    // Replaces the message on the caller's own error node, not on a copy; its other fields stay as
    // the server sent them.
    shown->message = messageKey;
    ServerErrorDialogMenu::Create(shown, ServerErrorDialogMenu::ERROR_UPDATE, std::move(onConfirm), true, 0);
}

Ptr<ZarvoAnalyticsEvent> GuildManager::CreateGuildChangeAnalyticsEvent(const std::string& actionName,
                                                                       LocalPlayer* player) const {
    const Ptr<ZarvoAnalyticsEvent> event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::guildChange, player);
    event->AddParam(AnalyticsEventParameter::guildActionName, actionName);
    // Without a guild the event carries only the action name, so it must be created while
    // `playerGuild` is the guild it is about.
    if (playerGuild) {
        AddGuildParams(*event, playerGuild);
        event->AddParam(AnalyticsEventParameter::guildName, playerGuild->name);
        event->AddParam(AnalyticsEventParameter::guildPlayStyle, EnumName(playerGuild->playstyle));
    }
    return event;
}
