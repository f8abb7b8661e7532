#include "game/guilds/menus/GuildLeaderboards.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

// The rows.

void GuildLeaderboardHallOfFamePanelBase::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
}

void GuildLeaderboardHallOfFamePanelBase::OnCreated() {
    gridScroller = Object()->GetOrAdd<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void GuildLeaderboardHallOfFamePanelBase::OnDisabled() {
    ClearHallOfFameGrid();
}

void GuildLeaderboardHallOfFamePanelBase::ClearHallOfFameGrid() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
}

void GuildLeaderboardHallOfFamePanelBase::RefreshHallOfFame(const std::vector<Ptr<TopGuildNode>>& entries) {
    ClearHallOfFameGrid();
    int index = 0;
    for (const Ptr<TopGuildNode>& entry : entries) {
        if (!entry) {
            continue;
        }
        // The event the club won, by its shown name; an event the game data no longer describe names none.
        const auto* event = DescriptionDatabase::FindDescription<GuildEventDescription>(entry->eventId);
        const std::string eventNameKey = event ? event->Name() : std::string();
        SceneObject* row = MenuUtils::CreateFromTemplate(entryPrefab, entryGrid->Object());
        if (!row) {
            continue;
        }
        row->SetName(fmt::format("{:03}", index++));
        if (auto* club = row->Get<GuildLeaderboardHallOfFameClubEntry>()) {
            club->SetGuild(entry->name.value_or(""), entry->logo, entry->logoBg, eventNameKey);
        }
    }
    entryGrid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    gridScroller->ScrollToEntry(0, GridScroller::Anchor::TOP_LEFT);
}

void GuildLeaderboardHallOfFameClubEntry::DeclareFields(Fields& fields) {
    fields.Add("eventNameLabel", eventNameLabel);
}

void GuildLeaderboardHallOfFameClubEntry::SetGuild(const std::string& guildName, int logoIndex, int logoBgIndex,
                                                   const std::string& eventNameKey) {
    if (auto* info = Object()->Get<GuildInfo>()) {
        info->SetGuild(guildName, logoIndex, logoBgIndex);
    }
    if (!eventNameLabel) {
        return;
    }
    if (eventNameKey.empty()) {
        eventNameLabel->SetText("");
    } else {
        eventNameLabel->SetTextId(eventNameKey);
    }
}

// What the panel shows.

void GuildLeaderboardHallOfFamePanel::DeclareFields(Fields& fields) {
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("unavailablePanel", unavailablePanel);
}

void GuildLeaderboardHallOfFamePanel::OnStarted() {
    isStarted = true;
    Refresh();
}

void GuildLeaderboardHallOfFamePanel::OnEnabled() {
    if (isStarted) {
        Refresh();
    }
}

void GuildLeaderboardHallOfFamePanel::OnDisabled() {
    StopListening();
}

void GuildLeaderboardHallOfFamePanel::StopListening() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getHallOfFameEvent.Unsubscribe(this, &GuildLeaderboardHallOfFamePanel::OnHallOfFame);
    }
}

void GuildLeaderboardHallOfFamePanel::Refresh() {
    GuildManager* guilds = GuildManager::Instance();
    if (!guilds) {
        return;
    }
    if (guilds->HasGotLeaderboardHallOfFame()) {
        MenuUtils::SetActive(loadingPanel, false);
        ShowList();
        return;
    }
    MenuUtils::SetActive(unavailablePanel, false);
    MenuUtils::SetActive(loadingPanel, true);
    StopListening();
    guilds->getHallOfFameEvent.Subscribe(this, &GuildLeaderboardHallOfFamePanel::OnHallOfFame);
    guilds->GetHallOfFame();
}

void GuildLeaderboardHallOfFamePanel::OnHallOfFame(HallOfFameResponseNode* answer) {
    StopListening();
    if (answer && answer->error) {
        return;
    }
    MenuUtils::SetActive(loadingPanel, false);
    ShowList();
}

void GuildLeaderboardHallOfFamePanel::ShowList() {
    auto* rows = Object()->Get<GuildLeaderboardHallOfFamePanelBase>();
    const std::vector<Ptr<TopGuildNode>>& entries = GuildManager::Instance()->LeaderboardHallOfFameEntries();
    const bool empty = entries.empty();
    MenuUtils::SetActive(unavailablePanel, empty);
    if (!rows) {
        return;
    }
    if (empty) {
        rows->ClearHallOfFameGrid();
    } else {
        rows->RefreshHallOfFame(entries);
    }
}
