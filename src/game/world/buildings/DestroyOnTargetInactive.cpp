/*
 * Polls its target each frame and gives up its own object through the pool-aware destroy; an unset
 * target counts as gone.
 */
#include "game/world/buildings/DestroyOnTargetInactive.h"

#include "engine/templates/Fields.h"
#include "game/foundation/utils/SceneObjectUtils.h"

void DestroyOnTargetInactive::DeclareFields(Fields& fields) {
    fields.Add("target", target);
}

void DestroyOnTargetInactive::OnFrame() {
    if (!target || !target->IsActiveInScene()) {
        Utils::SceneObjectUtils::SceneObjectPoolAwareDestroy(Object());
    }
}
