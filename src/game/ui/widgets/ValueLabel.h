/*
 * Sets a label's number: CurrentValue is the goal as soon as SetValue is called, while
 * DisplayValue is what the label reads and trails behind during an eased change.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Label;

/// A number that counts to its new value.
class ValueLabel : public Component {
public:
    void SetValue(int value, bool ease = false);
    int CurrentValue() const { return currentValue; }
    int DisplayValue() const { return displayValue; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { Display(displayValue); }

private:
    void Display(int value);

    Ref<Label> label;
    float easeTime = 1;
    int displayValue = 0;
    int currentValue = 0;
    Tween tween;
};
