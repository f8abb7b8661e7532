#pragma once

#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/notifications/SlidingNotification.h"

class ChefChallengeTask;
class ChefChallengeTaskCompletedCounter;
class Label;
class ScriptGroupItem;

/// The HUD's chef button: shown while a challenge runs, with a badge of the tasks that wait to be completed.
class ChefChallengeButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnClick();

private:
    void OnLevelUpdated();
    void Initialize();
    void Refresh();
    void DrawBadge();

    Ref<SceneObject> activeContainer;
    Ref<SceneObject> inactiveContainer;
    Ref<SceneObject> content;
    Ref<Label> notificationsLabel;
    Ref<ChefChallengeTaskCompletedCounter> taskCompletedCounter;
};

/// Opens the chef challenge menu, unless another menu is up.
class ShowChefChallengeMenuButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnClick();
};

/// How the chef challenge works.
class ChefChallengeInfoMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/ChefChallengeInfoMenu";

    static ChefChallengeInfoMenu* Create();
};

/// Says from which level the chef challenge is open.
class ChefChallengeLockedMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/ChefChallengeLockedMenu";
    static constexpr const char* ID_UNLOCK_AT_LEVEL = "LockedUntilLevel";
    static constexpr const char* ID_LEVEL = "level";

    static ChefChallengeLockedMenu* Create();

    void DeclareFields(Fields& fields) override;

private:
    void Show();

    Ref<Label> levelLabel;
};

/// The box of a reached challenge level. It opens through the game-action queue only, one level-up after another,
/// and the chef challenge menu follows it.
class ChefChallengeLevelUpMenu : public MysteryBoxBaseMenu {
public:
    static constexpr const char* TEMPLATE = "UI/ChefChallenge/ChefChallengeLevelUpMenu";

    /// Queues the menu when the level's heat is reached and none is queued yet.
    static bool TryQueueCreate();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    LootRewards CreateRewards() override;

private:
    Ref<Label> levelLabel;
    Ref<SceneObject> iconContainer;
};

/// The gift box of the challenge's tutorial, which pays its script group's loot.
class ChefChallengeTutorialGiftMenu : public MysteryBoxBaseMenu {
public:
    static constexpr const char* TEMPLATE = "UI/ChefChallenge/ChefChallengeTutorialGiftMenu";

    static ChefChallengeTutorialGiftMenu* Create(ScriptGroupItem* scriptGroupItem);

protected:
    LootRewards CreateRewards() override;

private:
    Ptr<ScriptGroupItem> scriptGroupItem;
};

/// The banner of a task that reached its target: the heat it pays.
class ChefChallengeTaskCompleteNotification : public SlidingNotification {
public:
    void DeclareFields(Fields& fields) override;
    void SetNotificationData(Managed* data) override;

private:
    Ref<Label> heatPointsLabel;
    Ref<SceneObject> iconContainer;
};

/// The banner of a task on its way, which follows its count while it is shown.
class ChefChallengeTaskInProgressNotification : public SlidingNotification {
public:
    void DeclareFields(Fields& fields) override;
    void SetNotificationData(Managed* data) override;
    void OnDestroyed() override;

private:
    void OnCountUpdated(ChefChallengeTask* task, int oldCount, int newCount);

    Ref<Label> descriptionLabel;
    Ref<SceneObject> iconContainer;
    Ptr<ChefChallengeTask> task;
};
