#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Achievement;
class AchievementDescription;
class AchievementEntryContent;
class BaseLoadingBar;
class GridScroller;
class Label;
class LayoutGrid;
class ScrollView;

using AchievementTiers = std::vector<Ptr<Achievement>>;

/// Lists the achievements, one entry for each group of tiers, with the score of those complete. Its entries are made
/// anew each time it is shown, and go when it is hidden.
class AchievementMenu : public MenuElement {
public:
    /// Scrolls to the group of the selection, or to a reward that waits; none may be selected.
    void Show(AchievementDescription* selected);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();

    Template entryTemplate;
    Ref<Label> scoreLabel;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Ptr<AchievementDescription> achievementDescriptionSelected;
    bool isStarted = false;
};

/// One group of tiers: the first tier whose reward is still to be collected, its medals, and the button to collect.
class AchievementEntry : public MenuElement {
public:
    /// The first tier in order of target whose reward is not collected, or else the last. Null for no tiers.
    static Achievement* FindActiveAchievement(const AchievementTiers& tiers);

    /// In order of target.
    void SetAchievements(AchievementTiers tiers);
    void Refresh();
    /// The reward of the highest tier has been collected.
    bool IsFullyCompleted() const;
    Achievement* ActiveAchievement() const { return activeAchievement; }
    const AchievementTiers& Achievements() const { return achievements; }
    /// Pays the tier that is shown, and moves on to the next.
    void CollectReward();

    void DeclareFields(Fields& fields) override;

private:
    Ref<AchievementEntryContent> normalContent;
    Ref<AchievementEntryContent> completedContent;
    AchievementTiers achievements;
    Ptr<Achievement> activeAchievement;
};

/// How an entry shows one tier. The progress, the bar and the button may be left out.
class AchievementEntryContent : public MenuElement {
public:
    void Refresh(Achievement* activeAchievement, const AchievementTiers& tiers);
    /// A gold medal for each tier collected, a grey one for each that is not, and none where there is no tier; and how
    /// many of the rewards are collected.
    void RefreshMedals(const AchievementTiers& tiers);
    void SetMedal(int index, bool enable);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> progressLabel;
    Ref<BaseLoadingBar> progressBar;
    Ref<Label> rewardLabel;
    Ref<SceneObject> rewardIconContainer;
    Ref<SceneObject> collectRewardButton;
    std::vector<Ref<SceneObject>> medals;
    std::vector<Ref<SceneObject>> greyMedals;
    Ref<Label> collectedLabel;
};

namespace Menus {
inline constexpr Resident<AchievementMenu> achievementMenu{"AchievementMenu"};
}
