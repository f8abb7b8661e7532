/*
 * Fills the widgets of a running bingo event from its BingoEventItem and animates the order cards.
 * OnStarted subscribes to the item, the player, the manager and the leaderboard cache, and
 * OnDisabled takes those subscriptions back; in between, the handlers redraw the parts they
 * concern and OnFrame drives the two countdowns. bingoOrderEntries keeps one slot per board cell,
 * row by row, and both handlers and coroutines find their cards through it. The coroutines run
 * across frames, so they hold cards by Ref and test for null. A completed board passes through
 * BoardCompletedAnimation, which ends by drawing the item's current board and revealing it.
 */
#include "game/events/bingo/menus/BingoEventActivePanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/events/EventLeaderboardPanels.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/BingoScripts.h"
#include "game/events/bingo/LootBingoPointsReward.h"
#include "game/events/bingo/menus/BingoEventBoostMenus.h"
#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/events/bingo/menus/BingoEventRewardMenus.h"
#include "game/events/bingo/menus/BingoMenuUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipHook.h"
#include "game/ui/widgets/LoadingBar.h"

namespace {

// With no script manager this counts as no script running, so the caller then takes charge of the
// input itself.
bool IsScriptRunning() {
    const ScriptManager* scripts = ScriptManager::Instance();
    return scripts && scripts->ActiveScriptGroupItem();
}

/// Takes the first reward of exactly that class out of the list.
Ptr<LootReward> TakeFirst(LootRewards& rewards, const std::type_info& kind) {
    for (auto reward = rewards.begin(); reward != rewards.end(); ++reward) {
        // The reference matters: typeid on it yields the class of the object held, not of the
        // pointer, so a subclass of the wanted kind does not match.
        const LootReward& held = **reward;
        if (typeid(held) == kind) {
            // Copied out before the erase, which destroys the list's own element. Returning at
            // once also means the invalidated iterator is not used again.
            Ptr<LootReward> taken = *reward;
            rewards.erase(reward);
            return taken;
        }
    }
    return nullptr;
}

}  // namespace

// Hands out a reference that callers assign through. It is static, so the flag outlives a single
// panel: one set by a panel that closed too early is found by the next panel's OnStarted.
bool& BingoEventActivePanel::PlayBoardAppearAnimation() {
    return PerRun<bool>();
}

// Ties members and click handlers to text keys. The compiler does not check the strings, so a key
// and whatever refers to it have to be changed together.
void BingoEventActivePanel::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("timeLabel", timeLabel);
    fields.Add("rankLabel", rankLabel);
    fields.Add("rankReasonLabel", rankReasonLabel);
    fields.Add("eventIconContainer", eventIconContainer);
    fields.Add("pointsLabel", pointsLabel);
    fields.Add("progressBar", progressBar);
    fields.Add("milestoneLabel", milestoneLabel);
    fields.Add("boardGrid", boardGrid);
    fields.Add("orderEntryTemplate", orderEntryTemplate);
    fields.Add("boostEntryTemplate", boostEntryTemplate);
    fields.Add("activeBoostPanel", activeBoostPanel);
    fields.Add("activeBoostDescriptionLabel", activeBoostDescriptionLabel);
    fields.Add("activeBoostTimeLabel", activeBoostTimeLabel);
    fields.Add("activeBoostCardContainer", activeBoostCardContainer);
    fields.Add("inactiveBoostPanel", inactiveBoostPanel);
    fields.Add("inactiveBoostGrid", inactiveBoostGrid);
    fields.Add("tripleBingoButton", tripleBingoButton);
    fields.Add("itemRewardsContainer", itemRewardsContainer);
    fields.Add("rewardsContainer", rewardsContainer);
    fields.Add("speedyBingoActiveEntry", speedyBingoActiveEntry);
    fields.Add("speedyBingoInfoButton", speedyBingoInfoButton);
    fields.Add("speedyBingoInactiveEntry", speedyBingoInactiveEntry);
    fields.Add("leaderboardButton", leaderboardButton);
    fields.Add("boardCompletedOrderAnimationDelay", boardCompletedOrderAnimationDelay);
    fields.Add("speedyBingoMenuDelay", speedyBingoMenuDelay);
    fields.Operation("OnInfoClick", &BingoEventActivePanel::OnInfoClick);
    fields.Operation("OnTripleBingoInfoClick", &BingoEventActivePanel::OnTripleBingoInfoClick);
    fields.Operation("OnMilestoneRewardsClick", &BingoEventActivePanel::OnMilestoneRewardsClick);
    fields.Operation("OnLeaderboardClick", &BingoEventActivePanel::OnLeaderboardClick);
}

BingoEventItem* BingoEventActivePanel::bingoEventItem() const {
    return BingoMenuUtils::ActiveItem();
}

// Without an active item nothing is subscribed or drawn. Otherwise RefreshBoard has to come before
// the appear animation and RefreshBoosts, since both walk the cards it creates.
void BingoEventActivePanel::OnStarted() {
    BingoEventItem* item = bingoEventItem();
    if (!item) {
        return;
    }
    BingoMenuUtils::SetEventText(titleLabel, item, "BingoEventBoardTitle");
    tripleBingoButton->SetEntry(item, this);
    item->OrderCompletedEvent.Subscribe(this, &BingoEventActivePanel::OnOrderCompleted);
    item->PointsUpdatedEvent.Subscribe(this, &BingoEventActivePanel::OnPointsUpdated);
    item->OrderReplacedEvent.Subscribe(this, &BingoEventActivePanel::OnOrderReplaced);
    MainController::GetLocalPlayer()->LootRewardAppliedEvent.Subscribe(this,
                                                                       &BingoEventActivePanel::OnLootRewardApplied);
    BingoEventManager* manager = BingoEventManager::Instance();
    manager->getLeaderboardEvent.Subscribe(this, &BingoEventActivePanel::OnGetLeaderboard);
    MenuUtils::Clear(eventIconContainer);
    item->CreateIcon(eventIconContainer);
    RefreshBoard(item->board);
    // Still set when a board's reveal was begun but not yet seen, in which case the cards just
    // created are hidden again and revealed in steps.
    if (PlayBoardAppearAnimation()) {
        StartBoardAppearAnimation();
    }
    RefreshBoosts();
    RefreshExpireTime();
    if (manager->leaderboardCache) {
        // Subscribed before Refresh is called, so an answer that arrives during the call is not
        // missed.
        manager->leaderboardCache->RefreshedEvent.Subscribe(this, &BingoEventActivePanel::OnLeaderboardRefreshed);
        manager->leaderboardCache->Refresh();
    }
    RefreshRankLabel();
    RefreshSpeedyBingo();
}

// Mirrors the subscriptions of OnStarted. The item, manager, cache and player are looked up afresh
// and tested one by one, so the absence of one does not keep the others from being unsubscribed. A
// subscription added in OnStarted needs its counterpart here.
void BingoEventActivePanel::OnDisabled() {
    if (BingoEventItem* item = bingoEventItem()) {
        item->OrderCompletedEvent.UnsubscribeAll(this);
        item->PointsUpdatedEvent.UnsubscribeAll(this);
        item->OrderReplacedEvent.UnsubscribeAll(this);
    }
    if (BingoEventManager* manager = BingoEventManager::Instance()) {
        manager->getLeaderboardEvent.UnsubscribeAll(this);
        if (manager->leaderboardCache) {
            manager->leaderboardCache->RefreshedEvent.UnsubscribeAll(this);
        }
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LootRewardAppliedEvent.UnsubscribeAll(this);
    }
    if (UIController* ui = GetUIController(); ui && GetMenuBase()) {
        ui->DestroyMenu(GetMenuBase());
    }
}

// The item check guards both calls below, which use the item without testing it.
void BingoEventActivePanel::OnFrame() {
    if (!bingoEventItem()) {
        return;
    }
    RefreshExpireTime();
    RefreshBoostTimeLeft();
}

// A slot inside the range can be null as well, when the board has fewer orders than cells, so
// callers test the result in either case.
BingoEventOrderEntry* BingoEventActivePanel::GetBingoEventOrderEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(bingoOrderEntries.size())) {
        return nullptr;
    }
    return bingoOrderEntries[index].Get();
}

BingoEventOrderEntry* BingoEventActivePanel::CreateOrderEntry(BingoEventOrderIngredient* order, int index) {
    return BingoMenuUtils::CreateOrderCard(orderEntryTemplate, boardGrid->Object(), order, index);
}

// Rebuilds the whole grid. A null board gives size 0, which leaves an empty grid and no slots. The
// old cards go with the Clear, so a card pointer kept from before this call must not be used
// afterwards.
void BingoEventActivePanel::RefreshBoard(BingoEventBoard* board) {
    displayedBoard = board;
    MenuUtils::Clear(boardGrid->Object());
    BingoEventItem* item = bingoEventItem();
    const int size = board ? board->BoardSize() : 0;
    // One null slot per cell, so a size of 3 gives nine slots, and the cell at row 1, column 2 is
    // slot 1 * 3 + 2 = 5. The loop below stops at whichever is smaller, the number of orders or of
    // cells.
    bingoOrderEntries.assign(static_cast<std::size_t>(size * size), nullptr);
    boardGrid->SetMaxPerLine(size);
    for (int i = 0; board && i < static_cast<int>(board->orders.size()) && i < size * size; ++i) {
        bingoOrderEntries[i] = CreateOrderEntry(board->orders[i], i);
    }
    boardGrid->Reposition();
    RefreshRewardEntries();
    RefreshMilestoneLabel();
    // The bar jumps to its value here; easing is kept for points that arrive while the panel is
    // open.
    RefreshPoints(false);
    if (item) {
        tripleBingoButton->RefreshTripleBingoCosts();
    }
    RefreshSpeedyBingo();
}

void BingoEventActivePanel::RefreshPoints(bool ease) {
    const BingoEventItem* item = bingoEventItem();
    // At the top level there is no next goal to count towards, so the label and bar keep what they
    // last showed.
    if (!item || item->IsMaxLevel()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    const int pending = player->GetTotalValueFromPendingLootRewards<LootBingoPointsReward>();
    // Points whose reward is still pending are held back from the display. With 120 points on the
    // item and 30 pending, the label shows 90; OnLootRewardApplied calls this again when a points
    // reward has been applied.
    const int shown = item->Points() - pending;
    const int levelPoints = item->LevelDescription() ? item->LevelDescription()->points : 0;
    MenuUtils::SetText(pointsLabel, fmt::format("{}/{}", shown, levelPoints));
    if (progressBar) {
        // A level without a description, or with a goal of 0, gives an empty bar instead of a
        // division by zero.
        progressBar->SetProgress(levelPoints > 0 ? static_cast<float>(shown) / static_cast<float>(levelPoints) : 0,
                                 ease);
    }
}

void BingoEventActivePanel::RefreshMilestoneLabel() {
    if (const BingoEventItem* item = bingoEventItem()) {
        // Shows the levels already completed rather than the current one: level 1 reads 0, level 4
        // reads 3.
        MenuUtils::SetText(milestoneLabel, std::to_string(item->Level() - 1));
    }
}

// The two containers are alternatives for the same rewards, chosen by whether a shop item is among
// them. The other one is switched off each time, because the choice can change from one level to
// the next.
void BingoEventActivePanel::RefreshRewardEntries() {
    const BingoEventItem* item = bingoEventItem();
    if (!item) {
        return;
    }
    const LootRewards rewards = BingoMenuUtils::GetMilestoneRewards(*item, item->Level());
    const bool withItem = BingoMenuUtils::HasShopItemReward(rewards);
    BingoEventRewardsContainerEntry* shown = withItem ? itemRewardsContainer.Get() : rewardsContainer.Get();
    BingoEventRewardsContainerEntry* hidden = withItem ? rewardsContainer.Get() : itemRewardsContainer.Get();
    if (hidden) {
        hidden->Object()->SetActive(false);
    }
    if (shown) {
        shown->Object()->SetActive(true);
        shown->SetEntry(rewards, 0);
    }
}

// The item must exist; OnStarted and OnFrame check it first. A missing expiry time counts as 0
// seconds left and so as an ended event.
void BingoEventActivePanel::RefreshExpireTime() {
    const BingoEventItem* item = bingoEventItem();
    const float left = static_cast<float>(item->GetExpireTimeLeftInSeconds(NowUtc()).value_or(0));
    // An ended event closes the menu, but not during the board sequence, which still has points
    // and a reward menu to show. The first frame after that sequence closes it instead.
    if (left <= 0 && !isPlayingBoardCompletedAnimation) {
        GetMenuBase()->Deactivate();
        return;
    }
    BingoMenuUtils::ShowCountdown(timeLabel, left, prevTimeLeft);
}

void BingoEventActivePanel::RefreshRankLabel() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    const BingoEventLeaderboardCache* cache = manager ? manager->leaderboardCache.Get() : nullptr;
    const BingoEventItem* item = bingoEventItem();
    const BingoEventItemDescription* event = item ? item->bingoEventItemDescription() : nullptr;
    // Rank 0 stands for no cache. The points left are the threshold minus the cumulative points:
    // 500 against 320 leaves 180, and the number turns negative once the threshold is passed.
    ShowEventRank(rankLabel, rankReasonLabel,
                  {.rank = cache ? cache->GetPlayerRank() : 0,
                   .pointsLeft = event ? event->leaderboardPointsThreshold - item->GetCumulativePoints() : 0,
                   .isLookingUp = cache && cache->IsRefreshing()});
}

void BingoEventActivePanel::OnPointsUpdated() {
    RefreshPoints(true);
    // The points that bring the player into the standings end the wait for them.
    RefreshRankLabel();
}

void BingoEventActivePanel::RefreshSpeedyBingo() {
    const BingoEventItem* item = bingoEventItem();
    // A board is expected to carry its speedyBingo object, since only the item and the board are
    // tested for null.
    const bool isActive = item && item->board && item->board->speedyBingo->IsActive(NowUtc());
    if (isActive) {
        // The replacement has to be set before Get is called for the text that uses it; the same
        // order holds for the boost texts further down.
        Utils::LocalizationUtils::SetTempReplacementText("points", item->board->speedyBingo->points);
        TextToolTipHook::SetItem(speedyBingoInfoButton, Utils::LocalizationUtils::Get("BingoEventMenuSpeedyBingoInfo"));
    }
    if (speedyBingoActiveEntry) {
        speedyBingoActiveEntry->SetEnabled(isActive);
        speedyBingoActiveEntry->Object()->SetActive(isActive);
    }
    if (speedyBingoInactiveEntry) {
        speedyBingoInactiveEntry->SetActive(!isActive);
    }
}

void BingoEventActivePanel::RefreshBoosts() {
    BingoEventItem* item = bingoEventItem();
    if (!item) {
        return;
    }
    const bool isActive = item->IsBoostActive(NowUtc());
    activeBoostPanel->SetActive(isActive);
    inactiveBoostPanel->SetActive(!isActive);
    // No running countdown equals -1, so the next RefreshBoostTimeLeft writes the label even if
    // the seconds match those of an earlier boost.
    previousBoostTimeLeft = -1;
    if (isActive) {
        BingoEventBoostItemDescription* boost = item->BoostItemDescription();
        Utils::LocalizationUtils::SetTempReplacementText("percentage",
                                                         fmt::format("{:.0f}%", boost->GetBoostPercentage()));
        MenuUtils::SetText(activeBoostDescriptionLabel, Utils::LocalizationUtils::Get("BingoBoostActiveDescription"));
        RefreshBoostTimeLeft();
        MenuUtils::Clear(activeBoostCardContainer);
        SceneObject* card = MenuUtils::CreateFromTemplate(boostEntryTemplate, activeBoostCardContainer);
        card->SetName(std::to_string(boost->id));
        card->GetInChildren<BingoEventBoostEntry>(Inactive::Include)
            ->SetBingoEventBoostItemDescription(item, boost, false);
    } else {
        MenuUtils::Clear(inactiveBoostGrid->Object());
        for (BingoEventBoostItemDescription* boost :
             DescriptionDatabase::FindDescriptions<BingoEventBoostItemDescription>()) {
            SceneObject* card = MenuUtils::CreateFromTemplate(boostEntryTemplate, inactiveBoostGrid->Object());
            card->SetName(std::to_string(boost->id));
            card->GetInChildren<BingoEventBoostEntry>(Inactive::Include)
                ->SetBingoEventBoostItemDescription(item, boost, true);
        }
        inactiveBoostGrid->Reposition();
    }
    // The cards and the speedy entry show boosted points, so they are updated both when a boost
    // starts and when it ends.
    for (BingoEventOrderEntry* entry : bingoOrderEntries) {
        if (entry) {
            entry->RefreshBoostPoints();
        }
    }
    if (speedyBingoActiveEntry) {
        speedyBingoActiveEntry->RefreshBoostPoints();
    }
}

// Runs each frame but writes the label only when the whole second changes. When the time is up it
// calls RefreshBoosts, which swaps the panels; from then on the check on activeBoostPanel ends the
// call early.
void BingoEventActivePanel::RefreshBoostTimeLeft() {
    if (!activeBoostPanel->IsActiveSelf()) {
        return;
    }
    const BingoEventItem* item = bingoEventItem();
    const DateTime now = NowUtc();
    const float left = item->GetBoostTimeLeft(now);
    if (left <= 0) {
        RefreshBoosts();
        return;
    }
    // A boost taken in the fair's last hour lasts no longer than the fair.
    const double fairLeft = item->GetExpireTimeLeftInSeconds(now).value_or(left);
    // Takes the shorter of the two times, rounded down: 3600 seconds of boost with 1200.7 seconds
    // of event left shows 1200. An event without an expiry time leaves the boost's own time to
    // count.
    const int seconds = static_cast<int>(std::floor(std::min<double>(left, fairLeft)));
    if (seconds != previousBoostTimeLeft) {
        previousBoostTimeLeft = seconds;
        Utils::LocalizationUtils::SetTempReplacementText("time",
                                                         BingoMenuUtils::FormatCountdown(static_cast<float>(seconds)));
        MenuUtils::SetText(activeBoostTimeLabel, Utils::LocalizationUtils::Get("BingoEventBoostTimeLeft"));
    }
}

void BingoEventActivePanel::OnOrderCompleted(BingoEventOrderIngredient* order, LootRewards* rewards) {
    for (BingoEventOrderEntry* entry : bingoOrderEntries) {
        if (entry && entry->Order() == order) {
            // A null reward list is passed on as an empty one, so the card still plays its
            // completion.
            entry->OnCompleteOrder(rewards ? *rewards : LootRewards{});
        }
    }
    const BingoEventItem* item = bingoEventItem();
    // Once the item has moved on to another board, the button keeps the costs that belong to the
    // board on display. RefreshBoard updates them when the new board is drawn.
    if (item && displayedBoard == item->board) {
        tripleBingoButton->RefreshTripleBingoCosts();
    }
}

void BingoEventActivePanel::OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder) {
    StartTask(ReplaceOrder(oldOrder, newOrder));
}

// Takes both orders by value as Ptr, because the coroutine goes on after OnOrderReplaced has
// returned. An order without a card on the board ends it at once.
Task BingoEventActivePanel::ReplaceOrder(Ptr<BingoEventOrderIngredient> oldOrder,
                                         Ptr<BingoEventOrderIngredient> newOrder) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(bingoOrderEntries.size()); ++i) {
        if (bingoOrderEntries[i] && bingoOrderEntries[i]->Order() == oldOrder) {
            index = i;
        }
    }
    if (index < 0) {
        co_return;
    }
    const Ref<BingoEventOrderEntry> entry = bingoOrderEntries[index];
    co_await entry->PlayDiscardAnimation();
    // The board may have been rebuilt during the discard animation; the card is then gone and its
    // slot must not be overwritten.
    if (!entry) {
        co_return;
    }
    SceneObject* oldCard = entry->Object();
    // Read before the card is destroyed. The grid is not repositioned here, so the new card needs
    // the old position to land in the same cell.
    const Vec3 position = oldCard->LocalPosition();
    DestroyNow(oldCard);
    BingoEventOrderEntry* replacement = CreateOrderEntry(newOrder, index);
    replacement->Object()->SetLocalPosition(position);
    bingoOrderEntries[index] = replacement;
    tripleBingoButton->RefreshTripleBingoCosts();
}

void BingoEventActivePanel::OnLootRewardApplied(LootReward* reward) {
    if (As<LootBingoPointsReward>(reward)) {
        RefreshPoints(true);
    }
}

void BingoEventActivePanel::StartBoardAppearAnimation() {
    // Stops an earlier run first; otherwise two runs would hide and show the same cards against
    // each other.
    playBoardAppearAnimationCoroutine.Stop();
    playBoardAppearAnimationCoroutine = StartTask(BoardAppearAnimation());
}

Task BingoEventActivePanel::BoardAppearAnimation() {
    // Set until the menu is actually the active one, so a reveal still waiting behind another menu
    // remains owed. It is cleared before the first card shows, not after the last.
    PlayBoardAppearAnimation() = true;
    for (BingoEventOrderEntry* entry : bingoOrderEntries) {
        if (entry) {
            entry->Object()->SetActive(false);
        }
    }
    // The lambda holds the panel by Ref and stops waiting if the panel is gone, instead of reading
    // members of a destroyed object.
    co_await Until([self = Ref<BingoEventActivePanel>(this)] {
        return !self || self->GetUIController()->GetActiveMenu() == self->GetMenuBase();
    });
    PlayBoardAppearAnimation() = false;
    // Recovers the side length from the slot count, rounding so that an inexact square root cannot
    // lose a row: 9 slots give 3.
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(bingoOrderEntries.size()))));
    // Each step s reveals one diagonal, running from lower left to upper right, and a board of
    // side n has 2n - 1 of them. For n = 3, step 2 shows cells 3 and 1. Step 4 starts at column 1
    // with two cells: row 2, column 1 is cell 7, and row 1, column 2 is cell 5. Step 5 shows cell
    // 8 alone.
    for (int s = 1; s <= 2 * n - 1; ++s) {
        const int startColumn = std::max(0, s - n);
        const int count = std::min(s, n - startColumn);
        for (int j = 0; j < count; ++j) {
            const int row = std::min(n, s) - j - 1;
            const int column = startColumn + j;
            if (BingoEventOrderEntry* entry = GetBingoEventOrderEntry(row * n + column)) {
                entry->Object()->SetActive(true);
                entry->PlayBoardAppearAnimation();
            }
        }
        co_await Seconds(BOARD_APPEAR_STEP_SECONDS);
    }
}

bool BingoEventActivePanel::TryAutoCompleteBoard() {
    BingoEventItem* item = bingoEventItem();
    if (!item) {
        return false;
    }
    // Set before the item is asked to complete anything, so a card told of its completion during
    // that call already finds the block in place.
    for (BingoEventOrderEntry* entry : bingoOrderEntries) {
        if (entry) {
            entry->blockRewardletsCreation = true;
        }
    }
    // Stopping the reveal midway would leave cards hidden, so they are all shown in their resting
    // state. The flag is cleared too, since the stopped coroutine can no longer do it.
    if (playBoardAppearAnimationCoroutine) {
        playBoardAppearAnimationCoroutine.Stop();
        PlayBoardAppearAnimation() = false;
        for (BingoEventOrderEntry* entry : bingoOrderEntries) {
            if (entry) {
                entry->Object()->SetActive(true);
                entry->ShowAtRest();
            }
        }
    }
    std::optional<LootRewards> boardRewards;
    const std::optional<BingoLines> lines = item->TryAutoCompleteTripleBingo(NowUtc(), boardRewards);
    // Nothing was completed, so the cards stay in use and must be able to create rewardlets again.
    if (!lines) {
        for (BingoEventOrderEntry* entry : bingoOrderEntries) {
            if (entry) {
                entry->blockRewardletsCreation = false;
            }
        }
        return false;
    }
    // The block stays on after a success: BoardCompletedAnimation flies the points itself, and
    // RefreshBoard later replaces these cards.
    StartPlayBoardCompletedAnimation(boardRewards, *lines);
    return true;
}

void BingoEventActivePanel::StartPlayBoardCompletedAnimation(std::optional<LootRewards> boardRewards,
                                                             const BingoLines& completedLines) {
    // The card where the lines cross is the one the sequence starts from.
    BingoEventOrderEntry* crossing = nullptr;
    for (const BingoLine& line : completedLines) {
        for (const int cell : line) {
            const auto lines = std::ranges::count_if(
                completedLines, [&](const BingoLine& other) { return std::ranges::find(other, cell) != other.end(); });
            if (lines > 1 && !crossing) {
                crossing = GetBingoEventOrderEntry(cell);
            }
        }
    }
    StartPlayBoardCompletedAnimation(crossing, std::move(boardRewards), completedLines);
}

void BingoEventActivePanel::StartPlayBoardCompletedAnimation(BingoEventOrderEntry* completedEntry,
                                                             std::optional<LootRewards> boardRewards,
                                                             const BingoLines& completedLines) {
    StartTask(BoardCompletedAnimation(completedEntry, std::move(boardRewards), completedLines));
}

Task BingoEventActivePanel::BoardCompletedAnimation(Ref<BingoEventOrderEntry> completedEntry,
                                                    std::optional<LootRewards> boardRewards,
                                                    BingoLines completedLines) {
    // Holds off the closing in RefreshExpireTime until the sequence has ended.
    isPlayingBoardCompletedAnimation = true;
    const int bingos = static_cast<int>(completedLines.size());
    LootRewards remaining = boardRewards ? *boardRewards : LootRewards{};
    // Decided once and remembered, so that input is enabled again exactly when this sequence
    // disabled it, even if a script starts or ends meanwhile. A script already running keeps
    // control of the input.
    const bool holdsInput = !IsScriptRunning();
    if (holdsInput) {
        DisableInputsScriptDescription::Execute();
    }
    if (speedyBingoActiveEntry) {
        // Stays off for the sequence; RefreshBoard sets it again through RefreshSpeedyBingo.
        speedyBingoActiveEntry->SetEnabled(false);
    }
    if (completedEntry && completedEntry->Animation()) {
        co_await AnimationUtils::WaitForAnimationToStop(completedEntry->Animation());
    }
    // Every cell of the completed lines plays once, whichever card completed them.
    Ref<BingoEventOrderEntry> lastEntry;
    for (const int cell : BingoEventBoard::GetBingoIndices(completedLines)) {
        const Ref<BingoEventOrderEntry> entry = GetBingoEventOrderEntry(cell);
        if (!entry) {
            // A cell without a card takes no reward, so the points stay in the list for a later
            // cell or the reward menu.
            continue;
        }
        lastEntry = entry;
        entry->PlayBoardCompletedAnimation();
        // Each card flies at most one reward of either kind. With five cells and three points
        // rewards, the first three cells take one each. Whatever is taken leaves the list, so the
        // reward menu does not get it a second time.
        for (const std::type_info* kind : {&typeid(LootBingoPointsReward), &typeid(LootBingoBoostPointsReward)}) {
            if (const Ptr<LootReward> points = TakeFirst(remaining, *kind)) {
                Rewardlet::StartNewGroup();
                Rewardlet::CreateFromReward(points, entry->EventIconContainer());
            }
        }
        co_await Seconds(boardCompletedOrderAnimationDelay);
    }
    if (const Ptr<LootReward> speedy = TakeFirst(remaining, typeid(LootBingoSpeedyPointsReward))) {
        if (speedyBingoActiveEntry) {
            Rewardlet::StartNewGroup();
            Rewardlet::CreateFromReward(speedy, speedyBingoActiveEntry->IconContainer());
        } else {
            // With no entry to fly from, the reward is applied directly; it has already left the
            // list and would otherwise be lost.
            MainController::GetLocalPlayer()->ApplyLootReward(speedy);
        }
        co_await Seconds(speedyBingoMenuDelay);
    }
    // Cards start a fixed delay apart and do not wait for one another, so the last one may still
    // be playing here.
    if (lastEntry && lastEntry->Animation()) {
        co_await AnimationUtils::WaitForAnimationToStop(lastEntry->Animation());
    }
    if (holdsInput) {
        EnableInputsScriptDescription::Execute();
    }
    // Receives only the rewards not flown above. The wait below ends when the menu is hidden or
    // destroyed, and the new board is drawn after that.
    const Ref<MenuBase> rewardMenu = BingoEventBoardRewardMenu::Create(remaining, bingos)->GetMenuBase();
    co_await Until([rewardMenu] { return !rewardMenu || !rewardMenu->IsShown(); });
    if (BingoEventItem* item = bingoEventItem()) {
        RefreshBoard(item->board);
        StartBoardAppearAnimation();
    }
    const GameActionQueue* queue = GameActionQueue::Instance();
    if (queue && queue->HasActionTypeInQueue<CreateBingoLevelUpMenuGameActionDescription>()) {
        GetMenuBase()->Deactivate();
    }
    // Cleared last, after the new board is drawn and a queued level-up menu has been checked for,
    // so an expired event cannot close the menu before then.
    isPlayingBoardCompletedAnimation = false;
}

void BingoEventActivePanel::OnInfoClick() {
    BingoEventInfoMenu::Create(0);
}

void BingoEventActivePanel::OnTripleBingoInfoClick() {
    BingoEventInfoMenu::Create(1);
}

void BingoEventActivePanel::OnMilestoneRewardsClick() {
    BingoEventProgressMenu::Create();
}

void BingoEventActivePanel::OnLeaderboardClick() {
    BingoEventLeaderboardMenu::Create(std::nullopt);
}
