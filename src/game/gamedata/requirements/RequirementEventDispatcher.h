#pragma once

#include "engine/base/Event.h"
#include "game/gamedata/requirements/Requirement.h"

namespace Requirements {

/// Watches one requirement. A kind's dispatcher subscribes NotifyProgress to the events that can change its answer,
/// and leaves them in Destroy. It raises its event on every such change while the condition holds, not only once.
class RequirementEventDispatcher : public Managed {
public:
    /// The watched condition.
    virtual bool IsSatisfied() const { return requirement->IsSatisfied(context); }
    /// Nothing is raised after this. An override calls its base class's first.
    virtual void Destroy() { RequirementSatisfyEvent.Clear(); }

    void NotifySatisfied() { RequirementSatisfyEvent.Fire(requirement); }
    /// Raises the event if the watched condition holds.
    void NotifyProgress();

    Requirement* GetRequirement() const { return requirement; }
    const RequirementContext* Context() const { return context; }

    Event<Requirement*> RequirementSatisfyEvent;

protected:
    /// A context must come from Make, or outlive the dispatcher.
    RequirementEventDispatcher(Requirement* requirement, const RequirementContext* context);

private:
    Ptr<Requirement> requirement;
    Ptr<const RequirementContext> context;
};

/// Watches for a requirement to hold.
class RequirementSatisfyEventDispatcher : public RequirementEventDispatcher {
protected:
    using RequirementEventDispatcher::RequirementEventDispatcher;
};

/// Watches for a requirement to stop holding.
class RequirementUnsatisfyEventDispatcher : public RequirementEventDispatcher {
public:
    bool IsSatisfied() const override { return !RequirementEventDispatcher::IsSatisfied(); }

protected:
    using RequirementEventDispatcher::RequirementEventDispatcher;
};

}  // namespace Requirements
