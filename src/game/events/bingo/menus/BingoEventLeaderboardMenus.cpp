#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

PlayerInfoCache* InfoCache() {
    const UserManager* users = UserManager::Instance();
    return users ? users->GetPlayerInfoCache() : nullptr;
}

UserManager::Ids OtherPlayers(const LeaderboardScores& scores) {
    const std::string& me = MainController::GetLocalPlayer()->userId;
    UserManager::Ids ids;
    for (const LeaderboardScoreNode* score : scores) {
        if (score && score->userId && *score->userId != me) {
            ids.push_back(*score->userId);
        }
    }
    return ids;
}

void DestroyOwnMenu(MenuElement& element) {
    if (UIController* ui = element.GetUIController(); ui && element.GetMenuBase()) {
        ui->DestroyMenu(element.GetMenuBase());
    }
}

}  // namespace

void BingoEventLeaderboard::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("prizeEntryTemplate", prizeEntryTemplate);
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
}

void BingoEventLeaderboard::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(grid);
}

void BingoEventLeaderboard::OnDisabled() {
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

void BingoEventLeaderboard::SetLeaderboard(BingoEventItemDescription* description, LeaderboardScores scores) {
    bingoEventItemDescription = description;
    RefreshScores(std::move(scores));
}

void BingoEventLeaderboard::RefreshScores(LeaderboardScores scores) {
    MenuUtils::Clear(grid->Object());
    std::erase(scores, nullptr);
    EventLeaderboardRanks::SortByPoints(scores);
    const std::vector<int> ranks = EventLeaderboardRanks::DenseRanks(scores);
    LocalPlayer* player = MainController::GetLocalPlayer();
    PlayerInfoCache* cache = InfoCache();
    int playerRow = 0;
    int rows = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool startsRank = i == 0 || ranks[i] != ranks[i - 1];
        if (startsRank && bingoEventItemDescription) {
            const auto& prizes = bingoEventItemDescription->prizeLoots;
            for (std::size_t p = 0; p < prizes.size(); ++p) {
                if (prizes[p]->rank == ranks[i]) {
                    SceneObject* header = MenuUtils::CreateFromTemplate(prizeEntryTemplate, grid->Object());
                    header->GetInChildren<BingoEventLeaderboardRewardEntry>(Inactive::Include)
                        ->SetRewards(prizes[p]->CreateLootRewards(), static_cast<int>(p) + 1);
                    ++rows;
                }
            }
        }
        const LeaderboardScoreNode* score = scores[i];
        const bool isPlayer = score->userId == player->userId;
        Ptr<FriendNode> node =
            isPlayer ? player->GetFriendNode()
                     : Ptr<FriendNode>(cache && score->userId ? cache->GetPlayer(*score->userId) : nullptr);
        if (isPlayer) {
            playerRow = rows;
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object());
        row->GetInChildren<BingoEventLeaderboardEntry>(Inactive::Include)->SetContent(score->points, node, ranks[i]);
        ++rows;
    }
    if (emptyEntryTemplate && scores.size() < MIN_ENTRIES) {
        for (std::size_t i = scores.size(); i < MIN_ENTRIES; ++i) {
            MenuUtils::CreateFromTemplate(emptyEntryTemplate, grid->Object());
        }
    }
    grid->Reposition();
    if (scrollView) {
        scrollView->ResetPosition();
    }
    gridScroller->ScrollToEntry(playerRow, GridScroller::Anchor::CENTER);
}

void BingoEventLeaderboard::MovePlayerEntry(int fromPoints) {
    std::vector<BingoEventLeaderboardEntry*> rows = grid->Object()->GetAllInChildren<BingoEventLeaderboardEntry>();
    std::ranges::stable_sort(rows, [](const auto* a, const auto* b) { return a->Points() > b->Points(); });
    std::vector<Vec3> slots;
    for (const BingoEventLeaderboardEntry* row : rows) {
        slots.push_back(row->Object()->LocalPosition());
    }
    const std::string& me = MainController::GetLocalPlayer()->userId;
    const auto found = std::ranges::find_if(
        rows, [&](const BingoEventLeaderboardEntry* row) { return row->Friend() && row->Friend()->userId == me; });
    if (found == rows.end()) {
        return;
    }
    std::size_t slot = found - rows.begin();
    while (slot + 1 < rows.size() && rows[slot + 1]->Points() >= fromPoints) {
        SceneObject* overtaken = rows[slot + 1]->Object();
        Tweens::LocalPosition(overtaken, slots[slot], overtaken->LocalPosition(), ENTRY_MOVE_DURATION)
            .With(Ease::InQuad);
        ++slot;
    }
    SceneObject* mine = (*found)->Object();
    Tweens::LocalPosition(mine, slots[slot], mine->LocalPosition(), ENTRY_MOVE_DURATION).With(Ease::InQuad);
}

void BingoEventLeaderboardEntry::DeclareFields(Fields& fields) {
    fields.Add("portrait", portrait);
    fields.Add("highlight", highlight);
    fields.Add("rankLabel", rankLabel);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("nameLabel", nameLabel);
}

void BingoEventLeaderboardEntry::SetContent(int newPoints, FriendNode* node, int newRank) {
    friendNode = node;
    if (portrait) {
        portrait->SetFriendNode(node);
    }
    const bool isPlayer = node && node->userId == MainController::GetLocalPlayer()->userId;
    MenuUtils::SetActive(highlight, node && isPlayer);
    MenuUtils::SetActive(nameLabel ? nameLabel->Object() : nullptr, node != nullptr);
    if (node && nameLabel) {
        nameLabel->SetPlainText(FriendNodeExtensions::GetFullName(*node));
    }
    rank = newRank;
    points = newPoints;
    MenuUtils::SetText(rankLabel, std::to_string(rank));
    MenuUtils::SetText(pointsLabel, std::to_string(points));
}

void BingoEventLeaderboardRewardEntry::DeclareFields(Fields& fields) {
    fields.Add("rewardTemplate", rewardTemplate);
    fields.Add("label", label);
    fields.Add("grid", grid);
}

void BingoEventLeaderboardRewardEntry::SetRewards(const std::vector<Ptr<LootReward>>& rewards, int prizeNumber) {
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : rewards) {
        MenuUtils::CreateFromTemplate(rewardTemplate, grid->Object())
            ->GetInChildren<RewardListToolTipRewardEntry>(Inactive::Include)
            ->SetReward(reward);
    }
    grid->Reposition();
    MenuUtils::SetText(label, Utils::LocalizationUtils::Get("BingoPrizeName" + std::to_string(prizeNumber)));
}

BingoEventLeaderboardMenu* BingoEventLeaderboardMenu::Create(std::optional<int> startPoints) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventLeaderboardMenu>(TEMPLATE);
    menu->Show(startPoints);
    return menu;
}

void BingoEventLeaderboardMenu::DeclareFields(Fields& fields) {
    fields.Add("activePanel", activePanel);
    fields.Add("lockedPanel", lockedPanel);
    fields.Add("matchingUpPanel", matchingUpPanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("titleLabel", titleLabel);
    fields.Add("lockedLabel", lockedLabel);
}

void BingoEventLeaderboardMenu::OnCreated() {
    HideAll();
}

void BingoEventLeaderboardMenu::HideAll() {
    for (SceneObject* panel : {activePanel.Get(), lockedPanel.Get(), matchingUpPanel.Get(), loadingPanel.Get()}) {
        MenuUtils::SetActive(panel, false);
    }
}

void BingoEventLeaderboardMenu::Show(std::optional<int> points) {
    startPoints = points;
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    BingoMenuUtils::SetEventText(titleLabel, item, "BingoEventLeaderboardMenuTitle");
    if (!item) {
        matchingUpPanel->SetActive(true);
        return;
    }
    if (!item->IsEligibleForLeaderboard()) {
        lockedPanel->SetActive(true);
        Utils::LocalizationUtils::SetTempReplacementText(
            "points", item->bingoEventItemDescription()->leaderboardPointsThreshold - item->GetCumulativePoints());
        MenuUtils::SetText(lockedLabel, Utils::LocalizationUtils::Get("BingoEventLeaderboardMenuLocked"));
        return;
    }
    BingoEventLeaderboardCache* cache = BingoEventManager::Instance()->leaderboardCache;
    if (cache->CanRefresh()) {
        loadingPanel->SetActive(true);
        cache->RefreshedEvent.Subscribe(this, &BingoEventLeaderboardMenu::OnCacheRefreshed);
        cache->Refresh();
        return;
    }
    OnCacheRefreshed();
}

void BingoEventLeaderboardMenu::OnCacheRefreshed() {
    if (BingoEventManager* manager = BingoEventManager::Instance(); manager && manager->leaderboardCache) {
        manager->leaderboardCache->RefreshedEvent.UnsubscribeAll(this);
    }
    LoadPlayersInfo();
}

void BingoEventLeaderboardMenu::LoadPlayersInfo() {
    const BingoEventLeaderboardCache* cache = BingoEventManager::Instance()->leaderboardCache;
    if (!cache->HasScores()) {
        loadingPanel->SetActive(false);
        matchingUpPanel->SetActive(true);
        return;
    }
    const UserManager::Ids ids = OtherPlayers(cache->Response()->scores);
    const PlayerInfoCache* info = InfoCache();
    UserManager* users = UserManager::Instance();
    if (!users || !info || !info->HasInvalidatedUserIds(ids, NowUtc())) {
        ShowActivePanel();
        return;
    }
    loadingPanel->SetActive(true);
    getPlayersInfoRequest = users->GetPlayersInfo(
        ids,
        [self = Ref<BingoEventLeaderboardMenu>(this)](const UserManager::Players& /*players*/) {
            if (self) {
                self->ShowActivePanel();
            }
        },
        true);
    if (!getPlayersInfoRequest) {
        ShowActivePanel();
    }
}

void BingoEventLeaderboardMenu::ShowActivePanel() {
    getPlayersInfoRequest = nullptr;
    loadingPanel->SetActive(false);
    activePanel->SetActive(true);
    BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    const std::string& me = MainController::GetLocalPlayer()->userId;
    LeaderboardScores rows;
    for (const LeaderboardScoreNode* score : manager->leaderboardCache->Response()->scores) {
        if (score && score->userId == me && item) {
            // The player always sees his live total, whatever the cached answer says.
            auto live = Make<LeaderboardScoreNode>();
            live->userId = me;
            live->points = item->GetCumulativePoints();
            rows.push_back(live);
        } else if (score) {
            rows.emplace_back(const_cast<LeaderboardScoreNode*>(score));
        }
    }
    BingoEventLeaderboard* board = activePanel->GetInChildren<BingoEventLeaderboard>(Inactive::Include);
    board->SetLeaderboard(manager->activeBingoEventItemDescription(), rows);
    if (startPoints) {
        board->MovePlayerEntry(*std::exchange(startPoints, std::nullopt));
    }
}

void BingoEventLeaderboardMenu::OnDisabled() {
    if (getPlayersInfoRequest) {
        getPlayersInfoRequest->Cancel();
        getPlayersInfoRequest = nullptr;
    }
    if (BingoEventManager* manager = BingoEventManager::Instance(); manager && manager->leaderboardCache) {
        manager->leaderboardCache->RefreshedEvent.UnsubscribeAll(this);
    }
    HideAll();
    DestroyOwnMenu(*this);
}

void BingoEventLeaderboardSnapshotMenu::TryCreate() {
    BingoEventPendingPrizeManager* prizes = BingoEventPendingPrizeManager::Instance();
    Ptr<BingoEventPendingPrizeItem> prize;
    Ptr<BingoGroupResponseNode> snapshot;
    if (!prizes || !prizes->GetAndRemoveNextSnapshot(prize, snapshot)) {
        return;
    }
    UIController::Instance()->CreateMenu<BingoEventLeaderboardSnapshotMenu>(TEMPLATE)->Show(prize, snapshot);
}

void BingoEventLeaderboardSnapshotMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
}

void BingoEventLeaderboardSnapshotMenu::Show(Ptr<BingoEventPendingPrizeItem> prize,
                                             Ptr<BingoGroupResponseNode> snapshot) {
    pendingPrizeItem = std::move(prize);
    snapshotNode = std::move(snapshot);
    BingoEventItemDescription* event = pendingPrizeItem->bingoEventItemDescription();
    if (BingoEventLeaderboard* board = Object()->GetInChildren<BingoEventLeaderboard>(Inactive::Include)) {
        board->SetLeaderboard(event, LeaderboardScores(snapshotNode->scores.begin(), snapshotNode->scores.end()));
    }
    if (event) {
        Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
    }
    MenuUtils::SetText(titleLabel, Utils::LocalizationUtils::Get("BingoEventLeaderboardSnapshotMenuTitle"));
}

void BingoEventLeaderboardSnapshotMenu::OnDisabled() {
    DestroyOwnMenu(*this);
    if (pendingPrizeItem && MainController::IsPlaying()) {
        BingoEventLeaderboardPrizeMenu::Create(std::exchange(pendingPrizeItem, nullptr), snapshotNode);
    }
}

BingoEventLeaderboardPrizeMenu* BingoEventLeaderboardPrizeMenu::Create(Ptr<BingoEventPendingPrizeItem> prize,
                                                                       Ptr<BingoGroupResponseNode> snapshot) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventLeaderboardPrizeMenu>(TEMPLATE);
    menu->Show(std::move(prize), std::move(snapshot));
    return menu;
}
