/*
 * Shows two club lists, the top clubs and the hall of fame, each split between a panel that gets
 * the data and a panel base on the same object that builds the rows. Refresh either shows what the
 * cache or club manager already holds, or subscribes to its event, asks for the data and waits
 * under the loading view. The answer handler unsubscribes first, so one request is heard once. The
 * row builders empty the grid, create the rows, lay them out and only then scroll. Disabling a
 * panel drops its subscription and its rows, and enabling it again runs Refresh anew.
 */
#include "game/guilds/menus/GuildLeaderboards.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

// The top clubs' rows.

void GuildLeaderboardTopGuildsPanelBase::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("playerEntryPrefab", playerEntryPrefab);
    fields.Add("ownClubAbsentPrefab", ownClubAbsentPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
}

void GuildLeaderboardTopGuildsPanelBase::OnCreated() {
    gridScroller = Object()->GetOrAdd<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void GuildLeaderboardTopGuildsPanelBase::OnDisabled() {
    ClearTopGuilds();
}

void GuildLeaderboardTopGuildsPanelBase::ClearTopGuilds() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
}

// Expects the entries in rank order, since a club's rank is its position in the list plus one.
// Needs OnCreated to have run, because the scroller is made there, and an entry grid to be set.
void GuildLeaderboardTopGuildsPanelBase::RefreshTopGuilds(const std::vector<Ptr<TopGuildNode>>& entries,
                                                          GuildEventDescription* guildEventDescription) {
    ClearTopGuilds();
    const GuildManager* guilds = GuildManager::Instance();
    const Guild* own = guilds ? guilds->PlayerGuild() : nullptr;
    // Stays 0, so that the view starts at the top, unless the player's club gets a row from its
    // own template.
    int playerIndex = 0;
    bool ownIsListed = false;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const TopGuildNode* entry = entries[index];
        if (!entry) {
            continue;
        }
        const Template* prefab = &entryPrefab;
        // Noted apart from the choice of template below, so that the absent note stays away from a
        // list with the player's club in it even when no special row template is set.
        if (own && entry->guildId && *entry->guildId == own->guildId) {
            ownIsListed = true;
        }
        if (playerEntryPrefab && own && entry->guildId && *entry->guildId == own->guildId) {
            prefab = &playerEntryPrefab;
            playerIndex = index;
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(*prefab, entryGrid->Object());
        if (!row) {
            continue;
        }
        // The name and the rank both come from the position in the list, so a skipped null entry
        // leaves a gap: of A, null, C, the last becomes "002" with rank 3.
        row->SetName(fmt::format("{:03}", index));
        if (auto* club = row->Get<GuildLeaderboardTopGuildsEntry>()) {
            club->SetGuild(entry->name.value_or(""), entry->logo, entry->logoBg, entry->points, index + 1,
                           guildEventDescription);
        }
    }
    if (own && !ownIsListed && ownClubAbsentPrefab) {
        if (SceneObject* note = MenuUtils::CreateFromTemplate(ownClubAbsentPrefab, entryGrid->Object())) {
            // Letters sort after digits, so by name too this row follows the numbered ones.
            note->SetName("OwnClubAbsent");
        }
    }
    entryGrid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    // Comes after the layout and the reset, because the reset would otherwise take the view back
    // from the player's row.
    gridScroller->ScrollToEntry(playerIndex, GridScroller::Anchor::TOP_LEFT);
}

void GuildLeaderboardTopGuildsEntry::DeclareFields(Fields& fields) {
    fields.Add("rankLabel", rankLabel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("iconContainer", iconContainer);
}

void GuildLeaderboardTopGuildsEntry::SetGuild(const std::string& guildName, int logoIndex, int logoBgIndex, int points,
                                              int rank, GuildEventDescription* guildEventDescription) {
    if (auto* info = Object()->Get<GuildInfo>()) {
        info->SetGuild(guildName, logoIndex, logoBgIndex);
    }
    pointsLabel->SetText(std::to_string(points));
    rankLabel->SetText(std::to_string(rank));
    // An entry can be filled again, and without this the new event icon would join the old one.
    MenuUtils::Clear(iconContainer);
    if (guildEventDescription) {
        MenuUtils::SetUILayer(guildEventDescription->CreateIcon(iconContainer));
    }
}

// What the top clubs panel shows.

void GuildLeaderboardTopGuildsPanel::DeclareFields(Fields& fields) {
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("unavailablePanel", unavailablePanel);
}

void GuildLeaderboardTopGuildsPanel::OnStarted() {
    isStarted = true;
    Refresh();
}

void GuildLeaderboardTopGuildsPanel::OnEnabled() {
    // The first time the panel is enabled, OnStarted does the refresh; from then on it happens
    // here.
    if (isStarted) {
        Refresh();
    }
}

void GuildLeaderboardTopGuildsPanel::OnDisabled() {
    StopListening();
}

void GuildLeaderboardTopGuildsPanel::StopListening() {
    if (GuildEventManager* events = GuildEventManager::Instance()) {
        if (GuildEventTopGuildsCache* cache = events->leaderboardTopGuildsCache()) {
            cache->RefreshedEvent.Unsubscribe(this, &GuildLeaderboardTopGuildsPanel::OnRefreshed);
        }
    }
}

void GuildLeaderboardTopGuildsPanel::Refresh() {
    GuildEventManager* events = GuildEventManager::Instance();
    GuildEventTopGuildsCache* cache = events ? events->leaderboardTopGuildsCache() : nullptr;
    // Filled by the lookup below and not used further; just the event description matters here.
    DateTime startTime;
    GuildEventDescription* event = events ? events->GetTopGuildsEventDescription(startTime) : nullptr;
    if (!cache || !event) {
        return;
    }
    // Kept for OnRefreshed, which may run much later and passes it on for the icon in each row.
    topGuildsEventDescription = event;
    MenuUtils::SetActive(unavailablePanel, false);
    // While the cache may not ask again, its present content goes through the same handler as a
    // fresh answer, with no loading view and no subscription.
    if (!cache->CanRefresh()) {
        OnRefreshed();
        return;
    }
    MenuUtils::SetActive(loadingPanel, true);
    // Removes a subscription left by an earlier Refresh still waiting for its answer, so the
    // handler is not registered twice. Subscribing before the request also catches an answer that
    // comes at once.
    StopListening();
    cache->RefreshedEvent.Subscribe(this, &GuildLeaderboardTopGuildsPanel::OnRefreshed);
    cache->Refresh();
}

void GuildLeaderboardTopGuildsPanel::OnRefreshed() {
    StopListening();
    MenuUtils::SetActive(loadingPanel, false);
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventTopGuildsCache* cache = events ? events->leaderboardTopGuildsCache() : nullptr;
    // No cache, or a cache that gives no list, counts as an empty list and so brings up the
    // unavailable view.
    const std::vector<Ptr<TopGuildNode>> entries =
        cache ? cache->CreateTopGuilds().value_or(std::vector<Ptr<TopGuildNode>>()) : std::vector<Ptr<TopGuildNode>>();
    auto* rows = Object()->Get<GuildLeaderboardTopGuildsPanelBase>();
    MenuUtils::SetActive(unavailablePanel, entries.empty());
    if (!rows) {
        return;
    }
    if (entries.empty()) {
        rows->ClearTopGuilds();
    } else {
        rows->RefreshTopGuilds(entries, topGuildsEventDescription);
    }
}

// The hall of fame's rows.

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

// Shows the clubs in the order given, without ranks or points, and starts at the top. As with the
// top clubs, OnCreated must have made the scroller first.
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
        // Counts rows rather than entries, unlike the top clubs: of A, null, C, the last becomes
        // "001", with no gap.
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
    // An empty key is set as plain text, which also wipes the name of an earlier club and avoids
    // looking up a text without a key.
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
    // Once the manager has the list it is shown from there, and no further request is made.
    if (guilds->HasGotLeaderboardHallOfFame()) {
        MenuUtils::SetActive(loadingPanel, false);
        ShowList();
        return;
    }
    MenuUtils::SetActive(unavailablePanel, false);
    MenuUtils::SetActive(loadingPanel, true);
    // As with the top clubs, a waiting subscription is dropped first, so that repeated refreshes
    // do not add up.
    StopListening();
    guilds->getHallOfFameEvent.Subscribe(this, &GuildLeaderboardHallOfFamePanel::OnHallOfFame);
    guilds->GetHallOfFame();
}

void GuildLeaderboardHallOfFamePanel::OnHallOfFame(HallOfFameResponseNode* answer) {
    StopListening();
    // The subscription is already gone here, so after an error it takes another Refresh to ask
    // again. A null answer is not treated as an error and goes on to show what the manager holds.
    if (answer && answer->error) {
        return;
    }
    MenuUtils::SetActive(loadingPanel, false);
    ShowList();
}

// Needs a living club manager: Refresh checks for one before calling this, and the other call
// comes from the manager's own event. The unavailable view is set even when there is no row
// builder on the object.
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
