/*
 * Enabling one camera behaviour disables the others on its object, so they don't compete.
 */
#include "game/world/cameras/CameraBehaviour.h"

#include "engine/scene/SceneObject.h"

void CameraBehaviour::OnEnabled() {
    for (CameraBehaviour* other : Object()->GetAll<CameraBehaviour>()) {
        if (other != this) {
            other->SetEnabled(false);
        }
    }
}
