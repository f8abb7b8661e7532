/*
 * Draws the ranked group list of a chef challenge, the panels around it and the menus that follow
 * its end. A list gets its scores through SetLeaderboard, which copies and sorts them and builds a
 * row for each. During a challenge the item's HeatPointsUpdatedEvent then re-ranks those rows in
 * place, without a new answer from the cache. After it, TryCreate takes a waiting prize with its
 * snapshot, shows the snapshot as a fixed list and keeps both for the prize menu.
 */
#include "game/events/chefchallenge/menus/ChefChallengeLeaderboardPanels.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/avatars/PuppetUtils.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeLeaderboardCache.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

// Given to the player's row when the list is built and again when that row is swapped for another
// template, because a new row starts with its template's own depth.
constexpr int kPlayerRowDepth = 20;

ChefChallengeManager* Manager() {
    return ChefChallengeManager::Instance();
}

ChefChallengeItem* ChallengeItem() {
    const ChefChallengeManager* manager = Manager();
    return manager ? manager->chefChallengeItem() : nullptr;
}

// The cast is unchecked: the manager's leaderboardCache has to be a ChefChallengeLeaderboardCache.
// Null without a manager.
ChefChallengeLeaderboardCache* Cache() {
    ChefChallengeManager* manager = Manager();
    return manager ? static_cast<ChefChallengeLeaderboardCache*>(manager->leaderboardCache) : nullptr;
}

// Returns a reference, so the case without a player needs a static string that outlives the call.
const std::string& LocalUserId() {
    static const std::string none;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->userId : none;
}

// A null score, or one without a user id, counts as somebody else's.
bool IsLocal(const LeaderboardScoreNode* score) {
    return score && score->userId && *score->userId == LocalUserId();
}

ChefChallengeItemDescription* Challenge() {
    const ChefChallengeItem* item = ChallengeItem();
    return item ? item->chefChallengeItemDescription() : nullptr;
}

}  // namespace

// The list.

void ChefChallengeLeaderboard::DeclareFields(Fields& fields) {
    fields.Add("entryTemplates", entryTemplates);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("entryGrid", entryGrid);
    fields.Add("scrollView", scrollView);
    fields.Add("scrollDefaultAnchor", scrollDefaultAnchor);
}

// The scroller is added at run time and wired to the declared fields. RefreshScores dereferences
// it, so no scores may be set before this has run.
void ChefChallengeLeaderboard::OnCreated() {
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(scrollView);
    gridScroller->SetGrid(entryGrid);
}

void ChefChallengeLeaderboard::OnEnabled() {
    if (ChefChallengeItem* item = ChallengeItem()) {
        item->HeatPointsUpdatedEvent.Subscribe(this, &ChefChallengeLeaderboard::OnHeatPointsUpdated);
    }
}

// The rows go with the disabling, so a list that is enabled again stays empty until SetLeaderboard
// is called. The active panel does that on each later enabling.
void ChefChallengeLeaderboard::OnDisabled() {
    if (entryGrid) {
        MenuUtils::Clear(entryGrid->Object());
    }
    playerEntry = nullptr;
    StopListening();
}

void ChefChallengeLeaderboard::StopListening() {
    if (Manager()) {
        if (ChefChallengeItem* item = ChallengeItem()) {
            item->HeatPointsUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

// Counts the grid's children, whichever template they came from, so placeholders in the grid are
// included.
int ChefChallengeLeaderboard::RowCount() const {
    return entryGrid ? static_cast<int>(entryGrid->Object()->Children().size()) : 0;
}

const Template& ChefChallengeLeaderboard::TemplateForRank(int rank) const {
    // Gives the reference something lasting to point at when no templates are declared.
    static const Template none;
    if (entryTemplates.empty()) {
        return none;
    }
    // The last template serves all lower ranks. With four templates, ranks 1 to 3 take indices 0
    // to 2, and rank 4 and everything after it take index 3.
    const int index = std::clamp(rank - 1, 0, static_cast<int>(entryTemplates.size()) - 1);
    return entryTemplates[index];
}

// A null answer still goes through RefreshScores with no scores, which clears the rows of an
// earlier answer. The flag is stored first because RefreshScores reads it.
void ChefChallengeLeaderboard::SetLeaderboard(const ChallengeGroupResponseNode* answer, bool updatedByLocalScore) {
    shouldBeUpdatedByLocalScore = updatedByLocalScore;
    LeaderboardScores scores;
    if (answer) {
        for (const LeaderboardScoreNode* score : answer->scores) {
            if (score) {
                // A copy, so that the live points never change the cached answer.
                auto row = Make<LeaderboardScoreNode>();
                row->userId = score->userId;
                row->points = score->points;
                scores.push_back(row);
            }
        }
    }
    RefreshScores(std::move(scores));
}

// Appends a filled row to the grid. The result is null when the template gives no object or the
// object holds no entry component, so callers have to check it.
ChefChallengeLeaderboardEntry* ChefChallengeLeaderboard::AddRow(int rank, LeaderboardScoreNode* score, FriendNode* node,
                                                                int topPoints) {
    SceneObject* row = MenuUtils::CreateFromTemplate(TemplateForRank(rank), entryGrid->Object());
    auto* entry = row ? row->GetInChildren<ChefChallengeLeaderboardEntry>(Inactive::Include) : nullptr;
    if (entry) {
        entry->SetContent(score, node, rank, topPoints);
    }
    return entry;
}

// Rebuilds the list from nothing. playerEntry is reset along with the rows, since it would
// otherwise refer to a destroyed one, and it stays null when the player is not among the scores.
void ChefChallengeLeaderboard::RefreshScores(LeaderboardScores scores) {
    MenuUtils::Clear(entryGrid->Object());
    playerEntry = nullptr;
    const ChefChallengeItem* item = ChallengeItem();
    if (shouldBeUpdatedByLocalScore && item) {
        // The live heat replaces the player's points before the sort; done later, his row would
        // stand where the older points put it. A player missing from the scores is not added.
        const auto mine = std::ranges::find_if(scores, IsLocal);
        if (mine != scores.end()) {
            (*mine)->points = item->GetCumulativeHeatPoints();
        }
    }
    EventLeaderboardRanks::SortByPoints(scores);
    // ranks[i] belongs to scores[i], so the ranks are taken after the sort and the order must not
    // change from here on.
    const std::vector<int> ranks = EventLeaderboardRanks::DenseRanks(scores);
    const int topPoints = scores.empty() ? 0 : scores.front()->points;
    int playerRow = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        LeaderboardScoreNode* score = scores[i];
        // Only the first row made for the local user becomes the player's row, even if the answer
        // lists him twice.
        const bool isPlayer = IsLocal(score) && !playerEntry;
        const Ptr<FriendNode> node = EventLeaderboardRows::FriendOf(*score);
        ChefChallengeLeaderboardEntry* entry = AddRow(ranks[i], score, node, topPoints);
        if (isPlayer && entry) {
            playerEntry = entry;
            Utils::WidgetUtilsInc::AdjustWidgetDepth(entry->Object(), kPlayerRowDepth);
            playerRow = static_cast<int>(i);
        }
    }
    // playerRow is still 0, the first row, when the player is not in the list.
    EventLeaderboardRows::Finish(*entryGrid, scrollView.Get(), *gridScroller, emptyEntryTemplate,
                                 static_cast<int>(scores.size()), MIN_ENTRIES, playerRow);
}

// Moves the player through the existing rows as his heat changes. It does nothing while the list
// is hidden, for final standings, or when the player has no row.
void ChefChallengeLeaderboard::OnHeatPointsUpdated() {
    const ChefChallengeItem* item = ChallengeItem();
    if (!Object()->IsActiveInScene() || !shouldBeUpdatedByLocalScore || !playerEntry || !item) {
        return;
    }
    const int points = item->GetCumulativeHeatPoints();
    playerEntry->SetPoints(points);
    std::vector<ChefChallengeLeaderboardEntry*> rows =
        entryGrid->Object()->GetAllInChildren<ChefChallengeLeaderboardEntry>();
    // Stable, so rows with equal points keep the order in which they were collected and a tie does
    // not shuffle them.
    std::ranges::stable_sort(rows, [](const auto* a, const auto* b) { return a->Points() > b->Points(); });
    const int topPoints = rows.empty() ? 0 : rows.front()->Points();
    // The top score changes with the player's heat only while he leads, so only then do the other
    // bars need redrawing. If he reaches 120 and the next row has 100, that row's bar goes to
    // 100/120, about 0.83.
    const bool playerOnTop = !rows.empty() && rows.front() == playerEntry.Get();
    playerEntry->ShowBar(topPoints, true);
    // Tied rows share a rank and the next lower score takes the following number: 50, 50 and 30
    // points give ranks 1, 1 and 2.
    int rank = 1;
    // Target height of the row in hand. The first row rests at 0 and each next one a cell lower:
    // with cells of 80 that is 0, -80, -160.
    float y = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i]->Points() < rows[i - 1]->Points()) {
            ++rank;
        }
        ChefChallengeLeaderboardEntry* row = rows[i];
        if (playerOnTop && row != playerEntry.Get()) {
            row->ShowBar(points, true);
        }
        if (row->Rank() != rank) {
            // A row's look comes from its template, so it has to be made anew when the new rank
            // uses another one. With four templates, going from rank 5 to 4 only changes the
            // number, while going from 3 to 2 replaces the row.
            if (TemplateForRank(rank).Path() != TemplateForRank(row->Rank()).Path()) {
                const bool wasPlayer = row == playerEntry.Get();
                ChefChallengeLeaderboardEntry* replacement = AddRow(rank, row->Score(), row->Friend(), topPoints);
                if (replacement) {
                    // The new row starts where the old one stood, so the tween below slides it
                    // from there.
                    replacement->Object()->SetLocalPosition(row->Object()->LocalPosition());
                    if (wasPlayer) {
                        // AddRow filled the row from the score node, whose points date from the
                        // last RefreshScores, so the live points are set over them and the bar is
                        // drawn again.
                        replacement->SetPoints(points);
                        replacement->ShowBar(topPoints, false);
                        Utils::WidgetUtilsInc::AdjustWidgetDepth(replacement->Object(), kPlayerRowDepth);
                        playerEntry = replacement;
                    }
                    DestroyNow(row->Object());
                    row = replacement;
                }
            } else {
                row->SetRank(rank);
            }
        }
        const Vec3 at = row->Object()->LocalPosition();
        // Rows already in place get no tween. The comparison uses the current position, so a row
        // still on its way is sent on from where it is.
        if (std::abs(at.y - y) > 0.01f) {
            Tweens::LocalPosition(row->Object(), Vec3{at.x, y, at.z}, ENTRY_MOVE_DURATION).With(Ease::InQuad);
        }
        y -= entryGrid->CellHeight();
    }
}

// A row.

void ChefChallengeLeaderboardEntry::DeclareFields(Fields& fields) {
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("toolTipContainer", toolTipContainer);
    fields.Add("playerBackground", playerBackground);
    fields.Add("rankLabel", rankLabel);
    fields.Add("pointLabel", pointLabel);
    fields.Add("nameLabel", nameLabel);
    fields.Add("loadingBar", loadingBar);
}

// Fills a freshly made row. The points are stored before ShowBar, which reads them, and the bar is
// set without easing. A null friend node hides the name label.
void ChefChallengeLeaderboardEntry::SetContent(LeaderboardScoreNode* score, FriendNode* node, int newRank,
                                               int topPoints) {
    scoreNode = score;
    friendNode = node;
    points = score ? score->points : 0;
    MenuUtils::SetActive(playerBackground, IsLocal(score));
    if (playerPortrait) {
        playerPortrait->SetFriendNode(node);
    }
    MenuUtils::SetActive(nameLabel ? nameLabel->Object() : nullptr, node != nullptr);
    if (node && nameLabel) {
        nameLabel->SetPlainText(FriendNodeExtensions::GetFullName(*node));
    }
    SetRank(newRank);
    ShowBar(topPoints, false);
    const ChefChallengeItemDescription* challenge = Challenge();
    // The tooltip shows the loot for this rank. A rank without a prize, or a missing challenge,
    // leaves the tooltip container as it was.
    const ChefChallengePrizeLootDescription* prize = challenge ? challenge->GetPrizeLootDescription(newRank) : nullptr;
    if (toolTipContainer && prize) {
        RewardListToolTipHook::SetRewards(toolTipContainer, prize->CreateLootRewards(), REWARDS_TOOLTIP);
    }
}

void ChefChallengeLeaderboardEntry::SetRank(int newRank) {
    rank = newRank;
    MenuUtils::SetText(rankLabel, std::to_string(rank));
}

// Draws the stored points, so SetPoints has to come first. The bar is relative to the leader: 30
// points under a top of 120 fill 0.25, and a top of 0 gives an empty bar instead of a division by
// zero.
void ChefChallengeLeaderboardEntry::ShowBar(int topPoints, bool ease) {
    MenuUtils::SetText(pointLabel, std::to_string(points));
    if (loadingBar) {
        loadingBar->SetProgress(topPoints > 0 ? static_cast<float>(points) / topPoints : 0.0f, ease);
    }
}

// The panels.

void ChefChallengeLeaderboardPanel::DeclareFields(Fields& fields) {
    panels.DeclareFields(fields);
}

// A missing item or cache is treated like a player who has not qualified: the locked panel is
// shown and the cache is not opened.
void ChefChallengeLeaderboardPanel::OnEnabled() {
    const ChefChallengeItem* item = ChallengeItem();
    ChefChallengeLeaderboardCache* cache = Cache();
    if (!item || !cache || !item->IsEligibleForLeaderboard()) {
        panels.ShowLocked();
        return;
    }
    // The active panel draws the list itself whenever it is shown.
    panels.Open(*this, *cache, nullptr);
}

void ChefChallengeLeaderboardPanel::OnDisabled() {
    panels.Close(*this, Cache());
}

// The first drawing happens here; OnEnabled skips its own until this has run, so the first showing
// does not build the list twice.
void ChefChallengeLeaderboardActivePanel::OnStarted() {
    isStarted = true;
    Show();
}

void ChefChallengeLeaderboardActivePanel::OnEnabled() {
    if (isStarted) {
        Show();
    }
}

// Without a cache the list is given a null answer and so shows no scores. The true flag makes the
// player's row follow his heat.
void ChefChallengeLeaderboardActivePanel::Show() {
    const ChefChallengeLeaderboardCache* cache = Cache();
    if (auto* list = Object()->GetInChildren<ChefChallengeLeaderboard>(Inactive::Include)) {
        list->SetLeaderboard(cache ? cache->ChallengeResponse() : nullptr, true);
    }
}

void ChefChallengeLeaderboardLockedPanel::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Add("hostTemplate", hostTemplate);
    fields.Add("hostessTemplate", hostessTemplate);
    fields.Add("avatarContainer", avatarContainer);
}

void ChefChallengeLeaderboardLockedPanel::OnEnabled() {
    const int n = Utils::RandomUtils::RangeInt(0, 10);
    // Values up to 3 take the first text, 4 to 7 the second and higher ones the third. The choice
    // is kept in textId so that heat updates redraw the same sentence rather than pick another.
    textId = n <= 3   ? "ChefChallengeLeaderboardLockedDescription1"
             : n <= 7 ? "ChefChallengeLeaderboardLockedDescription2"
                      : "ChefChallengeLeaderboardLockedDescription3";
    const bool host = Utils::RandomUtils::RandomBool();
    if (avatarContainer) {
        PuppetUtils::CreateAvatar(host ? hostTemplate : hostessTemplate, avatarContainer,
                                  host ? HOST_ACTOR_ID : HOSTESS_ACTOR_ID);
        MenuUtils::SetUILayer(avatarContainer);
    }
    DrawText();
    if (ChefChallengeItem* item = ChallengeItem()) {
        item->HeatPointsUpdatedEvent.Subscribe(this, &ChefChallengeLeaderboardLockedPanel::DrawText);
    }
}

void ChefChallengeLeaderboardLockedPanel::DrawText() {
    const ChefChallengeItem* item = ChallengeItem();
    const ChefChallengeItemDescription* challenge = Challenge();
    if (!item || !challenge || !textLabel) {
        return;
    }
    // With a threshold of 500 and 380 points gathered the text asks for 120 more. The replacement
    // is temporary, so it is set right before the text that uses it.
    Utils::LocalizationUtils::SetTempReplacementText(
        "points", challenge->leaderboardPointsThreshold - item->GetCumulativeHeatPoints());
    textLabel->SetText(Utils::LocalizationUtils::Get(textId));
}

void ChefChallengeLeaderboardLockedPanel::OnDisabled() {
    if (Manager()) {
        if (ChefChallengeItem* item = ChallengeItem()) {
            item->HeatPointsUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

// The end of a challenge.

ChefChallengeEndLeaderboardMenu* ChefChallengeEndLeaderboardMenu::TryCreate() {
    ChefChallengePendingPrizeManager* prizes = ChefChallengePendingPrizeManager::Instance();
    Ptr<ChefChallengePendingPrizeItem> prize;
    Ptr<ChallengeGroupResponseNode> snapshot;
    // This removes the prize from the manager's queue. From here on the menu's two fields carry it
    // and its snapshot to the prize menu.
    if (!prizes || !prizes->GetAndRemoveNextSnapshot(prize, snapshot)) {
        return nullptr;
    }
    auto* menu = UIController::Instance()->CreateMenu<ChefChallengeEndLeaderboardMenu>(TEMPLATE);
    menu->pendingPrizeItem = prize;
    menu->snapshotNode = snapshot;
    if (auto* list = menu->Object()->GetInChildren<ChefChallengeLeaderboard>(Inactive::Include)) {
        // False keeps the snapshot's own points: the player's current heat must not change final
        // standings.
        list->SetLeaderboard(snapshot, false);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyChefChallengeEndLeaderboardDisplayed(snapshot);
    }
    return menu;
}

// Hands the prize and the standings taken by TryCreate on to the prize menu; null when this menu
// holds no prize.
ChefChallengeLeaderboardPrizeMenu* ChefChallengeEndLeaderboardMenu::CreateChefChallengeLeaderboardPrizeMenu() {
    return pendingPrizeItem ? ChefChallengeLeaderboardPrizeMenu::Create(pendingPrizeItem, snapshotNode) : nullptr;
}

ChefChallengeLeaderboardPrizeMenu* ChefChallengeLeaderboardPrizeMenu::Create(Ptr<ChefChallengePendingPrizeItem> prize,
                                                                             Ptr<ChallengeGroupResponseNode> snapshot) {
    auto* menu = UIController::Instance()->CreateMenu<ChefChallengeLeaderboardPrizeMenu>(TEMPLATE);
    menu->Show(std::move(prize), std::move(snapshot));
    return menu;
}
