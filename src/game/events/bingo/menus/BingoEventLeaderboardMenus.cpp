/*
 * Builds the bingo leaderboard and the menus around it. The live menu picks a locked, matching-up
 * or active panel, and for the active one turns the cached answer into rows with the player's own
 * total put in. The snapshot menu shows the stored result of a pending prize and, once closed,
 * passes that prize on to the prize menu. Both fill the same board, which sorts the scores, puts
 * prize headers above the ranks that win something and can slide the player's row up from an
 * earlier score.
 */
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
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

// Does nothing when the controller or the menu base is already gone, so an OnDisabled can call it
// without checks of its own.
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

// The scroller is added here and not taken from the template. RefreshScores dereferences it, so no
// scores may be set before this has run.
void BingoEventLeaderboard::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(grid);
}

// The rows are dropped with the panel, so a board that is enabled again stays empty until scores
// are set anew.
void BingoEventLeaderboard::OnDisabled() {
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

// The description is kept for its prizes. It may be null: the rows are then listed without any
// prize headers.
void BingoEventLeaderboard::SetLeaderboard(BingoEventItemDescription* description, LeaderboardScores scores) {
    bingoEventItemDescription = description;
    RefreshScores(std::move(scores));
}

// Rebuilds the whole grid from its own copy of the list, so sorting and erasing do not touch the
// caller's. Take ranks 1, 2, 2, 3 with a prize for each rank: the grid holds header, row, header,
// row, row, header, row. If the player is the third score, his row has index 4.
void BingoEventLeaderboard::RefreshScores(LeaderboardScores scores) {
    MenuUtils::Clear(grid->Object());
    // Nulls go first, since the loop below dereferences each score.
    std::erase(scores, nullptr);
    EventLeaderboardRanks::SortByPoints(scores);
    const std::vector<int> ranks = EventLeaderboardRanks::DenseRanks(scores);
    LocalPlayer* player = MainController::GetLocalPlayer();
    int playerRow = 0;
    int rows = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Only the first score of a rank can bring a header, so tied players stand together under
        // one.
        const bool startsRank = i == 0 || ranks[i] != ranks[i - 1];
        if (startsRank && bingoEventItemDescription) {
            const auto& prizes = bingoEventItemDescription->prizeLoots;
            // The search does not stop at a match, so two prizes for one rank give two headers.
            // The prize is numbered by its place in the list, not by its rank: with prizes for
            // ranks 1 and 5, the second header is number 2.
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
        const Ptr<FriendNode> node = EventLeaderboardRows::FriendOf(*score);
        if (score->userId == player->userId) {
            // Counts headers as well as score rows, so it is an index into the grid and not into
            // the scores. It stays 0 when the player is not listed.
            playerRow = rows;
        }
        SceneObject* row = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object());
        row->GetInChildren<BingoEventLeaderboardEntry>(Inactive::Include)->SetContent(score->points, node, ranks[i]);
        ++rows;
    }
    // The count passed is that of the scores alone, without headers, unlike the player's row.
    EventLeaderboardRows::Finish(*grid, scrollView.Get(), *gridScroller, emptyEntryTemplate,
                                 static_cast<int>(scores.size()), MIN_ENTRIES, playerRow);
}

// Slides the player's row up from where it stood at fromPoints, and each overtaken row down by one
// place. Say the rows have 90, 70, 60, 50 and 30 points, the player has the 70 and came from 40.
// The rows with 60 and 50 start one slot higher and move down to their own; the player starts in
// the slot of the 50 and moves up to the second.
void BingoEventLeaderboard::MovePlayerEntry(int fromPoints) {
    std::vector<BingoEventLeaderboardEntry*> rows = grid->Object()->GetAllInChildren<BingoEventLeaderboardEntry>();
    std::ranges::stable_sort(rows, [](const auto* a, const auto* b) { return a->Points() > b->Points(); });
    // The final positions are noted before any tween starts, and after sorting, so that slots[i]
    // belongs to rows[i]. The grid must already be laid out by then.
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
    // Rows that equal the old score count as overtaken too. If no row below reaches it, the loop
    // ends at once and the player's row starts where it already is.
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

// A null node is allowed: the name and the highlight are hidden, while rank and points are still
// shown.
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
    // Kept as a number because MovePlayerEntry sorts and compares the rows by their points.
    points = newPoints;
    MenuUtils::SetText(rankLabel, std::to_string(rank));
    MenuUtils::SetText(pointsLabel, std::to_string(points));
}

void BingoEventLeaderboardRewardEntry::DeclareFields(Fields& fields) {
    fields.Add("rewardTemplate", rewardTemplate);
    fields.Add("label", label);
    fields.Add("grid", grid);
}

// Can be called again, as old rewards are cleared first. The prize number selects the title by its
// key: 2 gives "BingoPrizeName2", so each number in use needs a text of its own.
void BingoEventLeaderboardRewardEntry::SetRewards(const std::vector<Ptr<LootReward>>& rewards, int prizeNumber) {
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : rewards) {
        MenuUtils::CreateFromTemplate(rewardTemplate, grid->Object())
            ->GetInChildren<RewardListToolTipRewardEntry>(Inactive::Include)
            ->SetReward(reward);
    }
    // Laid out once, after the last reward has been added.
    grid->Reposition();
    MenuUtils::SetText(label, Utils::LocalizationUtils::Get("BingoPrizeName" + std::to_string(prizeNumber)));
}

// With startPoints given, the player's row is animated from that score once the scores are shown;
// without it, the board simply appears.
BingoEventLeaderboardMenu* BingoEventLeaderboardMenu::Create(std::optional<int> startPoints) {
    auto* menu = UIController::Instance()->CreateMenu<BingoEventLeaderboardMenu>(TEMPLATE);
    menu->Show(startPoints);
    return menu;
}

void BingoEventLeaderboardMenu::DeclareFields(Fields& fields) {
    panels.DeclareFields(fields);
    fields.Add("titleLabel", titleLabel);
    fields.Add("lockedLabel", lockedLabel);
}

void BingoEventLeaderboardMenu::OnCreated() {
    panels.HideAll();
}

// Without an active event the matching-up panel is shown, and below the points threshold the
// locked one. Only an eligible player gets as far as opening the leaderboard cache.
void BingoEventLeaderboardMenu::Show(std::optional<int> points) {
    startPoints = points;
    const BingoEventItem* item = BingoMenuUtils::ActiveItem();
    BingoMenuUtils::SetEventText(titleLabel, item, "BingoEventLeaderboardMenuTitle");
    if (!item) {
        panels.ShowMatchingUp();
        return;
    }
    if (!item->IsEligibleForLeaderboard()) {
        panels.ShowLocked();
        // The text names the points still to go: with a threshold of 100 and 30 collected, it is
        // 70.
        Utils::LocalizationUtils::SetTempReplacementText(
            "points", item->bingoEventItemDescription()->leaderboardPointsThreshold - item->GetCumulativePoints());
        MenuUtils::SetText(lockedLabel, Utils::LocalizationUtils::Get("BingoEventLeaderboardMenuLocked"));
        return;
    }
    // ShowActivePanel dereferences the cache's response, so it is handed over as a callback and
    // not called here, where there may be no answer yet.
    panels.Open(*this, *BingoEventManager::Instance()->leaderboardCache, [this] { ShowActivePanel(); });
}

void BingoEventLeaderboardMenu::ShowActivePanel() {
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
    BingoEventLeaderboard* board = panels.ActivePanel()->GetInChildren<BingoEventLeaderboard>(Inactive::Include);
    board->SetLeaderboard(manager->activeBingoEventItemDescription(), rows);
    // Runs after SetLeaderboard, since the animation needs the finished rows. Taking the value out
    // makes it play once: a later call of this method only refreshes the scores.
    if (startPoints) {
        board->MovePlayerEntry(*std::exchange(startPoints, std::nullopt));
    }
}

void BingoEventLeaderboardMenu::OnDisabled() {
    // The manager may be gone by the time the menu is disabled, so Close is given a null cache in
    // that case.
    const BingoEventManager* manager = BingoEventManager::Instance();
    panels.Close(*this, manager ? manager->leaderboardCache.Get() : nullptr);
    DestroyOwnMenu(*this);
}

void BingoEventLeaderboardSnapshotMenu::TryCreate() {
    BingoEventPendingPrizeManager* prizes = BingoEventPendingPrizeManager::Instance();
    Ptr<BingoEventPendingPrizeItem> prize;
    Ptr<BingoGroupResponseNode> snapshot;
    // The snapshot is removed as it is fetched, so each one is shown at most once. With none
    // waiting, no menu is created.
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
        // The board gets a list of its own to sort, so the snapshot keeps its order for the prize
        // menu that receives it later.
        board->SetLeaderboard(event, LeaderboardScores(snapshotNode->scores.begin(), snapshotNode->scores.end()));
    }
    if (event) {
        // The event's name is looked up before the replacement is stored, as arguments are
        // evaluated first. The title's Get is then the one that uses it.
        Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
    }
    MenuUtils::SetText(titleLabel, Utils::LocalizationUtils::Get("BingoEventLeaderboardSnapshotMenuTitle"));
}

void BingoEventLeaderboardSnapshotMenu::OnDisabled() {
    DestroyOwnMenu(*this);
    // The prize menu follows only while the game is playing, not when the menu is disabled during
    // shutdown. Emptying pendingPrizeItem keeps a second OnDisabled from opening it again.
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
