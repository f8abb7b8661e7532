#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventBoardMenu.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/leagues/LeagueMenus.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

GuildEventManager* Events() {
    return GuildEventManager::Instance();
}

GuildEventItem* ActiveItem() {
    const GuildEventManager* events = Events();
    return events ? events->activeGuildEventItem() : nullptr;
}

GuildEventDescription* ActiveEvent() {
    GuildEventItem* item = ActiveItem();
    return item ? item->guildEventDescription() : nullptr;
}

Guild* PlayerGuild() {
    const GuildManager* guilds = GuildManager::Instance();
    return guilds ? guilds->PlayerGuild() : nullptr;
}

LeagueDescription* FindLeague(int leagueId) {
    return leagueId < 1 ? nullptr : DescriptionDatabase::FindDescription<LeagueDescription>(leagueId);
}

Ptr<GuildScoreSnapshotNode> ScoreOf(const GuildSummary& guild) {
    const auto score = Make<GuildScoreSnapshotNode>();
    score->id = guild.guildId;
    score->name = guild.name;
    score->logo = guild.logo;
    score->logoBg = guild.logoBg;
    score->points = guild.points;
    return score;
}

template <class T>
T* FindOnParents(const Component& component) {
    for (SceneObject* object = component.Object(); object; object = object->Parent()) {
        if (T* found = object->Get<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// The menu.

void GuildEventLeaderboardMenu::Show() {
    UIController::Instance()->CreateMenu<GuildEventLeaderboardMenu>(Template(MENU_PREFAB))->ShowEventGroup();
}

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

void GuildEventLeaderboardEventGroupPanel::OnGuildInfo(ServerErrorNode* error) {
    if (!error) {
        Refresh();
    }
}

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

// The clubs.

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

void GuildEventLeaderboardClubsPanel::OnStarted() {
    isStarted = true;
    Refresh();
}

void GuildEventLeaderboardClubsPanel::OnEnabled() {
    if (isStarted) {
        Refresh();
    }
}

void GuildEventLeaderboardClubsPanel::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
    if (GuildEventLeaderboardGroupCache* cache = Events() ? Events()->leaderboardGroupCache() : nullptr) {
        cache->RefreshedEvent.UnsubscribeAll(this);
    }
}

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
    if (!guilds || guilds->empty()) {
        UnavailablePanel->SetActive(true);
        UnavailableLabel->SetText(Texts::Get("GuildEventLeaderboardWaitForMatchUp"));
        scores.push_back(ScoreOf(*guild));
    } else {
        for (const GuildSummary* summary : *guilds) {
            scores.push_back(ScoreOf(*summary));
        }
    }
    base->RefreshGuilds(scores, guild->guildId, guild->leagueId, ActiveEvent());
}

// The members.

void GuildEventLeaderboardMemberEntry::DeclareFields(Fields& fields) {
    fields.Add("rankLabel", rankLabel);
    fields.Add("nameLabel", nameLabel);
    fields.Add("pointLabel", pointLabel);
    fields.Add("eventBadge", eventBadge);
    fields.Add("iconContainer", iconContainer);
    fields.Add("playerPortrait", playerPortrait);
}

void GuildEventLeaderboardMemberEntry::SetMember(int rank, const FriendNode* info, int points, int orders,
                                                 GuildEventDescription* event, const LeagueDescription* league) {
    rankLabel->SetText(std::to_string(rank));
    nameLabel->Object()->SetActive(info != nullptr);
    if (info) {
        nameLabel->SetText(FriendNodeExtensions::GetFullName(*info));
    }
    pointLabel->SetText(std::to_string(points));
    MenuUtils::Clear(iconContainer);
    if (event) {
        MenuUtils::SetUILayer(event->CreateIcon(iconContainer));
    }
    if (playerPortrait && info) {
        playerPortrait->SetFriendNode(const_cast<FriendNode*>(info));
    }
    // Without a known league there is no badge to earn.
    eventBadge->SetActive(league && orders >= league->prizeOrderThreshold);
}

void GuildEventLeaderboardMembersPanelBase::DeclareFields(Fields& fields) {
    fields.Add("memberEntryPrefab", memberEntryPrefab);
    fields.Add("playerEntryPrefab", playerEntryPrefab);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
}

void GuildEventLeaderboardMembersPanelBase::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void GuildEventLeaderboardMembersPanelBase::OnDisabled() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
}

void GuildEventLeaderboardMembersPanelBase::RefreshMembers(std::vector<Ptr<PlayerScoreSnapshotNode>> scores,
                                                           GuildEventDescription* event,
                                                           const LeagueDescription* league) {
    MenuUtils::Clear(entryGrid->Object());
    std::erase(scores, nullptr);
    GuildEventUtils::SortScores(scores);
    LocalPlayer* player = MainController::GetLocalPlayer();
    const UserManager* users = UserManager::Instance();
    const PlayerInfoCache* cache = users ? users->GetPlayerInfoCache() : nullptr;
    int playerRow = 0;
    int rank = 0;
    for (const PlayerScoreSnapshotNode* score : scores) {
        ++rank;
        const bool isPlayer = player && score->id.value_or("") == player->userId;
        Ptr<FriendNode> info = isPlayer ? player->GetFriendNode()
                                        : Ptr<FriendNode>(cache && score->id ? cache->GetPlayer(*score->id) : nullptr);
        if (isPlayer) {
            playerRow = rank - 1;
        }
        SceneObject* row =
            MenuUtils::CreateFromTemplate(isPlayer ? playerEntryPrefab : memberEntryPrefab, entryGrid->Object());
        row->GetInChildren<GuildEventLeaderboardMemberEntry>(Inactive::Include)
            ->SetMember(rank, info, score->points, score->orders, event, league);
    }
    entryGrid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    gridScroller->ScrollToEntry(playerRow, GridScroller::Anchor::TOP_LEFT);
}

std::vector<Ptr<PlayerScoreSnapshotNode>> GuildEventLeaderboardMembersPanel::CreateScoreNodes(
    const std::vector<Ptr<FriendNode>>& infos) {
    const GuildEventItem* active = ActiveItem();
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores;
    for (const FriendNode* info : infos) {
        if (!info) {
            continue;
        }
        const auto score = Make<PlayerScoreSnapshotNode>();
        score->id = info->userId;
        // A score of another run of the event counts for nothing.
        if (active && info->guildEventId == active->description->id &&
            info->guildEventStartTime == active->StartTime().EpochMilliseconds()) {
            score->points = info->guildEventPoints;
            score->orders = info->guildEventOrders;
        }
        scores.push_back(score);
    }
    return scores;
}

void GuildEventLeaderboardMembersPanel::DeclareFields(Fields& fields) {
    fields.Add("loadingMembersPanel", loadingMembersPanel);
}

void GuildEventLeaderboardMembersPanel::OnStarted() {
    isStarted = true;
    Load();
}

void GuildEventLeaderboardMembersPanel::OnEnabled() {
    if (isStarted) {
        Load();
    }
}

void GuildEventLeaderboardMembersPanel::OnDisabled() {
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
}

void GuildEventLeaderboardMembersPanel::Load() {
    const Guild* guild = PlayerGuild();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    UserManager* users = UserManager::Instance();
    if (!guild || !player || !users) {
        return;
    }
    UserManager::Ids ids = guild->GetAllPlayerIds();
    std::erase(ids, player->userId);
    const PlayerInfoCache* cache = users->GetPlayerInfoCache();
    if (cache && !cache->HasInvalidatedUserIds(ids, NowUtc())) {
        Show(cache->GetPlayers(ids));
        return;
    }
    loadingMembersPanel->SetActive(true);
    getPlayersInfoRequest =
        users->GetPlayersInfo(ids, Bind(this, [this](const UserManager::Players& players) { Show(players); }));
}

void GuildEventLeaderboardMembersPanel::Show(const std::vector<Ptr<FriendNode>>& infos) {
    loadingMembersPanel->SetActive(false);
    getPlayersInfoRequest = nullptr;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores = CreateScoreNodes(infos);
    const auto own = Make<PlayerScoreSnapshotNode>();
    own->id = player->userId;
    own->points = player->guildEventData ? player->guildEventData->points : 0;
    own->orders = player->guildEventData ? player->guildEventData->orders : 0;
    scores.push_back(own);
    const Guild* guild = PlayerGuild();
    if (auto* base = Object()->Get<GuildEventLeaderboardMembersPanelBase>()) {
        base->RefreshMembers(scores, ActiveEvent(), guild ? guild->leagueDescription() : nullptr);
    }
}

// The results.

GuildEventResultLeaderboardMenu* GuildEventResultLeaderboardMenu::Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                                                         GuildGroupSnapshotResponseNode* snapshot) {
    auto* menu = UIController::Instance()->CreateMenu<GuildEventResultLeaderboardMenu>(MENU_PREFAB);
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
    const Ptr<GuildEventPendingPrizeItem> prize = pendingPrizeItem;
    const Ptr<GuildGroupSnapshotResponseNode> standings = snapshot;
    GetMenuBase()->Deactivate();
    if (GuildManager* guilds = GuildManager::Instance(); guilds && guilds->IsPlayerInGuild()) {
        LeagueResultMenu::Create(prize, standings);
    }
}

void GuildEventResultLeaderboardMembersPanel::OnStarted() {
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
    std::vector<Ptr<PlayerScoreSnapshotNode>> scores(menu->snapshot->playerScores.begin(),
                                                     menu->snapshot->playerScores.end());
    base->RefreshMembers(scores, menu->guildEventDescription, FindLeague(menu->snapshot->leagueId));
}

void GuildEventResultLeaderboardClubsPanel::OnStarted() {
    isStarted = true;
    Show();
}

void GuildEventResultLeaderboardClubsPanel::OnEnabled() {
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
    base->RefreshGuilds(scores, menu->snapshot->guildId.value_or(""), menu->snapshot->leagueId,
                        menu->guildEventDescription);
}
