#pragma once

#include "game/quests/tasks/QuestProgressTask.h"
#include "game/server/records/QuestNodes.h"

/// What every counting kind of task shares, so that a kind writes only its own test and text. A task of the kind is
/// saved as a record of its own class, which tells the kind when the quest is read back.
template <class Base, class Node>
class QuestTaskKind : public Base {
public:
    using Base::Base;

protected:
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override { return Make<Node>(); }
};

/// The description of such a kind makes tasks of that kind. `Task` is declared before its description, as it only
/// looks at the description's fields in its own source.
template <class Task, class Base = QuestProgressTaskDescription>
class QuestTaskKindDescription : public Base {
public:
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override { return Make<Task>(quest, this); }
};
