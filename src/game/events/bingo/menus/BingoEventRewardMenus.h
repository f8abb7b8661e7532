#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/notifications/RewardEntry.h"

class ClipPlayer;
class Label;
class LayoutGrid;
class LoadingBar;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

/// Lays a list of rewards out; buildings and decorations apart, where the template gives them a place.
class BingoEventRewardsContainerEntry : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

    void SetEntry(const LootRewards& rewards, int milestonePoints);
    /// The first entry of the same kind of reward; null when there is none.
    RewardEntry* FindRewardEntry(const LootReward* reward) const;

private:
    void CreateRewardEntry(LootReward* reward, SceneObject* parent);

    Ref<SceneObject> itemEntryContainer;
    Ref<LayoutGrid> rewardsGrid;
    Template shopEntryPrefab;
    Template defaultEntryPrefab;
    Ref<Label> pointsLabel;
    std::vector<Ref<RewardEntry>> rewardEntries;
};

/// The three milestones of the bingo event along one bar.
class BingoEventProgressMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventProgressMenu";
    static constexpr int SHOWN_ENTRIES = 3;

    static BingoEventProgressMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

    /// From 0 to 1: a third for each milestone.
    static float GetBarProgress(int points, int levelPoints, int level, bool isMaxLevel);

private:
    void RefreshTime();
    void RefreshRewards();
    void RefreshBar(bool ease);

    Ref<Label> titleLabel;
    Ref<Label> timeLabel;
    Template rewardIconPrefab;
    Ref<SceneObject> rewardIconContainer;
    Ref<LoadingBar> loadingBar;
    Ref<Label> pointsLabel;
    std::vector<Ref<BingoEventRewardsContainerEntry>> rewardsContainers;
    int prevTimeLeft = -1;
};

/// Celebrates a completed board, a single, double or triple bingo, and hands out its coins and experience.
class BingoEventBoardRewardMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Bingo/BingoEventBoardRewardMenu";

    static BingoEventBoardRewardMenu* Create(LootRewards rewards, int bingos);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;
    void OnClick();

    SceneObject* CollectButton() const { return collectButton; }

private:
    Task Show(LootRewards shownRewards, int bingos);

    float delayedRewardBadgeAnimation = 1;
    float rewardBadgeAnimationInterval = 1;
    Template rewardEntryTemplate;
    Ref<SceneObject> collectButton;
    Ref<LayoutGrid> rewardGrid;
    Ref<ClipPlayer> singleBingoAnimation;
    Ref<ClipPlayer> doubleBingoAnimation;
    Ref<ClipPlayer> tripleBingoAnimation;
    Ref<Label> celebrationLabel;
    LootRewards rewards;
    std::vector<Ref<RewardEntry>> entries;
    bool isCollected = false;
};

/// One reward of a completed board: the single line's amount, and a badge with the multiplier.
class BingoEventBoardRewardMenuRewardEntry : public RewardEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetReward(LootReward* reward, int bingoBonus, float badgeDelay);

private:
    Task ShowBadgeAfter(float seconds);

    Ref<Label> bonusLabel;
    Ref<SceneObject> badge;
};
