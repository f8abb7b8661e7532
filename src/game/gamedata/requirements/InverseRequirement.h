/*
 * Declares a requirement that owns no condition of its own: it holds another as its child and
 * derives its answers from the child's opposite ones.
 */
#pragma once

#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// Holds while its one child does not. Without a child it never holds.
class InverseRequirement : public Requirement {
public:
    InverseRequirement() = default;
    explicit InverseRequirement(Requirement* requirement) : requirement(requirement) {}

    void DeclareFields(XmlFields& fields) override;

    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
    bool PossibleToSatisfy(const RequirementContext* context = nullptr) const override;
    bool PossibleToUnsatisfy(const RequirementContext* context = nullptr) const override;
    Ptr<RequirementEventDispatcher> CreateEventDispatcher(const RequirementContext* context = nullptr) override;
    Ptr<RequirementEventDispatcher> CreateUnsatisfyEventDispatcher(
        const RequirementContext* context = nullptr) override;

    // Null after default construction, until a child is read or assigned. The queries and both
    // dispatcher factories check for that, giving false or null.
    Ptr<Requirement> requirement;
};

}  // namespace Requirements
