#pragma once

#include "game/ui/tooltips/ToolTipBase.h"
#include "game/ui/tooltips/ToolTipHook.h"
#include "game/ui/tooltips/ToolTipLink.h"

class QuestTask;

/// Says how a task is done. Its linked template has a button that leads there.
class QuestTaskToolTip : public ToolTipBase {
public:
    void SetQuestTask(QuestTask& task);
    void OnOpenButtonClick();
    void DeclareFields(Fields& fields) override;

private:
    Ptr<QuestTask> questTask;
};

class QuestTaskToolTipHook : public ToolTipHook {
public:
    /// Gives the task to the hook on or under the target, if there is one. A complete task switches the hook off.
    static void SetQuestTask(SceneObject* target, QuestTask& task);

protected:
    ToolTipBase* CreateToolTip() override;

private:
    Ptr<QuestTask> questTask;
};

class ToolTipOpenQuestMenu : public ToolTipLink {
public:
    void Open() override;
};
