/*
 * Shows the player's club messages and handles invitations on both sides: answering them, sending
 * them and switching them off. The panel rebuilds its entries from the local player's messages
 * whenever those change. Requests go through GuildManager, and a bound handler then updates
 * messages or buttons, or shows the error. The confirmation menus store a callback and answer it
 * when they close, however that happens, so the buttons that open them go on in their own
 * handlers.
 */
#include "game/guilds/menus/GuildInbox.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

LocalPlayer* Player() {
    return MainController::GetLocalPlayer();
}

// Empty while there is no local player.
std::string PlayerId() {
    const LocalPlayer* player = Player();
    return player ? player->userId : "";
}

/// A confirmation that, however it closes, destroys itself and answers its callback.
template <class Menu>
void CloseAndAnswer(Menu& menu, bool confirmed, std::function<void(bool)>& callback) {
    // The callback arrives by reference to the menu's own member. It is moved into a local before
    // the call, so the menu answers once at most, and an empty callback is skipped. The menu is
    // unsubscribed first, so nothing that follows can bring the event back here.
    menu.GetMenuBase()->disableEvent.UnsubscribeAll(&menu);
    Destroy(menu.Object());
    if (const auto answer = std::exchange(callback, nullptr)) {
        answer(confirmed);
    }
}

}  // namespace

// The inbox.

void GuildMessageInboxPanel::DeclareFields(Fields& fields) {
    fields.Add("scrollView", scrollView);
    fields.Add("grid", grid);
    fields.Add("noMessagesPanel", noMessagesPanel);
    fields.Add("panelOffset", panelOffset);
}

void GuildMessageInboxPanel::OnEnabled() {
    // In the chat's side menu the inbox slides out like the other tabs; as a menu of its own it has none.
    if (auto* side = Object()->GetInParents<SideSlideMenu>()) {
        side->SetPanelOffset(panelOffset);
    }
    Refresh();
    if (LocalPlayer* player = Player()) {
        player->MessagesUpdatedEvent.Subscribe(this, &GuildMessageInboxPanel::Refresh);
    }
}

// Rebuilds the whole list: collects the messages, sorts them and makes one entry for each. While
// invitations are switched off, invites are left out of the list but not deleted here.
void GuildMessageInboxPanel::Refresh() {
    LocalPlayer* player = Player();
    guildMessageNodes.clear();
    if (player) {
        const bool invitesOff = player->DisableGuildInvites();
        for (GuildMessageNode* message : player->GetMessages<GuildMessageNode>()) {
            if (!(invitesOff && As<GuildInviteMessageNode>(message))) {
                guildMessageNodes.emplace_back(message);
            }
        }
    }
    // Newest first: times 100, 300 and 200 become 300, 200, 100. Equal times keep the player's
    // order. OnDisabled relies on this when it takes the front as the newest message.
    std::ranges::stable_sort(guildMessageNodes, std::greater<>(), &GuildMessageNode::time);
    noMessagesPanel->SetActive(guildMessageNodes.empty());
    MenuUtils::Clear(grid->Object());
    int index = 0;
    for (const Ptr<GuildMessageNode>& message : guildMessageNodes) {
        // Invites need the template with the accept and decline buttons; the other kinds share one
        // that only shows text.
        const char* entryTemplate = As<GuildInviteMessageNode>(message) ? INVITE_ENTRY : DEFAULT_ENTRY;
        SceneObject* entry = UIController::Instance()->CreateUI(entryTemplate);
        entry->SetParent(grid->Object());
        // Three digits keep the names in list order as text: 2 becomes "002", which sorts before
        // "010".
        entry->SetName(fmt::format("{:03}", index++));
        entry->Get<InboxEntry>()->SetGuildMessage(message);
    }
    grid->Reposition();
    scrollView->ResetPosition();
}

void GuildMessageInboxPanel::OnDisabled() {
    LocalPlayer* player = Player();
    if (player) {
        // Unsubscribed before UpdateGuildMessages below, so that an update raised by that call
        // cannot rebuild the grid of a closing panel.
        player->MessagesUpdatedEvent.Unsubscribe(this, &GuildMessageInboxPanel::Refresh);
    }
    MenuUtils::Clear(grid->Object());
    if (player && MainController::IsPlaying()) {
        // Passes on the newest message that was listed, or null for an empty list, so the nodes
        // may be cleared only afterwards. Skipped when the game is not playing, for instance on
        // the way out.
        player->UpdateGuildMessages(guildMessageNodes.empty() ? nullptr : guildMessageNodes.front().Get(), NowUtc());
    }
    guildMessageNodes.clear();
}

// Its entries.

void InboxEntry::DeclareFields(Fields& fields) {
    fields.Add("timeLabel", timeLabel);
    fields.Add("messageLabel", messageLabel);
}

void InboxEntry::SetGuildMessage(GuildMessageNode* message) {
    // Must come before GetMessage, which reads the node. GetMessage is virtual, so an invite entry
    // supplies its own text here.
    messageNode = message;
    if (GuildInfo* info = Object()->Get<GuildInfo>()) {
        info->SetGuild(message->guildName.value_or(""), message->guildLogo, message->guildLogoBg);
    }
    messageLabel->SetText(GetMessage());
    // The stamp is in milliseconds, the age in seconds. A message stamped 5 seconds ahead of the
    // local clock has an age of -5, which the max below turns into 0.
    const double age = (NowUtc() - DateTime::FromEpochMilliseconds(message->time)).TotalSeconds();
    timeLabel->SetText(TimeFormatUtils::FormatTime(static_cast<float>(std::max(0.0, age)), 1, true, true,
                                                   Utils::TimeUnitStringFormat::OneLetterAbbreviation));
}

// Picks the text by the message's type. A type that is not listed gives an empty text rather than
// a wrong one.
std::string InboxEntry::GetMessage() const {
    if (const auto* promote = As<GuildPromoteMessageNode>(messageNode)) {
        // The replacement is set before Texts::Get, so that the fetched text can include the rank.
        Texts::SetTempReplacementText("rank", GuildMemberRankTypeUtils::GetGuildMemberRankTypeName(promote->rank));
        // Promotions and demotions share one message type. Since MEMBER is taken as the result of
        // a demotion, that rank selects the demotion text.
        const bool demoted = promote->rank == GuildMembershipRankType::MEMBER;
        return Texts::Get(demoted ? "GuildInboxDemoteMessage" : "GuildInboxPromoteMessage");
    }
    if (As<GuildAcceptMessageNode>(messageNode)) {
        return Texts::Get("GuildInboxAcceptMessage");
    }
    if (As<GuildDeclineMessageNode>(messageNode)) {
        return Texts::Get("GuildInboxDeclineMessage");
    }
    if (As<GuildKickMessageNode>(messageNode)) {
        return Texts::Get("GuildInboxKickMessage");
    }
    return "";
}

void InboxInviteEntry::DeclareFields(Fields& fields) {
    // The base call keeps the time and message labels declared; without it SetGuildMessage would
    // have no labels to fill.
    InboxEntry::DeclareFields(fields);
    fields.Operation("OnAcceptClicked", &InboxInviteEntry::OnAcceptClicked);
    fields.Operation("OnDeclineClicked", &InboxInviteEntry::OnDeclineClicked);
}

std::string InboxInviteEntry::GetMessage() const {
    Texts::SetTempReplacementText("guildName", Message()->guildName.value_or(""));
    return Texts::Get(MESSAGE_TOKEN);
}

void InboxInviteEntry::OnAcceptClicked() {
    // Accept and decline share this flag: the first click sets it, and further clicks on either
    // button return here until the answer clears it. This keeps one invite from being both
    // accepted and declined.
    if (std::exchange(awaitingServerResponse, true)) {
        return;
    }
    GuildManager::Instance()->AcceptGuildInvite(Message()->guildId.value_or(""),
                                                Bind(this, &InboxInviteEntry::OnAccepted));
}

void InboxInviteEntry::OnDeclineClicked() {
    if (std::exchange(awaitingServerResponse, true)) {
        return;
    }
    GuildManager::Instance()->DeclineGuildInvite(Message()->guildId.value_or(""),
                                                 Bind(this, &InboxInviteEntry::OnDeclined));
}

// Joining makes the other invitations pointless, so success removes all of them, not just this
// one. On failure the error dialog gets RemoveThisMessage as its callback, except when the player
// is already in another club: then the invite stays and can be accepted later.
void InboxInviteEntry::OnAccepted(ServerErrorNode* error) {
    awaitingServerResponse = false;
    if (!error) {
        if (LocalPlayer* player = Player()) {
            player->RemoveMessages<GuildInviteMessageNode>(NowUtc());
        }
        return;
    }
    const bool keeps = error->errorCode == ServerErrorCodes::USER_ALREADY_IN_ANOTHER_GUILD;
    GuildManager::ShowGuildErrorDialog(
        error, keeps ? std::function<void()>() : Bind(this, &InboxInviteEntry::RemoveThisMessage));
}

void InboxInviteEntry::OnDeclined(ServerErrorNode* error) {
    awaitingServerResponse = false;
    // When the server knows of no such invitation, there is nothing left to decline, so this
    // counts as success. Any other error keeps the message, and the player can try again.
    if (!error || error->errorCode == ServerErrorCodes::USER_NOT_INVITED) {
        RemoveThisMessage();
        return;
    }
    GuildManager::ShowGuildErrorDialog(error, nullptr);
}

void InboxInviteEntry::RemoveThisMessage() {
    LocalPlayer* player = Player();
    if (!player) {
        return;
    }
    // The invite is looked up by club id, not by the node this entry holds, so it is also found if
    // the player's messages were replaced in the meantime. The first match is removed and the loop
    // left at once, because the removal changes what it was walking through.
    const std::string guildId = Message()->guildId.value_or("");
    for (GuildInviteMessageNode* invite : player->GetMessages<GuildInviteMessageNode>()) {
        if (invite->guildId.value_or("") == guildId) {
            player->RemoveMessage(invite, NowUtc());
            return;
        }
    }
}

// Inviting.

void GuildInviteButton::DeclareFields(Fields& fields) {
    fields.Add("button", button);
    fields.Add("activeBackground", activeBackground);
    fields.Add("disabledBackground", disabledBackground);
    fields.Operation("OnClick", &GuildInviteButton::OnClick);
}

void GuildInviteButton::OnStarted() {
    ListenToGuilds();
    Refresh();
}

void GuildInviteButton::ListenToGuilds() {
    // The button hides itself while it has nothing to offer, so it listens for as long as it lives, not only while
    // it shows.
    GuildManager* guilds = GuildManager::Instance();
    // Called from both OnStarted and SetFriendNode, whichever comes first. Remembering the manager
    // keeps a second call from subscribing twice, which would refresh the button twice for each
    // event.
    if (!guilds || guilds == listenedGuilds) {
        return;
    }
    guilds->leaveGuildEvent.Subscribe(this, &GuildInviteButton::OnPlayerGuildChanged);
    guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildInviteButton::OnPlayerGuildChanged);
    // Whether the visited player is in another club comes later than he does.
    guilds->getStrangerGuildInfoEvent.Subscribe(this, &GuildInviteButton::Refresh);
    listenedGuilds = guilds;
}

void GuildInviteButton::OnEnabled() {
    Refresh();
}

void GuildInviteButton::OnDestroyed() {
    // Uses the manager that was subscribed to, not the current instance, which may be another one
    // by now or none.
    if (GuildManager* guilds = listenedGuilds.Get()) {
        guilds->leaveGuildEvent.UnsubscribeAll(this);
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
        guilds->getStrangerGuildInfoEvent.UnsubscribeAll(this);
    }
}

void GuildInviteButton::SetFriendNode(FriendNode* node) {
    friendNode = node;
    // The flag belongs to the player shown before; keeping it would grey out the button for the
    // new one.
    isInvited = false;
    ListenToGuilds();
    // A visit loads a world of its own, whose guild manager does not know the player's club yet: ask for it, and the
    // answer refreshes the button.
    GuildManager* guilds = GuildManager::Instance();
    // Asks only when the club is neither known nor already on its way, so setting several players
    // in a row does not send several requests.
    if (friendNode && guilds && !guilds->HasGotPlayerGuildInfo() && !guilds->IsGettingPlayerGuildInfo()) {
        guilds->GetPlayerGuildInfo();
    }
    Refresh();
}

void GuildInviteButton::OnPlayerGuildChanged(ServerErrorNode* /*error*/) {
    Refresh();
}

// Knows of an invitation from two places: the flag set when this button sent one, and the viewed
// player's own messages, where an invite from the player's club counts. The player's own messages
// are skipped, since invites there are addressed to the player himself.
bool GuildInviteButton::IsOtherPlayerInvited() const {
    if (isInvited) {
        return true;
    }
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (!guild || !viewed || viewed == Player()) {
        return false;
    }
    return std::ranges::any_of(
        viewed->GetMessages<GuildInviteMessageNode>(),
        [&](const GuildInviteMessageNode* invite) { return invite->guildId.value_or("") == guild->guildId; });
}

bool GuildInviteButton::IsOtherPlayerInOtherGuild() const {
    const GuildManager* guilds = GuildManager::Instance();
    const GuildSummary* stranger = guilds->StrangerGuild();
    // False while either club is unknown, so the button may change once the stranger's club
    // arrives and triggers Refresh.
    return stranger && guilds->PlayerGuild() && stranger->guildId != guilds->PlayerGuild()->guildId;
}

// Decides in two steps. Reasons that rule out inviting altogether hide the button; reasons that
// concern this one player or a full club only grey it, so that a click can still explain why.
void GuildInviteButton::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    const std::string otherId = friendNode ? friendNode->userId.value_or("") : "";
    // The order matters for what follows: once hidden is false, guild is set, and a non-empty id
    // means that friendNode is set too. The lines below use both without checking again.
    const bool hidden = otherId.empty() || NpcDatabase::Instance().IsNpc(otherId) || !guild ||
                        (viewed && !viewed->HasBuiltTheFoodClub());
    // Only a club of the invite type offers the button, and only to a member whom the club lets
    // invite. Player ids are compared within Guild.
    const bool shown = !hidden && guild->IsTypeInvite() && guild->CanPlayerInvite(PlayerId());
    button->SetActive(shown);
    if (!shown) {
        return;
    }
    // Being in another club greys the button, yet OnClick still offers the invitation, with a note
    // about that club. For the other reasons here it shows an error instead.
    const bool disabled = guild->HasReachedMaxSize() || friendNode->disableGuildInvites ||
                          guild->IsPlayerInGuild(otherId) || IsOtherPlayerInOtherGuild() || IsOtherPlayerInvited();
    activeBackground->SetActive(!disabled);
    disabledBackground->SetActive(disabled);
}

// Needs friendNode to be set; callers check it first. The names are left for the next text that
// asks for them, so call this just before showing the dialog.
void GuildInviteButton::SetNameReplacements() const {
    Texts::SetTempReplacementText("firstname", FriendNodeExtensions::GetFirstName(*friendNode));
    Texts::SetTempReplacementText("lastname", FriendNodeExtensions::GetLastName(*friendNode));
}

void GuildInviteButton::OnClick() {
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    if (!guild || !friendNode) {
        return;
    }
    // The first reason that applies is the one shown: for a full club and a player already
    // invited, the player reads that the club is full.
    if (guild->HasReachedMaxSize()) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_INVITE_FULL);
    } else if (friendNode->disableGuildInvites) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::USER_DISABLED_INVITES);
    } else if (guild->IsPlayerInGuild(friendNode->userId.value_or(""))) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::CANNOT_JOIN_ALREADY_IN_GUILD);
    } else if (IsOtherPlayerInvited()) {
        SetNameReplacements();
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::USER_ALREADY_INVITED);
    } else {
        GuildInviteMenu::Create(friendNode, IsOtherPlayerInOtherGuild(),
                                Bind(this, &GuildInviteButton::OnInviteConfirmed));
    }
}

void GuildInviteButton::OnInviteConfirmed(bool confirmed) {
    // The question may have been open for a while, so friendNode is checked again.
    if (!confirmed || !friendNode) {
        return;
    }
    Menus::loadingMenu->Show(Texts::Get("InviteGuildMemberLoading"));
    GuildManager::Instance()->InviteToGuild(friendNode->userId.value_or(""), Bind(this, &GuildInviteButton::OnInvited));
}

void GuildInviteButton::OnInvited(ServerErrorNode* error) {
    // Hidden before the outcome is looked at, so that neither path leaves the loading menu up.
    Menus::loadingMenu->Hide();
    if (!error) {
        // The viewed player's messages are not touched here and may not list the new invite, so
        // the flag is what greys the button from now on.
        isInvited = true;
        Refresh();
        return;
    }
    if (error->errorCode == ServerErrorCodes::USER_ALREADY_INVITED && friendNode) {
        SetNameReplacements();
    }
    GuildManager::ShowGuildErrorDialog(error, nullptr);
}

// Needs a node. The callback hears true only after OnConfirm; closing the menu in another way
// gives false.
GuildInviteMenu* GuildInviteMenu::Create(FriendNode* node, bool isInOtherGuild, std::function<void(bool)> callback) {
    auto* menu = UIController::Instance()->CreateMenu<GuildInviteMenu>(TEMPLATE);
    menu->callback = std::move(callback);
    menu->playerName->SetPlainText(FriendNodeExtensions::GetFullName(*node));
    menu->playerPortrait->SetFriendNode(node);
    // The note's visibility follows the argument alone, while its text also needs the stranger's
    // club, whose name goes into it.
    menu->inGuildNode->Object()->SetActive(isInOtherGuild);
    const GuildSummary* stranger = GuildManager::Instance()->StrangerGuild();
    if (isInOtherGuild && stranger) {
        Texts::SetTempReplacementText("firstName", FriendNodeExtensions::GetFirstName(*node));
        Texts::SetTempReplacementText("guildName", stranger->name);
        menu->inGuildNode->SetText(Texts::Get("GuildInviteMenu-AlreadyInGuildNote"));
    }
    return menu;
}

void GuildInviteMenu::DeclareFields(Fields& fields) {
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("playerName", playerName);
    fields.Add("inGuildNode", inGuildNode);
    fields.Operation("OnConfirm", &GuildInviteMenu::OnConfirm);
}

void GuildInviteMenu::OnCreated() {
    GetMenuBase()->disableEvent.Subscribe(this, &GuildInviteMenu::OnClosed);
}

void GuildInviteMenu::OnConfirm() {
    // Set before closing, because OnClosed passes it on to the callback.
    confirmed = true;
    GetMenuBase()->Deactivate();
}

void GuildInviteMenu::OnClosed() {
    CloseAndAnswer(*this, confirmed, callback);
}

// Switching invitations off.

void DisableGuildInvitesButton::DeclareFields(Fields& fields) {
    fields.Add("enabledState", enabledState);
    fields.Add("disabledState", disabledState);
    fields.Operation("OnClick", &DisableGuildInvitesButton::OnClick);
}

void DisableGuildInvitesButton::OnStarted() {
    Refresh();
}

void DisableGuildInvitesButton::Refresh() {
    LocalPlayer* player = Player();
    // With no player, invitations are shown as switched on.
    const bool off = player && player->DisableGuildInvites();
    enabledState->SetActive(!off);
    disabledState->SetActive(off);
}

void DisableGuildInvitesButton::OnClick() {
    LocalPlayer* player = Player();
    if (!player) {
        return;
    }
    // Switching back on happens at once; switching off asks first, because it deletes the invites
    // already received.
    if (player->DisableGuildInvites()) {
        ToggleDisableGuildInvites();
    } else {
        DisableGuildInvitesMenu::Create(Bind(this, &DisableGuildInvitesButton::OnConfirmed));
    }
}

void DisableGuildInvitesButton::OnConfirmed(bool confirmed) {
    if (confirmed) {
        ToggleDisableGuildInvites();
    }
}

void DisableGuildInvitesButton::ToggleDisableGuildInvites() {
    LocalPlayer* player = Player();
    // This is the new value: if invitations were on, the player's flag was false, so off becomes
    // true and the pending invites are removed below.
    const bool off = !player->DisableGuildInvites();
    // The flag is set before any message is removed, so an inbox that refreshes on the removal
    // already sees the new setting. The same value goes to ValidationManager, which keeps the two
    // in step.
    player->SetDisableGuildInvites(off);
    ValidationManager::Instance()->SetDisableGuildInvites(off);
    if (off) {
        player->RemoveMessages<GuildInviteMessageNode>(NowUtc());
    }
    Refresh();
}

void OpenGuildInboxButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &OpenGuildInboxButton::OnClick);
}

void OpenGuildInboxButton::OnClick() {
    // Each click makes a new inbox menu and hands it the menu this button sits on.
    UIController::Instance()->CreateMenu(INBOX_MENU)->Activate(GetMenuBase());
}

DisableGuildInvitesMenu* DisableGuildInvitesMenu::Create(std::function<void(bool)> callback) {
    auto* menu = UIController::Instance()->CreateMenu<DisableGuildInvitesMenu>(TEMPLATE);
    menu->Show(std::move(callback));
    return menu;
}

void DisableGuildInvitesMenu::Show(std::function<void(bool)> newCallback) {
    // Stores the callback and nothing more; the menu is made in Create, and the answer comes from
    // OnClosed.
    callback = std::move(newCallback);
}

void DisableGuildInvitesMenu::DeclareFields(Fields& fields) {
    fields.Operation("OnConfirm", &DisableGuildInvitesMenu::OnConfirm);
}

void DisableGuildInvitesMenu::OnCreated() {
    // Listening from creation on means that a close without OnConfirm also reaches OnClosed, which
    // then answers no.
    GetMenuBase()->disableEvent.Subscribe(this, &DisableGuildInvitesMenu::OnClosed);
}

void DisableGuildInvitesMenu::OnConfirm() {
    confirmed = true;
    GetMenuBase()->Deactivate();
}

void DisableGuildInvitesMenu::OnClosed() {
    CloseAndAnswer(*this, confirmed, callback);
}
