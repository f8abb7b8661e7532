#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

class Sprite;

/// Shows a value from 0 to 1 as the fill of a sprite, and by a thumb at the fill's end if it has one.
class ProgressBar : public Component {
public:
    void DeclareFields(Fields& fields) override;

    float Value() const { return value; }
    /// Clamps, and rounds to the steps if there are any.
    void SetValue(float newValue);
    Sprite* Fill() const { return fill; }

    Event<float> ChangedEvent;

protected:
    void OnCreated() override;
    /// The value that a point of the fill stands for.
    float ValueAt(Vec3 world) const;

private:
    void Show();

    float value = 0;
    /// How many values it can take; 0 for any.
    int steps = 0;
    Ref<Sprite> fill;
    /// A child of the fill.
    Ref<SceneObject> thumb;
    OperationCall onChange;
};

/// A bar that the player sets by pressing and dragging on it.
class ValueSlider : public ProgressBar {
public:
    void DeclareFields(Fields& fields) override;

    Event<> DragFinishedEvent;

private:
    void OnPress(bool pressed);
    void FollowPointer();

    OperationCall onRelease;
};
