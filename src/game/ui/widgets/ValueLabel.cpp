/*
 * Shows an integer in a label, either at once or by a tween that counts up or down to it.
 */
#include "game/ui/widgets/ValueLabel.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"

void ValueLabel::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("easeTime", easeTime);
    fields.Add("displayValue", displayValue);
}

void ValueLabel::SetValue(int value, bool ease) {
    currentValue = value;
    // An older count left running would write over the new number.
    tween.Kill();
    if (!ease) {
        Display(value);
        return;
    }
    // By its share of the way, since a float cannot hold every count.
    tween = Tweens::Number(this, "", 0, 1, easeTime, [this, from = displayValue](float share) {
        // From 10 to 20, a share of 0.3 shows 13.
        Display(RoundToInt(std::lerp(static_cast<double>(from), static_cast<double>(currentValue), share)));
    });
}

void ValueLabel::Display(int value) {
    displayValue = value;
    if (!label) {
        label = Object()->Get<Label>();
    }
    label->SetText(std::to_string(displayValue));
}
