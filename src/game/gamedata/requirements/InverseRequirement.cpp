/*
 * Negates a requirement by asking its child the opposite question. Satisfying the inverse means
 * unsatisfying the child, so the possibility checks and the two dispatcher factories each call
 * their counterpart on the child. The child's dispatcher comes back wrapped, so that subscribers
 * hear its reports through the wrapper's own event.
 */
#include "game/gamedata/requirements/InverseRequirement.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"

namespace Requirements {

namespace {

/// Passes on what the inner requirement's dispatcher of the opposite sense reports.
class InverseRequirementEventDispatcher : public RequirementEventDispatcher {
public:
    // The wrapper takes over the inner dispatcher's requirement, so GetRequirement gives the
    // negated child and not the InverseRequirement.
    explicit InverseRequirementEventDispatcher(RequirementEventDispatcher* inner)
        : RequirementEventDispatcher(inner->GetRequirement(), inner->Context()), inner(inner) {
        inner->RequirementSatisfyEvent.Subscribe(this, &RequirementEventDispatcher::NotifySatisfied);
    }

    // No negation here: the inner dispatcher was already created for the opposite sense, and a
    // second one would undo it.
    bool IsSatisfied() const override { return inner->IsSatisfied(); }

    void Destroy() override {
        RequirementEventDispatcher::Destroy();
        // The wrapper holds the inner dispatcher, and its callers see only the wrapper, so
        // destroying it has to be passed on.
        inner->Destroy();
    }

private:
    Ptr<RequirementEventDispatcher> inner;
};

Ptr<RequirementEventDispatcher> Wrap(RequirementEventDispatcher* inner) {
    // A child that cannot be watched returns null; that is passed on, since the constructor
    // dereferences its argument at once.
    return inner ? Make<InverseRequirementEventDispatcher>(inner) : nullptr;
}

}  // namespace

void InverseRequirement::DeclareFields(XmlFields& fields) {
    // The negated requirement has to be written first, ahead of a skip cost.
    fields.LeadingKind<XmlToTypeMappings>(requirement);
    Requirement::DeclareFields(fields);
}

bool InverseRequirement::IsSatisfied(const RequirementContext* context) const {
    return requirement && !requirement->IsSatisfied(context);
}

bool InverseRequirement::PossibleToSatisfy(const RequirementContext* context) const {
    return requirement && requirement->PossibleToUnsatisfy(context);
}

bool InverseRequirement::PossibleToUnsatisfy(const RequirementContext* context) const {
    return requirement && requirement->PossibleToSatisfy(context);
}

Ptr<RequirementEventDispatcher> InverseRequirement::CreateEventDispatcher(const RequirementContext* context) {
    return requirement ? Wrap(requirement->CreateUnsatisfyEventDispatcher(context)) : nullptr;
}

Ptr<RequirementEventDispatcher> InverseRequirement::CreateUnsatisfyEventDispatcher(const RequirementContext* context) {
    return requirement ? Wrap(requirement->CreateEventDispatcher(context)) : nullptr;
}

}  // namespace Requirements
