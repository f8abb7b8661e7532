#pragma once

#include <set>
#include <string>

#include "game/quests/tasks/QuestTaskKind.h"

/// A quest's step that counts bonds grown by a status, each friend once.
class LevelUpRelationshipTask : public QuestProgressTask {
public:
    using QuestProgressTask::QuestProgressTask;

    void ReadSaveData(const Utils::JsonNode& record) override;

protected:
    bool TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    std::set<std::string> friendIds;
};

/// <levelUpRelationship>: grow bonds; with a `statusLevel`, only into the status of that level.
class LevelUpRelationshipTaskDescription : public QuestTaskKindDescription<LevelUpRelationshipTask> {
public:
    void DeclareFields(XmlFields& fields) override;

    int statusLevel = 0;
};
