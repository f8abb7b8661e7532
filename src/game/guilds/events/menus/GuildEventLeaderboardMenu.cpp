/*
 * Opens the event's leaderboard menu and decides which of its panels is seen. The group panel
 * picks one state from the club info and the running event, and does so again when club info
 * arrives or when the panel for no event notices that the next one has begun. The tab buttons keep
 * no selection of their own: a click goes to the group panel, which sets both buttons and both sub
 * panels.
 */
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/events/menus/GuildEventBoardMenu.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

using namespace GuildEventLeaderboardLookups;

// The menu.

void GuildEventLeaderboardMenu::Show() {
    UIController::Instance()->CreateMenu<GuildEventLeaderboardMenu>(Template(MENU_PREFAB))->ShowEventGroup();
}

// The tab is switched on before the menu is activated, so the menu comes up with it in place.
void GuildEventLeaderboardMenu::ShowEventGroup() {
    eventGroupTab->SetActive(true);
    GetMenuBase()->Activate();
}

void GuildEventLeaderboardMenu::DeclareFields(Fields& fields) {
    fields.Add("eventGroupTab", eventGroupTab);
}

// The tab buttons.

void GuildEventTabButton::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("buttonCollider", buttonCollider);
    fields.Add("eventGroupPanel", eventGroupPanel);
}

// The selected tab's collider is switched off, so clicking it again does nothing. Each part is
// optional and skipped when null.
void GuildEventTabButton::SetSelected(bool selected) {
    if (selectedBg) {
        selectedBg->SetActive(selected);
    }
    if (unselectedBg) {
        unselectedBg->SetActive(!selected);
    }
    if (buttonCollider) {
        buttonCollider->SetEnabled(!selected);
    }
}

void GuildEventClubsButton::DeclareFields(Fields& fields) {
    GuildEventTabButton::DeclareFields(fields);
    fields.Operation("OnClick", &GuildEventClubsButton::OnClick);
}

void GuildEventClubsButton::OnClick() {
    if (eventGroupPanel) {
        eventGroupPanel->ShowClubs();
    }
}

void GuildEventMembersButton::DeclareFields(Fields& fields) {
    GuildEventTabButton::DeclareFields(fields);
    fields.Operation("OnClick", &GuildEventMembersButton::OnClick);
}

void GuildEventMembersButton::OnClick() {
    if (eventGroupPanel) {
        eventGroupPanel->ShowMembers();
    }
}

// The event group.

void GuildEventLeaderboardEventGroupPanel::DeclareFields(Fields& fields) {
    fields.Add("membersSubPanel", membersSubPanel);
    fields.Add("clubsSubPanel", clubsSubPanel);
    fields.Add("clubsButton", clubsButton);
    fields.Add("membersButton", membersButton);
    fields.Add("noActiveEventPanel", noActiveEventPanel);
    fields.Add("activeEventPanel", activeEventPanel);
    fields.Add("joinClubPanel", joinClubPanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Operation("OnSearchGuildButtonClick", &GuildEventLeaderboardEventGroupPanel::OnSearchGuildButtonClick);
}

// Shows at once what the manager already knows; the subscription then brings later changes for as
// long as the panel is enabled.
void GuildEventLeaderboardEventGroupPanel::OnEnabled() {
    Refresh();
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildEventLeaderboardEventGroupPanel::OnGuildInfo);
    }
}

void GuildEventLeaderboardEventGroupPanel::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

// On an error the panels stay as they were.
void GuildEventLeaderboardEventGroupPanel::OnGuildInfo(ServerErrorNode* error) {
    if (!error) {
        Refresh();
    }
}

// The four conditions exclude one another and cover every case, so exactly one panel is on:
// loading before the club info has arrived, then joining, the running event or no event. A club
// whose event item has already expired gets the last.
void GuildEventLeaderboardEventGroupPanel::Refresh() {
    const GuildManager* guilds = GuildManager::Instance();
    const bool arrived = guilds && guilds->HasGotPlayerGuildInfo();
    const bool inGuild = arrived && guilds->IsPlayerInGuild();
    const GuildEventItem* active = ActiveItem();
    const bool running = inGuild && active && !active->IsExpired(NowUtc());
    loadingPanel->SetActive(!arrived);
    joinClubPanel->SetActive(arrived && !inGuild);
    activeEventPanel->SetActive(running);
    noActiveEventPanel->SetActive(inGuild && !running);
    // Each refresh of a running event goes back to the clubs tab, also when the members were open.
    if (running) {
        ShowClubs();
    }
}

void GuildEventLeaderboardEventGroupPanel::ShowClubs() {
    clubsButton->SetSelected(true);
    membersButton->SetSelected(false);
    clubsSubPanel->SetActive(true);
    membersSubPanel->SetActive(false);
}

void GuildEventLeaderboardEventGroupPanel::ShowMembers() {
    membersButton->SetSelected(true);
    clubsButton->SetSelected(false);
    membersSubPanel->SetActive(true);
    clubsSubPanel->SetActive(false);
}

// This menu closes before the search opens in the club menu, and the search is skipped when that
// menu is null.
void GuildEventLeaderboardEventGroupPanel::OnSearchGuildButtonClick() {
    GetMenuBase()->Deactivate();
    if (GuildMenu* menu = Menus::guildMenu.Get()) {
        menu->ShowSearchGuildPanel();
    }
}

void GuildEventLeaderboardEventGroupNoEventPanel::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

void GuildEventLeaderboardEventGroupNoEventPanel::OnEnabled() {
    const GuildEventManager* events = Events();
    if (!events || !events->IsGuildEventActive()) {
        Refresh();
    }
}

void GuildEventLeaderboardEventGroupNoEventPanel::Refresh() {
    const GuildEventManager* events = Events();
    const double seconds = events ? events->GetTimeUntilNextGuildEvent() : 0;
    const bool comingSoon = events && events->IsNextGuildEventComingSoon(seconds);
    textLabel->SetText(GuildEventBoardNoEventPanel::Text(seconds, comingSoon, "GuildEventNoActiveEvent"));
}

// Runs each frame to keep the countdown moving. Once the manager has a next active item, the group
// panel, found on this object or above it, chooses its panels again and the text is left alone.
void GuildEventLeaderboardEventGroupNoEventPanel::OnFrame() {
    const GuildEventManager* events = Events();
    if (events && events->nextActiveGuildEventItem()) {
        if (auto* group = FindOnParents<GuildEventLeaderboardEventGroupPanel>(*this)) {
            group->Refresh();
        }
        return;
    }
    Refresh();
}
