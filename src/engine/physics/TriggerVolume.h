#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "engine/physics/LayerSet.h"
#include "engine/scene/Component.h"

class BoxCollider;

/// Reports, at each fixed step, the colliders on its `layers` that have begun or ceased to touch the BoxCollider of
/// its own object. One that is destroyed while inside is dropped without a word.
class TriggerVolume : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void SetLayerMask(unsigned mask) { layers.bits = mask; }

    Event<BoxCollider*> EnteredEvent;
    Event<BoxCollider*> LeftEvent;

protected:
    void OnFixedStep() override;
    void OnDisabled() override;

private:
    LayerSet layers;
    std::vector<Ref<BoxCollider>> inside;
};
