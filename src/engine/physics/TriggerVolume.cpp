/*
 * Finds what touches its own collider at each fixed step and compares that with the step before,
 * firing the leaving events first and the entering ones after.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void TriggerVolume::DeclareFields(Fields& fields) {
    fields.Add("layers", layers);
}

void TriggerVolume::OnFixedStep() {
    BoxCollider* volume = Object()->Get<BoxCollider>();
    std::vector<BoxCollider*> touching;
    // Without an enabled collider nothing touches, so whatever was inside is reported as having
    // left.
    if (volume && volume->IsEnabled()) {
        touching = Physics::Overlapping(volume->WorldBounds(), layers.bits);
        std::erase(touching, volume);
    }

    // Replaced before the events fire: the loops run over local lists, and a listener that
    // disables this component does not disturb them.
    const std::vector<Ref<BoxCollider>> before = std::exchange(inside, {touching.begin(), touching.end()});
    for (BoxCollider* collider : before) {
        if (collider && std::find(touching.begin(), touching.end(), collider) == touching.end()) {
            LeftEvent.Fire(collider);
        }
    }
    for (BoxCollider* collider : touching) {
        if (std::find(before.begin(), before.end(), collider) == before.end()) {
            EnteredEvent.Fire(collider);
        }
    }
}

void TriggerVolume::OnDisabled() {
    // Fires no events. What still touches when the component is enabled again is reported as
    // entering anew.
    inside.clear();
}
