#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/tooltips/ToolTipHook.h"

class BaseLoadingBar;
class ChefChallengeItem;
class ChefChallengeTask;
class ClipPlayer;
class CostDescription;
class Label;
class LayoutGrid;
class LootReward;

using LootRewards = std::vector<Ptr<LootReward>>;

class ChefChallengeTaskBaseEntry;

/// The player's view of the running chef challenge: time left, level, the level's heat, and one entry per task slot.
/// Between challenges it says when the next one starts. It lives in the HUD and is only shown and hidden.
///  - Opening it blocks the player's input for its fade-in, or half a second, and closing it gives input back.
///  - Heat that reaches the level's points, a qualification or the end of the challenge closes it.
class ChefChallengeMenu : public MenuElement {
public:
    static constexpr float DEFAULT_WAIT_TIME_TO_ENABLE_INPUT = 0.5f;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void Show();
    void Refresh();
    void OnInfoButtonClick();
    SceneObject* GetFlyHeatIconTarget() const { return heatFlyIconTarget; }
    ChefChallengeTaskBaseEntry* CreateTaskEntry(ChefChallengeTask* task, SceneObject* parent, Vec3 localPosition);
    /// The entry that shows the slot; null when there is none.
    ChefChallengeTaskBaseEntry* FindEntry(int slotId) const;

private:
    ChefChallengeItem* ChallengeItem() const;
    void RebuildActivePanel();
    void DrawCountdown();
    void DrawTimeToNextChallenge();
    void RefreshHeat(bool ease);
    void OnHeatPointsUpdated();
    void OnLeaderboardQualified();
    void Close();
    void DestroyEntries();
    void OnTaskReadyToBeReplaced(ChefChallengeTaskBaseEntry* entry, std::string animation);
    Task ReplaceEntry(Ref<ChefChallengeTaskBaseEntry> entry, std::string animation);
    Task GuardInput(float seconds);
    void UnblockInput();

    Ref<SceneObject> activePanel;
    Ref<SceneObject> inactivePanel;
    Ref<Label> durationLabel;
    Ref<Label> heatPointsLabel;
    Ref<Label> inactiveLabel;
    Ref<Label> levelLabel;
    Template completeTaskEntryTemplate;
    Template activeTaskEntryTemplate;
    Template cooldownTaskEntryTemplate;
    Ref<BaseLoadingBar> heatBar;
    Ref<SceneObject> heatFlyIconTarget;
    Ref<LayoutGrid> tasksGrid;

    int currentTime = -1;
    bool isActive = false;
    bool isInputBlocked = false;
    TaskHandle inputGuard;
};

namespace Menus {
inline constexpr Resident<ChefChallengeMenu> chefChallengeMenu{"ChefChallengeMenu"};
}

/// The base of a task slot's entry.
class ChefChallengeTaskBaseEntry : public MenuElement {
public:
    static constexpr const char* APPEAR_ANIMATION = "FoodOrder_appear";
    static constexpr const char* DISAPPEAR_ANIMATION = "FoodOrder_disappear";

    void DeclareFields(Fields& fields) override;
    virtual void SetTask(ChefChallengeTask* newTask) { task = newTask; }
    ChefChallengeTask* CurrentTask() const { return task; }
    ClipPlayer* ContentAnimation() const { return contentAnimation; }

    Event<ChefChallengeTaskBaseEntry*, std::string> TaskReadyToBeReplacedEvent;

protected:
    void ListenToReplacements();
    void StopListeningToReplacements();
    void OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* newTask);

    Ref<ClipPlayer> contentAnimation;
    Ptr<ChefChallengeTask> task;
};

/// An entry that shows the task itself: its title, heat and icon.
class ChefChallengeGeneratedTaskEntry : public ChefChallengeTaskBaseEntry {
public:
    static constexpr const char* COMPLETE_ANIMATION = "FoodOrder_complete";
    static constexpr float DELAY_BETWEEN_FLY_ICON = 0.1f;
    static constexpr int FLY_ICON_COUNT = 3;

    void DeclareFields(Fields& fields) override;
    void SetTask(ChefChallengeTask* newTask) override;

protected:
    /// After a completion or a skip: the rewards fly, and the entry makes way.
    void OnFinished(LootRewards rewards);
    Task FlyRewards(LootRewards rewards);

    Ref<SceneObject> iconContainer;
    Ref<Label> heatPointsLabel;
    Ref<Label> titleLabel;
};

class ChefChallengeSkipButton;
class ChefChallengeSkipCooldownButton;

/// A task in progress: its timer, a discard button and a skip for cash.
class ChefChallengeActiveTaskEntry : public ChefChallengeGeneratedTaskEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetTask(ChefChallengeTask* newTask) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDiscardButtonClicked();

private:
    void DrawTimer();
    void OnSkipConfirmed();

    Ref<ChefChallengeSkipButton> skipButton;
    Ref<Label> durationLabel;
    int currentTime = -1;
};

/// A task that reached its target.
class ChefChallengeCompleteTaskEntry : public ChefChallengeGeneratedTaskEntry {
public:
    void DeclareFields(Fields& fields) override;
    void OnCompleteTaskButtonClicked();
};

/// A slot at rest, with its countdown and a button that skips the rest.
class ChefChallengeCooldownTaskEntry : public ChefChallengeTaskBaseEntry {
public:
    void DeclareFields(Fields& fields) override;
    void SetTask(ChefChallengeTask* newTask) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void DrawCountdown();
    void OnSkipCooldownConfirmed();

    /// What the label shows while the rest lasts past the show's end, in place of the seconds.
    static constexpr int kRestsPastTheEnd = -2;

    Ref<Label> durationLabel;
    Ref<ChefChallengeSkipCooldownButton> skipCooldownButton;
    int currentTime = -1;
};

/// Finishes a task at once for cash; the price follows the count that is left.
class ChefChallengeSkipButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void SetChefChallengeTask(ChefChallengeTask* task, std::function<void()> callback);

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    void RefreshPrice();

    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ptr<ChefChallengeTask> chefChallengeTask;
    std::function<void()> onSpendConfirm;
    int skipCash = -1;
    Ptr<CostDescription> skipCost;
};

/// Skips a slot's rest; the price is the one when the entry was made.
class ChefChallengeSkipCooldownButton : public SpendDoubleConfirmButton {
public:
    void DeclareFields(Fields& fields) override;
    void SetChefChallengeTask(ChefChallengeTask* task, std::function<void()> callback);

protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    Ref<SceneObject> costIconContainer;
    Ref<Label> costLabel;
    Ptr<ChefChallengeTask> chefChallengeTask;
    std::function<void()> onSpendConfirm;
    Ptr<CostDescription> skipCost;
};

/// What a task asks for, and a button to where it is done when it leads somewhere.
class ChefChallengeTaskToolTip : public ToolTipBase {
public:
    void DeclareFields(Fields& fields) override;
    void SetChefChallengeTask(ChefChallengeTask& task);
    void OnOpenButtonClick();

private:
    Ptr<ChefChallengeTask> task;
};

class ChefChallengeTaskToolTipHook : public ToolTipHook {
public:
    static constexpr const char* TEMPLATE = "UI/ToolTips/ChefChallengeTaskToolTip";
    static constexpr const char* LINK_TEMPLATE = "UI/ToolTips/ChefChallengeTaskLinkToolTip";

    /// Gives the task to the hook on or under the target, if there is one.
    static void SetChefChallengeTask(SceneObject* target, ChefChallengeTask* task);

protected:
    ToolTipBase* CreateToolTip() override;

private:
    Ptr<ChefChallengeTask> task;
};
