#pragma once

#include "engine/scene/Component.h"

/// Removes its own object once another is hidden or gone.
class DestroyOnTargetInactive : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

    Ref<SceneObject> target;
};
