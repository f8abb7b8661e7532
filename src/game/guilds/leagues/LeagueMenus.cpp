#include "game/guilds/leagues/LeagueMenus.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/loot/LootSubEntryMarkerDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

bool HasTrophies(const LeagueDescription& league) {
    for (const Ptr<GuildEventPrizeLootDescription>& loot : league.guildLoots) {
        if (loot->GetFirstSubEntryDescription<LootSubEntryGuildTrophyDescription>()) {
            return true;
        }
    }
    return false;
}

void ShowIcon(SceneObject* container, const LeagueDescription* league) {
    MenuUtils::Clear(container);
    if (league) {
        MenuUtils::SetUILayer(league->CreateIcon(container));
    }
}

}  // namespace

void LeaguePointEntry::DeclareFields(Fields& fields) {
    fields.Add("active", active);
}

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

void LeagueTrophiesMenu::SetLeague(int leagueId, int leagueExp) {
    const LeagueDescription* league =
        leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
    ShowIcon(leagueIconContainer, league);
    leagueNameLabel->SetText(league ? Texts::Get(league->Name()) : "");
    MenuUtils::Clear(rightPointGrid->Object());
    MenuUtils::Clear(leftPointGrid->Object());
    pointEntries.clear();
    if (league) {
        const auto add = [this](const Template& pip, LayoutGrid& pipGrid, int point) {
            SceneObject* made = MenuUtils::CreateFromTemplate(pip, pipGrid.Object());
            made->SetName(fmt::format("{:03}", point + 100));
            LeaguePointEntry* entry = made->Get<LeaguePointEntry>();
            entry->SetPoint(point);
            pointEntries.emplace_back(entry);
        };
        for (int point = 1; point <= league->promoteExpThreshold; ++point) {
            add(rightPointPrefab, *rightPointGrid, point);
        }
        for (int point = league->demoteExpThreshold; point <= -1; ++point) {
            add(leftPointPrefab, *leftPointGrid, point);
        }
    }
    rightPointGrid->Reposition();
    leftPointGrid->Reposition();
    ShowPoints(leagueExp);
}

void LeagueTrophiesMenu::ShowPoints(int leagueExp) {
    for (const Ref<LeaguePointEntry>& entry : pointEntries) {
        entry->ShowPoints(leagueExp);
    }
}

void LeagueTrophiesMenu::Show(const GuildSummary& guild) {
    SetLeague(guild.leagueId, guild.leagueExp);
    MenuUtils::Clear(grid->Object());
    int index = 0;
    for (const Ptr<LeagueDescription>& league : LeagueDatabase::Instance().leagueDescriptions()) {
        if (!HasTrophies(*league)) {
            continue;
        }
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

// Moving up.

LeagueLevelUpMenu* LeagueLevelUpMenu::Create(const LeagueDescription& league) {
    auto* menu = UIController::Instance()->CreateMenu<LeagueLevelUpMenu>(TEMPLATE);
    ShowIcon(menu->iconContainer, &league);
    menu->nameLabel->SetText(Texts::Get(league.Name()));
    return menu;
}

void LeagueLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("nameLabel", nameLabel);
}
