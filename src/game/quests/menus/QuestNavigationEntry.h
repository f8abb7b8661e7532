#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class Quest;
class QuestDescription;
class QuestNavigationMenu;
class QuestTask;
class QuestTimeLeftLabel;
class Widget;

/// Stands under the carousel for one entry.
class QuestNavigationDot : public MenuElement {
public:
    void SetSelected(bool selected);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { SetSelected(false); }

private:
    Ref<SceneObject> selectedGameObject;
    Ref<SceneObject> deselectedGameObject;
};

/// A card of the carousel, which shrinks and greys as it leaves the middle.
class QuestNavigationEntry : public MenuElement {
public:
    static constexpr float ON_FOCUS_PROXIMITY_THRESHOLD = 0.8f;

    virtual void SetQuestDescription(QuestDescription* description);
    QuestDescription* GetQuestDescription() const { return questDescription; }
    bool IsViewed() const;
    bool IsCentered() const { return isCentered; }

    void Register(QuestNavigationDot& dot);
    void RefreshDot();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { StopFollowingCarousel(); }

protected:
    virtual void OnCentered() {}
    virtual void OnDecentered() {}

    Ref<QuestNavigationMenu> NavigationMenu() const { return navigationMenu; }

    Ref<Label> questTitleLabel;
    Ref<SceneObject> newNotification;

private:
    void FollowCarousel();
    void StopFollowingCarousel();
    void OnMoveStarted() { isMoving = true; }
    void OnMoveEnded();
    /// 1 in the middle of the view, and 0 at its edges.
    float Proximity() const;
    void ShowProximity(float proximity);

    Ref<Widget> greyLayer;
    float minShrinkScale = 0.8f;
    /// Out of 255.
    float maxGreyLayerAlphaValue = 200;

    Ptr<QuestDescription> questDescription;
    Ref<QuestNavigationMenu> navigationMenu;
    Ref<QuestNavigationDot> associatedEntryDot;
    bool isMoving = false;
    bool isCentered = false;
};

/// A quest under way: its character, its tasks and its time.
class ActiveQuestNavigationEntry : public QuestNavigationEntry {
public:
    void SetQuest(Quest& activeQuest);
    Quest& GetQuest() const { return *quest; }
    void Refresh();
    void OnClick();

    void DeclareFields(Fields& fields) override;

protected:
    void OnCentered() override;
    void OnDecentered() override;

private:
    void RefreshAvatar();
    void RefreshTasks();

    Ref<QuestTimeLeftLabel> timeLeftLabel;
    Ref<SceneObject> timeGroup;
    Ref<SceneObject> completeButton;
    Ref<SceneObject> tasksGroup;
    Ref<SceneObject> haloCompletedEffect;
    Template avatarPrefab;
    Ref<SceneObject> avatarContainer;
    Template taskEntryPrefab;
    Ref<LayoutGrid> taskGrid;

    Ptr<Quest> quest;
    Ref<SceneObject> avatar;
};

/// An opportunity quest on offer. A tap shows the offer.
class InactiveQuestNavigationEntry : public QuestNavigationEntry {
public:
    void SetQuestDescription(QuestDescription* description) override;
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    void RefreshBadge();

    Ref<SceneObject> iconContainer;
};

/// A task's icon on a card, ticked once it is done.
class QuestNavigationTaskEntry : public MenuElement {
public:
    void SetTask(const QuestTask& task);
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> tickMark;
};
