/*
 * Ties each physics component to the name that templates write for it, so a name changed here must
 * change there too.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/templates/ComponentRegistry.h"

void RegisterPhysics() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<RigidBody>("RigidBody");
    RegisterComponent<TriggerVolume>("TriggerVolume");
}
