#pragma once

#include "engine/scene/Component.h"

/// Goes with a tap on the world, as the pointer that "OnClickThrough" takes. Whoever takes the tap sets `processed`.
struct OnClickResult {
    bool processed = false;
};

/// Hands the taps on its own object to another.
class OnClickProxy : public Component {
public:
    SceneObject* Target() const { return target; }
    void SetTarget(SceneObject* object);

    void OnClick();
    void OnClickThrough(OnClickResult* result);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> target;
};
