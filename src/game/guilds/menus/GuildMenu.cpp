/*
 * Runs the player's own club tab and opens the menu on that tab or on the search. The tab picks
 * one of three views from what GuildManager holds about the player's club, and asks for that
 * record when it is neither held nor on its way. The club view inside it fills the member panel
 * and carries out leaving and kicking: a dialog asks, a confirmed answer sends the request, and a
 * GuildManager event brings the result. Results that may change which view is right go up to the
 * tab through RefreshOwningPanel, while the rest refresh the club view alone.
 */
#include "game/guilds/menus/GuildMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/menus/CreateGuildMenu.h"
#include "game/guilds/menus/GuildDialogs.h"
#include "game/guilds/menus/GuildMembers.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/TabbedPanelMenu.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

// A null error reads as code 0, so that callers can compare codes without testing the pointer.
int ErrorCode(const ServerErrorNode* error) {
    return error ? error->errorCode : 0;
}

}  // namespace

void GuildMenu::DeclareFields(Fields& fields) {
    fields.Add("myGuildTab", myGuildTab);
    fields.Add("searchGuildTab", searchGuildTab);
    fields.Add("searchGuildPanel", searchGuildPanel);
}

// The tab strip is not among the declared fields but is looked up here, so this must have run
// before either Show method. Inactive children are searched too, because the strip may be hidden
// at that time.
void GuildMenu::OnCreated() {
    tabbedPanelMenu = Object()->GetInChildren<TabbedPanelMenu>(Inactive::Include);
}

void GuildMenu::ShowMyGuildPanel() {
    GetMenuBase()->Activate();
    tabbedPanelMenu->ShowTab(myGuildTab);
}

void GuildMenu::ShowSearchGuildPanel() {
    GetMenuBase()->Activate();
    tabbedPanelMenu->ShowTab(searchGuildTab);
}

// The own-club tab.

void MyGuildPanel::DeclareFields(Fields& fields) {
    fields.Add("createGuildButton", createGuildButton);
    fields.Add("currentGuildPanel", currentGuildPanel);
    fields.Add("noGuildPanel", noGuildPanel);
    fields.Add("loadingGuildPanel", loadingGuildPanel);
    fields.Add("lockedCreateGuildButton", lockedCreateGuildButton);
    fields.Add("levelLockedLabel", levelLockedLabel);
}

// Asks again at every opening, as the club may have changed while the tab was hidden.
void MyGuildPanel::OnEnabled() {
    Refresh();
}

void MyGuildPanel::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Unsubscribe(this, &MyGuildPanel::OnGetPlayerGuildInfo);
    }
    // Null matches none of the views, so all three go dark until the next Refresh picks one.
    ShowView(nullptr);
}

// Shows the given view and hides the other two. A view that is not bound is skipped.
void MyGuildPanel::ShowView(SceneObject* view) {
    for (SceneObject* each : {currentGuildPanel.Get(), noGuildPanel.Get(), loadingGuildPanel.Get()}) {
        if (each) {
            each->SetActive(each == view);
        }
    }
}

void MyGuildPanel::Refresh() {
    GuildManager* guilds = GuildManager::Instance();
    if (!guilds) {
        return;
    }
    // Refresh can run many times while an answer is pending. Dropping the old subscription first
    // leaves at most one, so one answer causes one call.
    guilds->getPlayerGuildInfoEvent.Unsubscribe(this, &MyGuildPanel::OnGetPlayerGuildInfo);
    if (guilds->IsGettingPlayerGuildInfo()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &MyGuildPanel::OnGetPlayerGuildInfo);
        ShowView(loadingGuildPanel);
    } else if (guilds->HasGotPlayerGuildInfo()) {
        ShowView(guilds->IsPlayerInGuild() ? currentGuildPanel : noGuildPanel);
    } else {
        // Subscribing comes before the request, so that an answer given within the call itself
        // would still be heard.
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &MyGuildPanel::OnGetPlayerGuildInfo);
        guilds->GetPlayerGuildInfo();
        ShowView(loadingGuildPanel);
    }
    // The founding button is settled in every state, even while loading, so it is already right
    // when the view without a club appears.
    const Requirements::RequirementGroup* requirements =
        GuildManager::guildSettingsDescription().createGuildRequirements;
    const bool mayCreate = Requirements::IsSatisfiedNullChecked(requirements);
    createGuildButton->SetActive(mayCreate);
    lockedCreateGuildButton->SetActive(!mayCreate);
    if (!mayCreate) {
        const auto* level = requirements->FindRequirement<Requirements::PlayerLevelRequirement>();
        // The replacement has to be set before the text is fetched. With a level requirement of
        // 10, "level" becomes 10 and CreateGuildLockedLevel is shown; when the group holds no
        // level requirement, CreateGuildLocked is used instead.
        Texts::SetTempReplacementText("level", level ? level->level : 0);
        levelLockedLabel->SetText(Texts::Get(level ? "CreateGuildLockedLevel" : "CreateGuildLocked"));
    }
}

// Unsubscribes and runs Refresh again, which reads the outcome from the manager; the error itself
// is not looked at here.
void MyGuildPanel::OnGetPlayerGuildInfo(ServerErrorNode* /*error*/) {
    GuildManager::Instance()->getPlayerGuildInfoEvent.Unsubscribe(this, &MyGuildPanel::OnGetPlayerGuildInfo);
    Refresh();
}

// The player's own club.

void MyGuildDetailPanel::DeclareFields(Fields& fields) {
    fields.Add("editButton", editButton);
    fields.Operation("OnEditButtonClicked", &MyGuildDetailPanel::OnEditButtonClicked);
    fields.Operation("OnLeaveButtonClicked", &MyGuildDetailPanel::OnLeaveButtonClicked);
}

void MyGuildDetailPanel::OnCreated() {
    guildDetailPanel = Object()->GetInChildren<GuildDetailPanel>(Inactive::Include);
}

// The rank and club record events are heard for as long as the panel is enabled. Those for leaving
// and kicking are subscribed only once the player has confirmed.
void MyGuildDetailPanel::OnEnabled() {
    Refresh();
    GuildManager* guilds = GuildManager::Instance();
    guilds->changeMembershipRankEvent.Subscribe(this, &MyGuildDetailPanel::OnChangeMembershipRank);
    guilds->getPlayerGuildInfoEvent.Subscribe(this, &MyGuildDetailPanel::OnGetPlayerGuildInfo);
}

void MyGuildDetailPanel::OnDisabled() {
    // The manager may already be gone when the menu is torn down.
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->leaveGuildEvent.UnsubscribeAll(this);
        guilds->kickMemberEvent.UnsubscribeAll(this);
        guilds->changeMembershipRankEvent.UnsubscribeAll(this);
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// Without a club this leaves the panel as it was; switching to another view is the owning tab's
// work.
void MyGuildDetailPanel::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    if (!guild) {
        return;
    }
    guildDetailPanel->SetGuild(guild);
    editButton->SetActive(guilds->CanEditGuild(*guild));
}

void MyGuildDetailPanel::RefreshOwningPanel() {
    if (MyGuildPanel* panel = Object()->GetInParents<MyGuildPanel>()) {
        panel->Refresh();
    }
}

// On an error the panel keeps showing the club it has. Otherwise a player who still has a club
// needs only this panel refilled, while one who has none needs the tab to change its view.
void MyGuildDetailPanel::OnGetPlayerGuildInfo(ServerErrorNode* error) {
    if (error) {
        return;
    }
    if (GuildManager::Instance()->IsPlayerInGuild()) {
        Refresh();
    } else {
        RefreshOwningPanel();
    }
}

void MyGuildDetailPanel::OnEditButtonClicked() {
    GetMenuBase()->Deactivate();
    CreateGuildMenu* createMenu = Menus::createGuildMenu;
    // The editor is given this menu as its previous one before it opens.
    createMenu->GetMenuBase()->SetPrevMenu(GetMenuBase());
    createMenu->ShowEdit();
}

void MyGuildDetailPanel::OnLeaveButtonClicked() {
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    if (!guild) {
        return;
    }
    // The last member gets a text of his own. A warning from the guild events, if there is one,
    // follows on a new line.
    std::string textId =
        guild->size() == 1 ? "LeaveGuildConfirmDescriptionLastMember" : "LeaveGuildConfirmDescriptionDefault";
    std::string text = Texts::Get(textId);
    if (const std::optional<std::string> warning = GuildEventUtils::LeaveWarningTextId()) {
        text += "\n" + Texts::Get(*warning);
    }
    GuildConfirmMenu::Create(Texts::Get("LeaveGuildConfirmTitle"), text,
                             Bind(this, &MyGuildDetailPanel::OnLeaveConfirmed));
}

void MyGuildDetailPanel::OnLeaveConfirmed(bool confirmed) {
    if (!confirmed) {
        return;
    }
    // The loading menu goes up before the request is sent, so that the Hide in OnLeaveGuild comes
    // after this Show however soon the answer arrives.
    Menus::loadingMenu->Show(Texts::Get("LeaveGuildLoading"));
    GuildManager* guilds = GuildManager::Instance();
    guilds->leaveGuildEvent.Subscribe(this, &MyGuildDetailPanel::OnLeaveGuild);
    guilds->LeaveGuild();
}

void MyGuildDetailPanel::OnLeaveGuild(ServerErrorNode* error) {
    // Subscribed for one answer only; otherwise a second attempt would be handled twice.
    GuildManager::Instance()->leaveGuildEvent.Unsubscribe(this, &MyGuildDetailPanel::OnLeaveGuild);
    Menus::loadingMenu->Hide();
    if (!error) {
        RefreshOwningPanel();
    } else if (error->errorCode == ServerErrorCodes::GUILD_DISABLED) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
    } else {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, error);
    }
}

void MyGuildDetailPanel::KickMember(std::string userId) {
    // The dialog hands back only yes or no, so the id waits here until OnKickConfirmed needs it.
    kickeeUserId = std::move(userId);
    GuildConfirmMenu::Create(Texts::Get("KickGuildConfirmTitle"), Texts::Get("KickGuildMemberConfirmDescription"),
                             Bind(this, &MyGuildDetailPanel::OnKickConfirmed));
}

void MyGuildDetailPanel::OnKickConfirmed(bool confirmed) {
    if (!confirmed) {
        return;
    }
    Menus::loadingMenu->Show(Texts::Get("KickGuildMemberLoading"));
    GuildManager* guilds = GuildManager::Instance();
    guilds->kickMemberEvent.Subscribe(this, &MyGuildDetailPanel::OnKickMember);
    guilds->KickMember(kickeeUserId);
}

// The refresh is handed to the dialog as a callback instead of being called here, so it does not
// replace the view before the error is shown.
void MyGuildDetailPanel::ShowErrorThenRefresh(ServerErrorNode* error) {
    const auto refresh = Bind(this, &MyGuildDetailPanel::RefreshOwningPanel);
    if (ErrorCode(error) == ServerErrorCodes::GUILD_DISABLED) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED, refresh, nullptr);
    } else {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, refresh, error);
    }
}

// Success reloads just the member list, since the player's own club stays the same. Failures may
// mean that the club record held here is out of date.
void MyGuildDetailPanel::OnKickMember(ServerErrorNode* error) {
    GuildManager* guilds = GuildManager::Instance();
    guilds->kickMemberEvent.Unsubscribe(this, &MyGuildDetailPanel::OnKickMember);
    Menus::loadingMenu->Hide();
    if (!error) {
        guildDetailPanel->Refresh();
        return;
    }
    namespace Codes = ServerErrorCodes;
    const int code = error->errorCode;
    // These codes contradict what the client believed about membership or rank. The record is
    // invalidated before any refresh, because MyGuildPanel::Refresh picks its view from what the
    // manager holds at that moment.
    if (code == Codes::USER_NOT_IN_GUILD || code == Codes::USER_NOT_IN_SAME_GUILD || code == Codes::INSUFFICIENT_RANK) {
        guilds->InvalidatePlayerGuildInfo();
    }
    // This one refreshes the tab at once without a dialog; USER_NOT_IN_SAME_GUILD, for example,
    // invalidates the record too but shows the error first.
    if (code == Codes::USER_NOT_IN_GUILD) {
        RefreshOwningPanel();
        return;
    }
    ShowErrorThenRefresh(error);
}

// Success runs the whole Refresh, not just the member list, so the edit button is judged again by
// CanEditGuild. Here every error is shown in a dialog, USER_NOT_IN_GUILD included.
void MyGuildDetailPanel::OnChangeMembershipRank(ServerErrorNode* error) {
    if (!error) {
        Refresh();
        return;
    }
    namespace Codes = ServerErrorCodes;
    const int code = error->errorCode;
    if (code == Codes::USER_NOT_IN_GUILD || code == Codes::USER_NOT_IN_SAME_GUILD ||
        code == Codes::CANNOT_PROMOTE_ABOVE_RANK || code == Codes::INSUFFICIENT_RANK ||
        code == Codes::CANNOT_BE_PROMOTED) {
        GuildManager::Instance()->InvalidatePlayerGuildInfo();
    }
    ShowErrorThenRefresh(error);
}
