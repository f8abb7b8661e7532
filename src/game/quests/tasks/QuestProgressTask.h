#pragma once

#include "game/quests/model/QuestTaskAction.h"
#include "game/quests/tasks/QuestTask.h"

/// <questProgress>: counts every action of one kind. Its subclasses look at the action's arguments first.
class QuestProgressTaskDescription : public QuestTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    QuestTaskAction action = QuestTaskAction::AddRoom;
    /// For each missing step. With 0 the task cannot be skipped.
    int skipCash = 0;
    /// The task's icon flies to the quest button at each step.
    bool createRewardIcon = false;
};

/// A task with a counter. An action only earns rewards; the counter moves when those are credited.
class QuestProgressTask : public QuestTask {
public:
    QuestProgressTask(Quest& quest, QuestProgressTaskDescription* description) : QuestTask(quest, description) {}

    /// Whether the action counts, and if so its rewards.
    bool TryNotifyTaskAction(QuestTaskAction action, LootRewards& rewards, const QuestTaskArguments& args);
    void AddProgress(int amount);

    bool IsComplete() const override;
    int GetProgress() const override;
    int GetSkipCash() const override;
    /// Where the task's action is done.
    Ptr<ToolTipLink> CreateToolTipLink() const override;

    void ReadSaveData(const Utils::JsonNode& record) override;

    Event<QuestTask*> ProgressUpdatedEvent;

protected:
    /// The kind's own test. As it stands it pays one step, with an icon if the description asks for that.
    virtual bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args);
    /// Pays so many steps, without an icon. Always true.
    bool PaySteps(LootRewards& rewards, int amount) const;
    QuestProgressTaskDescription& ProgressDescription() const;

    std::string GetAnalyticsQuestTaskType() const override;
    void SetReplacementText() const override;
    void Skip() override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;
    void PopulateQuestTaskNode(QuestTaskNode& node) const override;

private:
    bool skipped = false;
    int progress = 0;
};
