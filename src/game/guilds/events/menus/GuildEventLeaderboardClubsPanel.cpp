/*
 * Fills the list of clubs in the running event's group, and decides what to show when there is no
 * group to rank. GuildEventLeaderboardClubsPanel picks the source: a club eligible for the
 * leaderboard gets the group cache, another is listed alone with the points it still needs. Both
 * ways end in RefreshGuilds on the base panel of the same object, which builds the rows anew and
 * scrolls to the player's club. Subscriptions serve one answer and are dropped in the handler or
 * when the panel is disabled.
 */
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"

#include <algorithm>
#include <functional>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/events/menus/GuildEventLeaderboardLookups.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/items/rewards/Loots.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"

namespace Texts = Utils::LocalizationUtils;
using namespace GuildEventLeaderboardLookups;

// Gives the zero-based band a rank falls in, or -1 when there are no bands or no containers. The
// start ranks must ascend, since the first later start above the rank ends the search. With starts
// 1, 4 and 11 and three containers, rank 5 stops at the 11 with index 2 and yields band 1.
int GuildEventLeaderboardClubEntry::BandIndex(const std::vector<int>& bandStartRanks, int rank, int containers) {
    if (containers < 1 || bandStartRanks.empty()) {
        return -1;
    }
    int index = static_cast<int>(bandStartRanks.size());
    for (std::size_t i = 1; i < bandStartRanks.size(); ++i) {
        if (bandStartRanks[i] > rank) {
            index = static_cast<int>(i);
            break;
        }
    }
    // A table with more bands than containers puts the surplus in the last container: with two
    // containers, band 2 becomes 1.
    return std::clamp(index - 1, 0, containers - 1);
}

void GuildEventLeaderboardClubEntry::DeclareFields(Fields& fields) {
    fields.Add("toolTipContainer", toolTipContainer);
    fields.Add("playerBackground", playerBackground);
    fields.Add("rankLabel", rankLabel);
    fields.Add("pointLabel", pointLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("rankContainers", rankContainers);
    fields.Add("leagueExpLabel", leagueExpLabel);
    fields.Add("leagueExpContainer", leagueExpContainer);
    fields.Add("unqualifiedIcon", unqualifiedIcon);
    fields.Add("guildInfo", guildInfo);
}

// A rank below 1 means unranked: dots and the unqualified icon, with no band, prize or league
// points. What depends on the league is hidden first and switched on again only where something is
// found, so an unknown league or a null event leaves a plain row.
void GuildEventLeaderboardClubEntry::SetGuild(const std::string& name, bool isPlayerGuild, int logo, int logoBg,
                                              int points, int rank, int leagueId, GuildEventDescription* event) {
    playerBackground->SetActive(isPlayerGuild);
    if (guildInfo) {
        guildInfo->SetGuild(name, logo, logoBg);
    }
    pointLabel->SetText(std::to_string(points));
    for (SceneObject* container : rankContainers) {
        container->SetActive(false);
    }
    leagueExpContainer->SetActive(false);
    toolTipContainer->SetActive(false);
    unqualifiedIcon->SetActive(rank < 1);
    if (rank < 1) {
        rankLabel->SetText("...");
    } else {
        rankLabel->SetText(std::to_string(rank));
        // A club without a known league shows its rank alone.
        const LeagueDescription* league = FindLeague(leagueId);
        const LeaguePrizeLootsDescription* table =
            league && event ? league->GetLeaguePrizeLoots(event->leaguePrizeLootsId) : nullptr;
        if (table) {
            std::vector<int> starts;
            for (const GuildEventPrizeLootDescription* loot : table->loots) {
                starts.push_back(loot->rank);
            }
            const int band = BandIndex(starts, rank, static_cast<int>(rankContainers.size()));
            if (band >= 0) {
                rankContainers[band]->SetActive(true);
            }
        }
        // The league and the event can each hold a prize for this rank. Both go into one list, so
        // the tooltip shows them together, and with neither its container stays hidden.
        if (league && event) {
            LootRewards rewards;
            if (const GuildEventPrizeLootDescription* prize =
                    league->GetPrizeLootDescription(rank, event->leaguePrizeLootsId)) {
                const LootRewards part = prize->CreateLootRewards();
                rewards.insert(rewards.end(), part.begin(), part.end());
            }
            if (const GuildEventPrizeLootDescription* prize = event->GetPrizeLootDescription(leagueId, rank)) {
                const LootRewards part = prize->CreateLootRewards();
                rewards.insert(rewards.end(), part.begin(), part.end());
            }
            if (!rewards.empty()) {
                toolTipContainer->SetActive(true);
                RewardListToolTipHook::SetRewards(toolTipContainer, rewards, TOOLTIP_PREFAB);
            }
            // A gain gets an explicit plus sign while a loss brings its own minus: 25 reads +25
            // and -10 reads -10. Zero hides the container.
            const int exp = league->GetRewardLeagueExp(rank);
            leagueExpContainer->SetActive(exp != 0);
            leagueExpLabel->SetText(exp > 0 ? "+" + std::to_string(exp) : std::to_string(exp));
        }
    }
    MenuUtils::Clear(iconContainer);
    if (event) {
        MenuUtils::SetUILayer(event->CreateIcon(iconContainer));
    }
}

void GuildEventLeaderboardClubsPanelBase::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
}

void GuildEventLeaderboardClubsPanelBase::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void GuildEventLeaderboardClubsPanelBase::OnDisabled() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
}

// The rank is the position in the list, so the caller has to pass the scores in their final order,
// and clubs with equal points still get different ranks. When ranked is false each row gets rank
// 0, which SetGuild shows as unranked.
void GuildEventLeaderboardClubsPanelBase::RefreshGuilds(const std::vector<Ptr<GuildScoreSnapshotNode>>& scores,
                                                        const std::string& playerGuildId, int leagueId,
                                                        GuildEventDescription* event, bool ranked) {
    MenuUtils::Clear(entryGrid->Object());
    int playerRow = 0;
    int rank = 0;
    for (const GuildScoreSnapshotNode* score : scores) {
        ++rank;
        const bool isPlayerGuild = score->id.value_or("") == playerGuildId;
        if (isPlayerGuild) {
            playerRow = rank - 1;
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(entryPrefab, entryGrid->Object());
        row->GetInChildren<GuildEventLeaderboardClubEntry>(Inactive::Include)
            ->SetGuild(score->name.value_or(""), isPlayerGuild, score->logo, score->logoBg, score->points,
                       ranked ? rank : 0, leagueId, event);
    }
    // The new rows are placed and the view is reset before the scroll, because a reset after it
    // would lose the player's row.
    entryGrid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    gridScroller->ScrollToEntry(playerRow, GridScroller::Anchor::TOP_LEFT);
}

void GuildEventLeaderboardClubsPanel::DeclareFields(Fields& fields) {
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("UnavailablePanel", UnavailablePanel);
    fields.Add("UnavailableLabel", UnavailableLabel);
}

// Makes the first refresh, as OnEnabled does nothing until isStarted is set; from then on each
// enabling refreshes.
void GuildEventLeaderboardClubsPanel::OnStarted() {
    isStarted = true;
    Refresh();
}

void GuildEventLeaderboardClubsPanel::OnEnabled() {
    if (isStarted) {
        Refresh();
    }
}

// Drops whichever subscription is still waiting, so a later answer does not reach a disabled
// panel. Both are dropped, since Refresh may have taken either path.
void GuildEventLeaderboardClubsPanel::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
    if (GuildEventLeaderboardGroupCache* cache = Events() ? Events()->leaderboardGroupCache() : nullptr) {
        cache->RefreshedEvent.UnsubscribeAll(this);
    }
}

// An eligible club is listed from the group cache, at once when the cache cannot be refreshed now
// and otherwise after its event. Another club waits for any club info being fetched, then goes
// through OnGuildInfo.
void GuildEventLeaderboardClubsPanel::Refresh() {
    GuildEventManager* events = Events();
    GuildManager* guilds = GuildManager::Instance();
    if (!events || !guilds) {
        return;
    }
    if (events->IsPlayerGuildEligibleForLeaderboard()) {
        UnavailablePanel->SetActive(false);
        GuildEventLeaderboardGroupCache* cache = events->leaderboardGroupCache();
        if (!cache->CanRefresh()) {
            OnCacheRefreshed();
            return;
        }
        loadingPanel->SetActive(true);
        // Subscribed before the call, so an event raised while Refresh is still running is not
        // lost.
        cache->RefreshedEvent.Subscribe(this, &GuildEventLeaderboardClubsPanel::OnCacheRefreshed);
        cache->Refresh();
        return;
    }
    events->TryRefreshPlayerGuildInLeaderboard();
    if (!guilds->IsGettingPlayerGuildInfo()) {
        OnGuildInfo(nullptr);
        return;
    }
    UnavailablePanel->SetActive(false);
    loadingPanel->SetActive(true);
    guilds->getPlayerGuildInfoEvent.Subscribe(this, &GuildEventLeaderboardClubsPanel::OnGuildInfo);
}

void GuildEventLeaderboardClubsPanel::OnGuildInfo(ServerErrorNode* error) {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
    const GuildEventManager* events = Events();
    if (error || !events || !events->IsGuildEventActive()) {
        return;
    }
    UnavailablePanel->SetActive(true);
    loadingPanel->SetActive(false);
    // The replacement has to be set before the text is fetched, as it fills in the points still
    // needed.
    Texts::SetTempReplacementText("points", events->GetEligibleForLeaderboardPointsLeft());
    UnavailableLabel->SetText(Texts::Get("GuildEventLeaderboardNeedMorePoints"));
    ListPlayerGuildAlone(0, 0);
}

void GuildEventLeaderboardClubsPanel::ListPlayerGuildAlone(int rank, int leagueId) {
    const Guild* guild = PlayerGuild();
    auto* base = Object()->Get<GuildEventLeaderboardClubsPanelBase>();
    if (!guild || !base) {
        return;
    }
    base->RefreshGuilds({ScoreOf(*guild)}, guild->guildId, leagueId, ActiveEvent(), rank > 0);
}

void GuildEventLeaderboardClubsPanel::OnCacheRefreshed() {
    const GuildEventManager* events = Events();
    GuildEventLeaderboardGroupCache* cache = events ? events->leaderboardGroupCache() : nullptr;
    if (cache) {
        cache->RefreshedEvent.UnsubscribeAll(this);
    }
    loadingPanel->SetActive(false);
    const Guild* guild = PlayerGuild();
    auto* base = Object()->Get<GuildEventLeaderboardClubsPanelBase>();
    if (!guild || !base) {
        return;
    }
    const std::optional<std::vector<Ptr<GuildSummary>>> guilds = cache ? cache->CreateGuilds() : std::nullopt;
    std::vector<Ptr<GuildScoreSnapshotNode>> scores;
    // No list and an empty list are treated alike: the club has no group yet, so it stands alone
    // under the note that it waits for one.
    if (!guilds || guilds->empty()) {
        UnavailablePanel->SetActive(true);
        UnavailableLabel->SetText(Texts::Get("GuildEventLeaderboardWaitForMatchUp"));
        scores.push_back(ScoreOf(*guild));
    } else {
        // A group that no other club of the league came into lists the club alone: it says so, as the final
        // standings do, where the row would otherwise stand under an empty band.
        const bool isAlone = std::ranges::none_of(
            *guilds, [guild](const GuildSummary* summary) { return summary->guildId != guild->guildId; });
        UnavailablePanel->SetActive(isAlone);
        if (isAlone) {
            UnavailableLabel->SetText(Texts::Get("GuildEventLeaderboardAloneInGroup"));
        }
        for (const GuildSummary* summary : *guilds) {
            scores.push_back(ScoreOf(*summary));
        }
        // The group is kept a poll period, and the club's own points grow with each order its player serves
        // meanwhile: its row counts them, and stands where they put it.
        for (GuildScoreSnapshotNode* score : scores) {
            if (score->id.value_or("") == guild->guildId) {
                // The higher number wins, so a group fetched later than the club's own info is not
                // lowered: 120 in the group and 150 on the club give 150.
                score->points = std::max(score->points, guild->points);
            }
        }
        // Sorted again because raised points can move the club: 200, 140 and 120 with the last
        // raised to 150 become 200, 150 and 140, so it ranks second. The stable sort keeps clubs
        // with equal points in the order of the group.
        std::ranges::stable_sort(scores, std::ranges::greater{},
                                 [](const Ptr<GuildScoreSnapshotNode>& score) { return score->points; });
    }
    base->RefreshGuilds(scores, guild->guildId, guild->leagueId, ActiveEvent());
}
