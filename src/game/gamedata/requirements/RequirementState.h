#pragma once

#include <vector>

#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/server/saves/Savable.h"

class AnalyticsEvent;

namespace Requirements {

/// Remembers whether the player has paid to skip a requirement.
class RequirementState : public Managed, public Savable, public JsonSavable {
public:
    explicit RequirementState(Requirement* requirement) : requirement(requirement) {}

    Requirement* GetRequirement() const { return requirement; }
    bool IsSkipped() const { return skipped; }
    virtual bool IsRequirementSatisfied(const RequirementContext* context = nullptr) const;

    CostDescription* GetSkipCostDescription() const { return requirement->GetSkipCost(); }
    bool CanSkip() const { return GetSkipCostDescription() != nullptr; }
    bool CanAffordToSkip() const;
    /// The local player pays. False, and no change, when there is no skip cost or he cannot pay it.
    bool Skip(AnalyticsEvent* eventSource);

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

private:
    Ptr<Requirement> requirement;
    bool skipped = false;
};

/// The states of a group's children. Its record lists those of inner groups in line, in the place of their group.
class RequirementGroupState : public RequirementState {
public:
    explicit RequirementGroupState(RequirementGroup* group);

    RequirementGroup* GetRequirementGroup() const;
    const std::vector<Ptr<RequirementState>>& RequirementStates() const { return requirementStates; }
    /// The state of that very child, or null.
    RequirementState* FindRequirementState(const Requirement* child) const;
    bool IsRequirementSatisfied(const RequirementContext* context = nullptr) const override;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

private:
    std::vector<RequirementState*> ListLeaves() const;

    std::vector<Ptr<RequirementState>> requirementStates;
};

}  // namespace Requirements
