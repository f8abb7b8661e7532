/*
 * Shows a guild's standing in the leagues: its medals per league, the outcome of an event, and the
 * new league. The two menus with a league bar share MakePips, which creates one pip per point, and
 * LightPips, which lights those that the experience has reached. LeagueResultMenu first shows the
 * state before the event, and its update button then lights the pips with the reward added. Its OK
 * button closes it and may open LeagueLevelUpMenu. The stored leagueExp stays at the old value
 * throughout, so the result can be worked out again at each step.
 */
#include "game/guilds/leagues/LeagueMenus.h"

#include <fmt/format.h>

#include <functional>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/loot/LootSubEntryMarkerDescription.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

// Looks at the guild's own loot tables, not at the members' prize tables; a single trophy entry at
// some rank is enough.
bool HasTrophies(const LeagueDescription& league) {
    for (const Ptr<GuildEventPrizeLootDescription>& loot : league.guildLoots) {
        if (loot->GetFirstSubEntryDescription<LootSubEntryGuildTrophyDescription>()) {
            return true;
        }
    }
    return false;
}

// Clears first, so a null league leaves the container empty instead of showing the previous icon.
void ShowIcon(SceneObject* container, const LeagueDescription* league) {
    MenuUtils::Clear(container);
    if (league) {
        MenuUtils::SetUILayer(league->CreateIcon(container));
    }
}

// Ids below 1 stand for no league and are not looked up. Callers have to handle null, as
// ShowLeague and MakePips do.
LeagueDescription* FindLeague(int leagueId) {
    return leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
}

void ShowLeague(SceneObject* iconContainer, Label& nameLabel, const LeagueDescription* league) {
    ShowIcon(iconContainer, league);
    nameLabel.SetText(league ? Texts::Get(league->Name()) : "");
}

/// Makes a league bar's pips afresh: on the right one for each point from 1 up to the league's promotion, on the left
/// one for each from its demotion up to -1, each from the template that `pipFor` gives for its point. No league, no
/// pips.
std::vector<Ref<LeaguePointEntry>> MakePips(const LeagueDescription* league, LayoutGrid& right, LayoutGrid& left,
                                            const std::function<const Template&(int point)>& pipFor) {
    // The old pips go before the league is checked, so that a change to no league empties the bar
    // as well.
    MenuUtils::Clear(right.Object());
    MenuUtils::Clear(left.Object());
    std::vector<Ref<LeaguePointEntry>> pips;
    if (!league) {
        return pips;
    }
    const auto add = [&pips, &pipFor](LayoutGrid& grid, int point) {
        SceneObject* made = MenuUtils::CreateFromTemplate(pipFor(point), grid.Object());
        // Adding 100 keeps the number positive for the left side, so the names sort in point
        // order: -2 becomes 098, -1 becomes 099 and 1 becomes 101. This holds for points from -100
        // to 899.
        made->SetName(fmt::format("{:03}", point + 100));
        LeaguePointEntry* entry = made->Get<LeaguePointEntry>();
        // The entry needs its point before LightPips runs, because ShowPoints compares the
        // experience with it.
        entry->SetPoint(point);
        pips.emplace_back(entry);
    };
    // Point 0 is the middle and has no pip: thresholds of -2 and 3 give 1, 2, 3 on the right and
    // -2, -1 on the left. A promotion threshold below 1 or a demotion threshold above -1 leaves
    // that side empty.
    for (int point = 1; point <= league->promoteExpThreshold; ++point) {
        add(right, point);
    }
    for (int point = league->demoteExpThreshold; point <= -1; ++point) {
        add(left, point);
    }
    return pips;
}

void LightPips(const std::vector<Ref<LeaguePointEntry>>& pips, int leagueExp) {
    for (const Ref<LeaguePointEntry>& pip : pips) {
        pip->ShowPoints(leagueExp);
    }
}

}  // namespace

void LeaguePointEntry::DeclareFields(Fields& fields) {
    fields.Add("active", active);
}

// Each side fills outwards from the middle. An experience of 2 lights pips 1 and 2 but not 3, and
// no left one; -2 lights -1 and -2 but not -3; 0 lights none.
void LeaguePointEntry::ShowPoints(int leagueExp) {
    active->SetActive(point >= 1 ? leagueExp >= point : leagueExp <= point);
}

// The trophies.

LeagueTrophiesMenu* LeagueTrophiesMenu::Create(MenuBase* prevMenu, const GuildSummary& guild) {
    auto* menu = UIController::Instance()->CreateMenu<LeagueTrophiesMenu>(TEMPLATE);
    menu->GetMenuBase()->SetPrevMenu(prevMenu);
    menu->Show(guild);
    return menu;
}

void LeagueTrophiesMenu::DeclareFields(Fields& fields) {
    fields.Add("trophiesEntryPrefab", trophiesEntryPrefab);
    fields.Add("rightPointPrefab", rightPointPrefab);
    fields.Add("leftPointPrefab", leftPointPrefab);
    fields.Add("rightPointGrid", rightPointGrid);
    fields.Add("leftPointGrid", leftPointGrid);
    fields.Add("leagueIconContainer", leagueIconContainer);
    fields.Add("leagueNameLabel", leagueNameLabel);
    fields.Add("scrollView", scrollView);
    fields.Add("grid", grid);
}

// The pips are made anew for each league, so they are laid out and lit afterwards; until LightPips
// has run, their state is that of the template.
void LeagueTrophiesMenu::SetLeague(int leagueId, int leagueExp) {
    const LeagueDescription* league = FindLeague(leagueId);
    ShowLeague(leagueIconContainer, *leagueNameLabel, league);
    pointEntries = MakePips(league, *rightPointGrid, *leftPointGrid, [this](int point) -> const Template& {
        return point >= 1 ? rightPointPrefab : leftPointPrefab;
    });
    rightPointGrid->Reposition();
    leftPointGrid->Reposition();
    LightPips(pointEntries, leagueExp);
}

// Lists the leagues in the order of the game data and leaves out those that give no trophies. The
// bar on top shows the guild's current league and experience.
void LeagueTrophiesMenu::Show(const GuildSummary& guild) {
    SetLeague(guild.leagueId, guild.leagueExp);
    MenuUtils::Clear(grid->Object());
    int index = 0;
    for (const Ptr<LeagueDescription>& league : LeagueDatabase::Instance().leagueDescriptions()) {
        if (!HasTrophies(*league)) {
            continue;
        }
        // Stays null when the guild has no medals from this league; the row is still made and
        // shows three zeros. The first node with the league's id counts.
        const GuildMedalNode* medals = nullptr;
        for (const Ptr<GuildMedalNode>& medal : guild.guildMedals) {
            if (medal->leagueId == league->id) {
                medals = medal;
                break;
            }
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(trophiesEntryPrefab, grid->Object());
        row->SetName(fmt::format("{:03}", index++));
        row->Get<LeagueTrophiesEntry>()->Set(*league, medals ? medals->gold : 0, medals ? medals->silver : 0,
                                             medals ? medals->bronze : 0);
    }
    grid->Reposition();
    scrollView->ResetPosition();
}

void LeagueTrophiesEntry::DeclareFields(Fields& fields) {
    fields.Add("leagueIconContainer", leagueIconContainer);
    fields.Add("goldLabel", goldLabel);
    fields.Add("silverLabel", silverLabel);
    fields.Add("bronzeLabel", bronzeLabel);
}

void LeagueTrophiesEntry::Set(const LeagueDescription& league, int gold, int silver, int bronze) {
    ShowIcon(leagueIconContainer, &league);
    goldLabel->SetText(std::to_string(gold));
    silverLabel->SetText(std::to_string(silver));
    bronzeLabel->SetText(std::to_string(bronze));
}

// After an event.

LeagueResultMenu* LeagueResultMenu::Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                           GuildGroupSnapshotResponseNode* snapshot) {
    // Filled before it is activated, so it doesn't appear with the template's contents.
    auto* menu = UIController::Instance()->CreateMenu<LeagueResultMenu>(TEMPLATE);
    menu->Show(pendingPrizeItem, snapshot);
    menu->GetMenuBase()->Activate();
    return menu;
}

void LeagueResultMenu::DeclareFields(Fields& fields) {
    fields.Add("rightPointPrefab", rightPointPrefab);
    fields.Add("leftPointPrefab", leftPointPrefab);
    fields.Add("rankUpPointPrefab", rankUpPointPrefab);
    fields.Add("rankDownPointPrefab", rankDownPointPrefab);
    fields.Add("rightPointGrid", rightPointGrid);
    fields.Add("leftPointGrid", leftPointGrid);
    fields.Add("updateButton", updateButton);
    fields.Add("okButton", okButton);
    fields.Add("leagueIconContainer", leagueIconContainer);
    fields.Add("leagueNameLabel", leagueNameLabel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Operation("OnUpdateButtonClicked", &LeagueResultMenu::OnUpdateButtonClicked);
    fields.Operation("OnOKButtonClicked", &LeagueResultMenu::OnOKButtonClicked);
}

// Finds the event that started last before the running one, or before now if none runs, and
// compares the prize with it. The standings in the snapshot are used only for such a prize.
bool LeagueResultMenu::IsPendingPrizeFromLastActiveGuildEvent(const GuildEventPendingPrizeItem& pendingPrizeItem) {
    const GuildEventManager* events = GuildEventManager::Instance();
    if (!events) {
        return false;
    }
    const GuildEventItem* active = events->activeGuildEventItem();
    // Counting back from the running event's start keeps that event itself from being taken for
    // the last one.
    const DateTime reference = active ? active->StartTime() : NowUtc();
    const GuildEventDescription* last = nullptr;
    DateTime lastStart = DateTime::Min();
    for (const Ptr<GuildEventDescription>& description : events->guildEventDescriptions()) {
        const std::optional<DateTime> start =
            description->times ? description->times->GetPrevStartDateTime(reference) : std::nullopt;
        // The first candidate is accepted whatever its start; after that only a later one replaces
        // it, so among equal starts the first in the list wins.
        if (start && (!last || *start > lastStart)) {
            last = description;
            lastStart = *start;
        }
    }
    // The description alone isn't enough, because the same event can run again: the start time
    // must match that very run.
    return last && pendingPrizeItem.guildEventDescription() == last && pendingPrizeItem.startTime == lastStart;
}

// Chooses between two views. For a prize of the last event it shows the league and experience from
// before the event and offers the update; otherwise it shows the guild's present state with just
// the OK button.
void LeagueResultMenu::Show(GuildEventPendingPrizeItem* prize, GuildGroupSnapshotResponseNode* standings) {
    pendingPrizeItem = prize;
    snapshot = standings;
    // Reset first, since OnOKButtonClicked reads it: at 0 the menu closes without looking for a
    // new league.
    addedLeagueExp = 0;
    pointsLabel->SetText("");
    if (prize && standings && IsPendingPrizeFromLastActiveGuildEvent(*prize)) {
        SetLeague(standings->leagueId, standings->startingLeagueExp);
        if (leagueDescription) {
            // The reward comes from the league in the snapshot, not from the guild's present one,
            // and depends on the rank the guild reached there.
            addedLeagueExp = leagueDescription->GetRewardLeagueExp(GuildEventUtils::GetPlayerGuildRank(*standings));
        }
        if (addedLeagueExp != 0) {
            // A negative number brings its own sign, a gain gets a plus: 3 is shown as +3 and -2
            // as -2. With no change the label stays empty and there is nothing to update.
            pointsLabel->SetText(addedLeagueExp < 0 ? std::to_string(addedLeagueExp)
                                                    : "+" + std::to_string(addedLeagueExp));
            ShowButtons(true);
            return;
        }
    } else {
        const GuildManager* guilds = GuildManager::Instance();
        const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
        // Without a guild the id is 0, which FindLeague turns into no league, so name, icon and
        // pips stay empty.
        SetLeague(guild ? guild->leagueId : 0, guild ? guild->leagueExp : 0);
    }
    ShowButtons(false);
}

// The two buttons exclude each other: the update has to be clicked before OK can be.
void LeagueResultMenu::ShowButtons(bool update) {
    MenuUtils::SetActive(updateButton, update);
    MenuUtils::SetActive(okButton, !update);
}

// Stores the league and the starting experience that NewLeague later builds on, then draws the bar
// for them. The added experience is left out here, so the reward doesn't show before the update.
void LeagueResultMenu::SetLeague(int leagueId, int exp) {
    leagueDescription = FindLeague(leagueId);
    leagueExp = exp;
    ShowLeague(leagueIconContainer, *leagueNameLabel, leagueDescription);
    const LeagueDatabase& leagues = LeagueDatabase::Instance();
    // The last pip on a side that leads to another league says so.
    const bool canRankUp = leagueDescription && leagues.HasNextLeague(*leagueDescription);
    const bool canRankDown = leagueDescription && leagues.HasPrevLeague(*leagueDescription);
    // The function reads leagueDescription without a check, which works because MakePips returns
    // before calling it when there is no league. With a threshold of 4 and a higher league
    // present, pips 1 to 3 are plain and pip 4 is the one for rank up.
    pointEntries = MakePips(leagueDescription, *rightPointGrid, *leftPointGrid, [&](int point) -> const Template& {
        if (point >= 1) {
            return point == leagueDescription->promoteExpThreshold && canRankUp ? rankUpPointPrefab : rightPointPrefab;
        }
        return point == leagueDescription->demoteExpThreshold && canRankDown ? rankDownPointPrefab : leftPointPrefab;
    });
    // A side without pips keeps its layout.
    if (leagueDescription && leagueDescription->promoteExpThreshold >= 1) {
        rightPointGrid->Reposition();
    }
    if (leagueDescription && leagueDescription->demoteExpThreshold <= -1) {
        leftPointGrid->Reposition();
    }
    LightPips(pointEntries, leagueExp);
}

// Depends only on stored fields, so the update and OK buttons get the same answer. With an
// experience of 2, a reward of 3 and a promotion threshold of 4, the sum 5 is cut to 4, which
// reaches the next league.
LeagueDescription* LeagueResultMenu::NewLeague() const {
    if (!leagueDescription) {
        return nullptr;
    }
    return LeagueDatabase::Instance().GetNewLeague(*leagueDescription,
                                                   leagueDescription->GetNewLeagueExp(leagueExp, addedLeagueExp));
}

// Only the pips change to the new total; leagueExp itself is not overwritten, or NewLeague would
// add the reward a second time on OK.
void LeagueResultMenu::OnUpdateButtonClicked() {
    if (!leagueDescription) {
        ShowButtons(false);
        return;
    }
    LightPips(pointEntries, leagueDescription->GetNewLeagueExp(leagueExp, addedLeagueExp));
    ShowButtons(false);

    const LeagueDescription* newLeague = NewLeague();
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* guild = guilds ? guilds->PlayerGuild() : nullptr;
    ZarvoAnalyticsEvent event(AnalyticsEventName::guildLeagueResult, MainController::GetLocalPlayer());
    // This is the reward as paid, not the pips that moved: near a threshold GetNewLeagueExp may
    // cut the total while this number stays whole.
    event.AddParam(AnalyticsEventParameter::leaguePipsChange, addedLeagueExp);
    const GuildEventDescription* guildEvent = pendingPrizeItem ? pendingPrizeItem->guildEventDescription() : nullptr;
    event.AddParam(AnalyticsEventParameter::guildEventName, guildEvent ? guildEvent->Name() : std::string());
    event.AddParam(AnalyticsEventParameter::guildNumberOfMembers,
                   snapshot ? static_cast<int>(snapshot->playerScores.size()) : 0);
    event.AddParam(AnalyticsEventParameter::leagueLevelOld, leagueDescription->Name());
    event.AddParam(AnalyticsEventParameter::leagueLevel, newLeague ? newLeague->Name() : leagueDescription->Name());
    // The guild may be gone by now, for the snapshot describes the past event; then the event goes
    // out without play style and type.
    if (guild) {
        event.AddParam(AnalyticsEventParameter::guildPlayStyle, EnumName(guild->playstyle));
        event.AddParam(AnalyticsEventParameter::guildType, EnumName(guild->type));
    }
    event.Send();
}

void LeagueResultMenu::OnOKButtonClicked() {
    // With no reward there is no new league to look for, even if the experience shown already lies
    // on a threshold.
    LeagueDescription* newLeague = addedLeagueExp != 0 ? NewLeague() : nullptr;
    const bool movedUp = newLeague && newLeague != leagueDescription;
    // The outcome is worked out before closing; after this line the method uses only its locals.
    GetMenuBase()->Deactivate();
    if (movedUp) {
        LeagueLevelUpMenu::Create(*newLeague);
    }
}

// Moving up.

LeagueLevelUpMenu* LeagueLevelUpMenu::Create(const LeagueDescription& league) {
    auto* menu = UIController::Instance()->CreateMenu<LeagueLevelUpMenu>(TEMPLATE);
    ShowIcon(menu->iconContainer, &league);
    menu->nameLabel->SetText(Texts::Get(league.Name()));
    menu->GetMenuBase()->Activate();
    return menu;
}

void LeagueLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
}
