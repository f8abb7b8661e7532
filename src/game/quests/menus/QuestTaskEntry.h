#pragma once

#include "game/ui/buttons/DoubleConfirmButton.h"

class Label;
class QuestTask;

/// One task in the quest's menu, with the button that hands it in or skips it.
class QuestTaskEntry : public MenuElement {
public:
    void SetTask(QuestTask& questTask);
    QuestTask& GetTask() const { return *task; }
    void Refresh();

    void TrySkip();
    void OnCompleteButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    void OnTaskComplete();

    Ref<SceneObject> iconContainer;
    Ref<Label> completeProgressLabel;
    Ref<Label> incompleteProgressLabel;
    Ref<Label> descriptionLabel;
    Ref<SceneObject> skipCostIconContainer;
    Ref<Label> skipCostLabel;
    Ref<SceneObject> completeButton;
    Ref<SceneObject> skipButton;
    Ref<SceneObject> completePanel;
    Ref<SceneObject> incompletePanel;
    Ptr<QuestTask> task;
};

/// Pays for the rest of the task of the entry around it.
class SkipQuestTaskButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override { Entry()->TrySkip(); }

private:
    Ref<QuestTaskEntry> Entry() const;
};
