#pragma once

#include <string_view>
#include <vector>

#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/gamedata/requirements/RequirementGroup.h"

namespace Requirements {

/// Points at a shared requirement group, and may add conditions of its own. A description declares one with
/// `fields.Child("requirements", "requirementsRef", field)`.
class RequirementsRef : public Description {
public:
    RequirementsRef() = default;
    explicit RequirementsRef(int requirementsId) : shared(requirementsId) {}
    explicit RequirementsRef(RequirementGroup* requirementGroup) : group(requirementGroup) {}

    void DeclareFields(XmlFields& fields) override;

    int RequirementsId() const { return shared.DescriptionId(); }
    RequirementGroup* RequirementGroupFromId() const;
    /// The group to evaluate. Null, which counts as satisfied, when the id finds none and nothing is added.
    RequirementGroup* GetRequirementGroup() const;

    std::vector<Ptr<Requirement>> additionalRequirements;

private:
    DescriptionLink<RequirementGroup> shared;
    mutable Ptr<RequirementGroup> group;
};

}  // namespace Requirements
