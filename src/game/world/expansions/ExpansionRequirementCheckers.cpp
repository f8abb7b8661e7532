/*
 * Watch keeps the area and subscribes to a dispatcher made from the requirements. Its event leads
 * through OnSatisfied to the subclass's OnMet, which asks the manager to activate the area or
 * unlocks the area's sign.
 */
#include "game/world/expansions/ExpansionRequirementCheckers.h"

#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionManager.h"

void ExpansionRequirementChecker::Watch(ExpansionArea& area, Requirements::Requirement& requirements) {
    expansionArea = &area;
    requirementEventDispatcher = requirements.CreateEventDispatcher();
    if (requirementEventDispatcher) {
        requirementEventDispatcher->RequirementSatisfyEvent.Subscribe(this, &ExpansionRequirementChecker::OnSatisfied);
    }
}

void ExpansionRequirementChecker::OnSatisfied() {
    // The event is only a prompt: while the dispatcher does not report satisfied, the checker
    // stays subscribed and waits for the next one.
    if (!requirementEventDispatcher->IsSatisfied()) {
        return;
    }
    if (expansionArea) {
        OnMet(*expansionArea);
    }
    Destroy(this);
}

void ExpansionRequirementChecker::OnDestroyed() {
    if (requirementEventDispatcher) {
        requirementEventDispatcher->Destroy();
    }
}

void ExpansionAppearRequirementChecker::OnMet(ExpansionArea& area) {
    ExpansionManager::Instance()->ActivateThroughAdjacency(area);
}

void ExpansionUnlockRequirementChecker::OnMet(ExpansionArea& area) {
    area.UnlockSign();
}
