/*
 * Shows the standings in which a club event ended, then leads on to the league's result. Create
 * puts the snapshot and the prize on the menu before activating it. The two panels, one for
 * members and one for clubs, find that menu among their parents and pass its scores to the base
 * panel on their own object.
 */
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;
using namespace GuildEventLeaderboardLookups;

GuildEventResultLeaderboardMenu* GuildEventResultLeaderboardMenu::Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                                                         GuildGroupSnapshotResponseNode* snapshot) {
    auto* menu = UIController::Instance()->CreateMenu<GuildEventResultLeaderboardMenu>(MENU_PREFAB);
    // Set before Activate, because the panels read the snapshot from the menu when they show and
    // give up for that time if it is missing.
    menu->snapshot = snapshot;
    menu->pendingPrizeItem = pendingPrizeItem;
    menu->guildEventDescription = pendingPrizeItem ? pendingPrizeItem->guildEventDescription() : nullptr;
    Texts::SetTempReplacementText("event",
                                  menu->guildEventDescription ? Texts::Get(menu->guildEventDescription->Name()) : "");
    menu->titleLabel->SetText(Texts::Get("GuildEventResultLeaderboardTitle"));
    menu->GetMenuBase()->Activate();
    return menu;
}

void GuildEventResultLeaderboardMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Operation("OnOKButtonClick", &GuildEventResultLeaderboardMenu::OnOKButtonClick);
}

void GuildEventResultLeaderboardMenu::OnOKButtonClick() {
    // Both are taken into locals before the menu closes, so that nothing after Deactivate reads
    // the menu's fields.
    const Ptr<GuildEventPendingPrizeItem> prize = pendingPrizeItem;
    const Ptr<GuildGroupSnapshotResponseNode> standings = snapshot;
    GetMenuBase()->Deactivate();
    // A player who is no longer in a club just closes the menu and sees no league result.
    if (GuildManager* guilds = GuildManager::Instance(); guilds && guilds->IsPlayerInGuild()) {
        LeagueResultMenu::Create(prize, standings);
    }
}

void GuildEventResultLeaderboardMembersPanel::OnStarted() {
    // Until this is set OnEnabled does nothing, so the first Show comes from the start and the
    // later ones from each new enabling.
    isStarted = true;
    Show();
}

void GuildEventResultLeaderboardMembersPanel::OnEnabled() {
    if (isStarted) {
        Show();
    }
}

void GuildEventResultLeaderboardMembersPanel::Show() {
    const auto* menu = FindOnParents<GuildEventResultLeaderboardMenu>(*this);
    auto* base = Object()->Get<GuildEventLeaderboardMembersPanelBase>();
    if (!menu || !menu->snapshot || !base) {
        return;
    }
    // A list of its own, so the snapshot keeps its order whatever the base panel does with the one
    // it gets.
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores(menu->snapshot->playerScores.begin(),
                                                     menu->snapshot->playerScores.end());
    base->RefreshMembers(scores, menu->guildEventDescription, FindLeague(menu->snapshot->leagueId));
}

void GuildEventResultLeaderboardClubsPanel::DeclareFields(Fields& fields) {
    fields.Add("aloneNote", aloneNote);
}

void GuildEventResultLeaderboardClubsPanel::OnStarted() {
    isStarted = true;
    Show();
}

void GuildEventResultLeaderboardClubsPanel::OnEnabled() {
    // The same rule as in the members panel: an enabling before the start is left to OnStarted.
    if (isStarted) {
        Show();
    }
}

void GuildEventResultLeaderboardClubsPanel::Show() {
    const auto* menu = FindOnParents<GuildEventResultLeaderboardMenu>(*this);
    auto* base = Object()->Get<GuildEventLeaderboardClubsPanelBase>();
    if (!menu || !menu->snapshot || !base) {
        return;
    }
    std::vector<Ptr<GuildScoreSnapshotNode>> scores(menu->snapshot->guildScores.begin(),
                                                    menu->snapshot->guildScores.end());
    if (aloneNote) {
        // Shown for a group of one club, or none at all; from two clubs on there is a ranking to
        // look at and the note goes away.
        aloneNote->SetActive(scores.size() <= 1);
    }
    // The snapshot's club id goes along with the scores, and an absent id is passed as an empty
    // one.
    base->RefreshGuilds(scores, menu->snapshot->guildId.value_or(""), menu->snapshot->leagueId,
                        menu->guildEventDescription);
}
