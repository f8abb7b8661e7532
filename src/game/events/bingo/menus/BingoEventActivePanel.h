#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/ui/menus/MenuElement.h"

class BingoEventAutoCompleteTripleBingoButton;
class BingoEventItem;
class BingoEventOrderEntry;
class BingoEventOrderIngredient;
class BingoEventRewardsContainerEntry;
class BingoEventSpeedyBingoEntry;
class BingoGroupResponseNode;
class Label;
class LayoutGrid;
class LoadingBar;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The running bingo event: its time, rank, points, boosts, speedy bingo and the board of order cards. It plays the
/// board's animations: the cards appear diagonal by diagonal, and a completed board shows its lines, flies its points,
/// opens the board reward menu and then reveals the next board.
class BingoEventActivePanel : public MenuElement {
public:
    static constexpr float BOARD_APPEAR_STEP_SECONDS = 0.15f;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;

    BingoEventItem* bingoEventItem() const;
    const std::vector<Ref<BingoEventOrderEntry>>& orderEntries() const { return bingoOrderEntries; }
    /// Null outside the board.
    BingoEventOrderEntry* GetBingoEventOrderEntry(int index) const;
    SceneObject* LeaderboardButton() const { return leaderboardButton; }

    bool TryAutoCompleteBoard();
    void StartPlayBoardCompletedAnimation(BingoEventOrderEntry* completedEntry, std::optional<LootRewards> boardRewards,
                                          const BingoLines& completedLines);
    void StartPlayBoardCompletedAnimation(std::optional<LootRewards> boardRewards, const BingoLines& completedLines);
    void RefreshBoard(BingoEventBoard* board);
    void RefreshBoosts();
    void RefreshPoints(bool ease);
    void RefreshRewardEntries();
    void RefreshSpeedyBingo();
    bool IsPlayingBoardCompletedAnimation() const { return isPlayingBoardCompletedAnimation; }

    // Buttons.
    void OnInfoClick();
    void OnTripleBingoInfoClick();
    void OnMilestoneRewardsClick();
    void OnLeaderboardClick();

    /// Owed by a completed board until a panel has shown it.
    static bool& PlayBoardAppearAnimation();

private:
    void RefreshMilestoneLabel();
    void RefreshExpireTime();
    /// His rank, or why he has none yet.
    void RefreshRankLabel();
    void RefreshBoostTimeLeft();
    void OnOrderCompleted(BingoEventOrderIngredient* order, LootRewards* rewards);
    void OnOrderReplaced(BingoEventOrderIngredient* oldOrder, BingoEventOrderIngredient* newOrder);
    void OnLootRewardApplied(LootReward* reward);
    void OnPointsUpdated();
    void OnGetLeaderboard(BingoGroupResponseNode* /*answer*/) { RefreshRankLabel(); }
    /// The group's answer reaches the panel before the cache has kept it; the cache tells once it has.
    void OnLeaderboardRefreshed() { RefreshRankLabel(); }
    BingoEventOrderEntry* CreateOrderEntry(BingoEventOrderIngredient* order, int index);
    void StartBoardAppearAnimation();

    Task ReplaceOrder(Ptr<BingoEventOrderIngredient> oldOrder, Ptr<BingoEventOrderIngredient> newOrder);
    Task BoardAppearAnimation();
    Task BoardCompletedAnimation(Ref<BingoEventOrderEntry> completedEntry, std::optional<LootRewards> boardRewards,
                                 BingoLines completedLines);

    Ref<Label> titleLabel;
    Ref<Label> timeLabel;
    Ref<Label> rankLabel;
    Ref<Label> rankReasonLabel;
    Ref<SceneObject> eventIconContainer;
    Ref<Label> pointsLabel;
    Ref<LoadingBar> progressBar;
    Ref<Label> milestoneLabel;
    Ref<LayoutGrid> boardGrid;
    Template orderEntryTemplate;
    Template boostEntryTemplate;
    Ref<SceneObject> activeBoostPanel;
    Ref<Label> activeBoostDescriptionLabel;
    Ref<Label> activeBoostTimeLabel;
    Ref<SceneObject> activeBoostCardContainer;
    Ref<SceneObject> inactiveBoostPanel;
    Ref<LayoutGrid> inactiveBoostGrid;
    Ref<BingoEventAutoCompleteTripleBingoButton> tripleBingoButton;
    Ref<BingoEventRewardsContainerEntry> itemRewardsContainer;
    Ref<BingoEventRewardsContainerEntry> rewardsContainer;
    Ref<BingoEventSpeedyBingoEntry> speedyBingoActiveEntry;
    Ref<SceneObject> speedyBingoInfoButton;
    Ref<SceneObject> speedyBingoInactiveEntry;
    Ref<SceneObject> leaderboardButton;
    float boardCompletedOrderAnimationDelay = 0.4f;
    float speedyBingoMenuDelay = 2;

    TaskHandle playBoardAppearAnimationCoroutine;
    bool isPlayingBoardCompletedAnimation = false;
    Ptr<BingoEventBoard> displayedBoard;
    int prevTimeLeft = -1;
    int previousBoostTimeLeft = -1;
    std::vector<Ref<BingoEventOrderEntry>> bingoOrderEntries;
};
