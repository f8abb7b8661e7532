/*
 * Keeps a value between 0 and 1 and mirrors it in a sprite's fill and an optional thumb. Changes
 * go through SetValue, which redraws and then reports; the slider merely turns the pointer's place
 * along the fill into a value and passes it there.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/Sprite.h"

#include <cmath>

void ProgressBar::DeclareFields(Fields& fields) {
    fields.Add("value", value);
    fields.Add("steps", steps);
    fields.Add("fill", fill);
    fields.Add("thumb", thumb);
    fields.Add("onChange", onChange);
}

void ProgressBar::SetValue(float newValue) {
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (steps > 1) {
        const auto gaps = static_cast<float>(steps - 1);
        // Five steps leave four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5. A single step
        // would mean dividing by zero, hence the test above.
        newValue = std::round(newValue * gaps) / gaps;
    }
    const bool differs = std::exchange(value, newValue) != newValue;
    // Comes before the events, so that listeners find the bar up to date. A drag that stays within
    // one step fires nothing.
    Show();
    if (differs) {
        ChangedEvent.Fire(value);
        onChange.Invoke();
    }
}

void ProgressBar::OnCreated() {
    Show();
}

float ProgressBar::ValueAt(Vec3 world) const {
    const Rect rect = fill->LocalRect();
    return InverseLerp(rect.x, rect.Max().x, fill->Object()->ToLocal(world).x);
}

void ProgressBar::Show() {
    if (!fill) {
        return;
    }
    fill->SetFillAmount(value);
    if (thumb) {
        fill->Arrange();
        const Rect rect = fill->LocalRect();
        // The position is in the fill's own space: a fill from -50 with width 100 puts the thumb
        // for 0.25 at -25.
        thumb->SetLocalPosition({rect.x + rect.width * value, rect.Center().y, 0});
    }
}

void ValueSlider::DeclareFields(Fields& fields) {
    ProgressBar::DeclareFields(fields);
    fields.Add("onRelease", onRelease);
    fields.Operation("OnPress", &ValueSlider::OnPress);
    fields.Operation("OnDrag", &ValueSlider::FollowPointer);
}

void ValueSlider::OnPress(bool pressed) {
    if (pressed) {
        // Keeps a scroll view around the slider from moving along with the drag.
        Pointers::Current().scrolled = nullptr;
        FollowPointer();
    } else {
        // Fires on release even if the pointer never moved.
        DragFinishedEvent.Fire();
        onRelease.Invoke();
    }
}

void ValueSlider::FollowPointer() {
    const InterfaceRoot* root = InterfaceRoot::Of(*Object());
    if (root && Fill() && IsEnabled()) {
        SetValue(ValueAt(root->ScreenToWorld(Pointers::Current().position)));
    }
}
