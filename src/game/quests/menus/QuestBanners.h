#pragma once

#include "game/ui/notifications/SlidingNotification.h"

class Label;
class Quest;
class QuestTask;

/// Says that a quest can be completed. A tap leads to it.
class QuestCompleteNotification : public SlidingNotification {
public:
    void SetNotificationData(Managed* data) override;
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> label;
    Ptr<Quest> quest;
};

/// Says how far a task has come, and keeps that up to date. A tap leads to its quest.
class QuestTaskInProgressNotification : public SlidingNotification {
public:
    void SetNotificationData(Managed* data) override;
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    void OnProgressUpdated(Quest* progressedQuest, QuestTask* progressedTask);
    void RefreshLabel();

    Ref<Label> descriptionLabel;
    Ref<SceneObject> iconContainer;
    Ptr<QuestTask> task;
};
