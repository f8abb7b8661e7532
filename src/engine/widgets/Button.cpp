/*
 * Turns the pointer operations on an object into taps, a click sound and a springy change of
 * scale, and into the flips of a checkbox. The operations are declared by name in DeclareFields.
 * Pressing, dragging and hovering only pick a target scale through Aim; DrawnScale works out the
 * present one from the time passed, so nothing has to be updated in each frame, and DrawOrder
 * reads it while walking.
 */
#include "engine/widgets/Button.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

namespace {

// How far the edges move, so that a wide row squashes no more than a small button.
constexpr float kPressedShrink = 5;
constexpr float kHoveredGrowth = 2;
// Smaller widgets are treated as this large, which keeps the scale between 0.875 when pressed and
// 1.05 when hovered.
constexpr float kSmallestHalfSize = 40;

// A damped spring.
constexpr float kSettleSeconds = 0.4f;
// After 0.4 seconds exp(-14 * 0.4) is about 0.004, so the final jump to the target is too small to
// notice.
constexpr float kDamping = 14;
constexpr float kWobble = 24;

/// From the root, since the button may be gone before its click has died away.
void PlayOnInterface(Sound* sound) {
    if (const std::vector<InterfaceRoot*> roots = InterfaceRoot::All(); !roots.empty()) {
        roots.back()->Object()->GetOrAdd<SoundSource>()->PlayOnce(sound);
    }
}

// A static inside the function exists from the first call on, however early a player is
// registered.
Button::SoundPlayer& RegisteredSoundPlayer() {
    static Button::SoundPlayer player = PlayOnInterface;
    return player;
}

// A widget of 200 by 100 has a longer half of 100, so a press gives 1 - 5 / 100 = 0.95.
float ScaleMovingEdges(const SceneObject& object, float distance) {
    const Widget* widget = object.Get<Widget>();
    const Vec2 half = widget ? widget->Size() / 2.0f : Vec2();
    return 1 + distance / std::max({half.x, half.y, kSmallestHalfSize});
}

}  // namespace

void Button::RegisterSoundPlayer(SoundPlayer player) {
    RegisteredSoundPlayer() = player;
}

void Button::DeclareFields(Fields& fields) {
    fields.Add("onTap", onTap);
    fields.Add("sound", sound);
    fields.Add("squashes", squashes);
    fields.Add("interactable", interactable);
    fields.Operation("OnClick", &Button::OnClick);
    fields.Operation("OnPress", &Button::OnPress);
    fields.Operation("OnDragStart", &Button::OnDragStart);
    fields.Operation("OnHover", &Button::OnHover);
}

// Only the collider is switched here; DrawOrder asks IsInteractable for the look.
void Button::SetInteractable(bool value) {
    interactable = value;
    Object()->GetOrAdd<BoxCollider>()->SetEnabled(value);
}

void Button::SetText(std::string text) {
    if (Label* label = Object()->GetInChildren<Label>(Inactive::Include)) {
        label->SetText(std::move(text));
    }
}

float Button::DrawnScale() const {
    const auto seconds = static_cast<float>(Frame::PreciseRealTime() - aimedAt);
    if (seconds > kSettleSeconds) {
        return toScale;
    }
    return toScale + (fromScale - toScale) * std::exp(-kDamping * seconds) * std::cos(kWobble * seconds);
}

bool Button::IsBound() const {
    static constexpr const char* kGestures[] = {"OnClick", "OnPress", "OnDragStart"};
    if (onTap || TappedEvent.HasListeners()) {
        return true;
    }
    // The button leaves itself out, as it declares all three gestures and would always count as
    // bound.
    const auto hears = [this](Component* other) {
        return other != this && std::ranges::any_of(kGestures, [other](const char* gesture) {
                   return Fields::Declares(*other, gesture);
               });
    };
    return std::ranges::any_of(Object()->GetAll<Component>(), hears);
}

void Button::OnCreated() {
    BoxCollider* collider = Object()->GetOrAdd<BoxCollider>();
    if (!interactable) {
        collider->SetEnabled(false);
    }
}

// With both scales at 1, DrawnScale gives 1 whatever the time, so the button does not come back
// grown or in mid-swing.
void Button::OnDisabled() {
    hovered = false;
    fromScale = 1;
    toScale = 1;
}

void Button::OnClick() {
    // Tested here too, since the operation can be called by name without the collider.
    if (!IsEnabled() || !interactable) {
        return;
    }
    if (sound) {
        RegisteredSoundPlayer()(sound);
    }
    TappedEvent.Fire();
    onTap.Invoke();
}

void Button::OnPress(bool down) {
    Aim(down ? ScaleMovingEdges(*Object(), -kPressedShrink) : RestingScale());
}

// Ends the hover as well, so the button goes back to 1 and grows again only at the next OnHover.
void Button::OnDragStart() {
    hovered = false;
    Aim(RestingScale());
}

void Button::OnHover(bool over) {
    hovered = over;
    Aim(RestingScale());
}

void Button::Aim(float scale) {
    if (squashes) {
        // Must come first: DrawnScale still needs the old target and time. Starting from the scale
        // shown now avoids a jump when a swing is interrupted.
        fromScale = DrawnScale();
        toScale = scale;
        aimedAt = Frame::PreciseRealTime();
    }
}

float Button::RestingScale() const {
    return hovered ? ScaleMovingEdges(*Object(), kHoveredGrowth) : 1;
}

void Checkbox::DeclareFields(Fields& fields) {
    fields.Add("on", on);
    fields.Add("onLook", onLook);
    fields.Add("offLook", offLook);
    fields.Add("onChange", onChange);
    fields.Operation("OnClick", &Checkbox::OnClick);
}

void Checkbox::SetOn(bool value) {
    // Setting the same value tells nobody, so a listener may set it again without an endless loop.
    // The look is changed before listeners run.
    if (std::exchange(on, value) != value) {
        Show();
        ChangedEvent.Fire(on);
        onChange.Invoke();
    }
}

// Brings both objects in line with the declared state without firing the event.
void Checkbox::OnCreated() {
    Object()->GetOrAdd<BoxCollider>();
    Show();
}

void Checkbox::OnClick() {
    if (IsEnabled()) {
        SetOn(!on);
    }
}

void Checkbox::Show() {
    if (onLook) {
        onLook->SetActive(on);
    }
    if (offLook) {
        offLook->SetActive(!on);
    }
}
