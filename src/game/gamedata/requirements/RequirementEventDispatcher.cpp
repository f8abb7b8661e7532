/*
 * Keeps what is watched and raises the event through the virtual IsSatisfied, so a subclass can
 * turn the test round.
 */
#include "game/gamedata/requirements/RequirementEventDispatcher.h"

namespace Requirements {

RequirementEventDispatcher::RequirementEventDispatcher(Requirement* requirement, const RequirementContext* context)
    : requirement(requirement), context(context) {}

void RequirementEventDispatcher::NotifyProgress() {
    if (IsSatisfied()) {
        NotifySatisfied();
    }
}

}  // namespace Requirements
