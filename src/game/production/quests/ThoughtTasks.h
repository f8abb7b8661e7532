/*
 * Declares two quest tasks, one for starting a thought and one for collecting it, each paired with
 * a description that carries the thought id to match. The tasks read that id through their
 * description and pass on to the base task just the notifications that fit it.
 */
#pragma once

#include "game/quests/tasks/QuestCollectibleTask.h"
#include "game/quests/tasks/QuestTaskKind.h"

class StartThoughtTask : public QuestTaskKind<QuestProgressTask, StartThoughtTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <startThought>: start growing a thought.
class StartThoughtTaskDescription : public QuestTaskKindDescription<StartThoughtTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 for any.
    int thoughtId = 0;
};

class CollectThoughtTask : public QuestTaskKind<QuestCollectibleTask, CollectThoughtTaskNode> {
public:
    using QuestTaskKind::QuestTaskKind;

    // Leads to the producer of the thought's ingredient if there is one, otherwise to whatever the
    // base task links to.
    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    void SetReplacementText() const override;
};

/// <collectThought>: collect a grown thought.
class CollectThoughtTaskDescription
    : public QuestTaskKindDescription<CollectThoughtTask, QuestCollectibleTaskDescription> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// 0 for any.
    int thoughtId = 0;
};
