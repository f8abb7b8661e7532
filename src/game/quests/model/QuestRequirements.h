#pragma once

#include <vector>

#include "game/gamedata/requirements/Requirement.h"

/// The quest is active, and these of its tasks are done. It stops holding when the quest itself is completed.
class QuestTasksCompleteRequirement : public Requirements::Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const Requirements::RequirementContext* context = nullptr) const override;

    int questId = 0;
    std::vector<int> taskIds;
};

/// The quest is finished.
class QuestCompleteRequirement : public Requirements::Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const Requirements::RequirementContext* context = nullptr) const override;

    int questId = 0;
};

namespace Requirements {

/// The local player's quest is active or finished.
class OwnQuestRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int questId = 0;
};

}  // namespace Requirements
