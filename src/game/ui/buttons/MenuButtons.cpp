/*
 * Turns clicks, presses and releases into lists of operations, and separately dims and scales a
 * control. OnPress starts and stops the task that repeats the press list while the button is held.
 * The three lists go through Notify, where one shared pointer lets a single button run its
 * operations at a time.
 */
#include "game/ui/buttons/MenuButtons.h"

#include "engine/audio/Sound.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

struct Notifying {
    Ref<MenuButtonPressable> current;
};

/// Makes a button the current one until the scope is left, also by a failure.
struct Turn {
    // Leaving the scope clears the pointer and does not bring back an earlier one, so a Turn must
    // be made only when no button is current.
    explicit Turn(MenuButtonPressable* button) { PerRun<Notifying>().current = button; }
    ~Turn() { PerRun<Notifying>().current = nullptr; }
};

}  // namespace

void MenuButtonPressable::DeclareFields(Fields& fields) {
    fields.Add("notifyPressFrequency", notifyPressFrequency);
    fields.Add("notifyClickIfPressing", notifyClickIfPressing);
    fields.Add("onClick", onClick);
    fields.Add("onPress", onPress);
    fields.Add("onRelease", onRelease);
    fields.Operation("OnClick", &MenuButtonPressable::OnClick);
    fields.Operation("OnPress", &MenuButtonPressable::OnPress);
}

void MenuButtonPressable::OnClick() {
    if (!isPressed || notifyClickIfPressing) {
        Notify(onClick);
    }
}

void MenuButtonPressable::OnPress(bool down) {
    isPressed = down;
    // Stopped on down as well as on up, so that two downs in a row cannot leave two loops running.
    repeating.Stop();
    if (down) {
        repeating = StartTask(RepeatWhileHeld());
    } else {
        Notify(onRelease);
    }
}

Task MenuButtonPressable::RepeatWhileHeld() {
    // The wait comes first, so a short tap runs no press operations. At 0.5 seconds, a hold of 1.2
    // seconds runs them twice, at 0.5 and 1.0.
    co_await Seconds(notifyPressFrequency);
    while (isPressed) {
        Notify(onPress);
        co_await Seconds(notifyPressFrequency);
    }
}

void MenuButtonPressable::Notify(const std::vector<OperationCall>& calls) {
    // A call that comes from within another's operations is dropped, not queued, even when it is
    // for the same button.
    if (PerRun<Notifying>().current) {
        return;
    }
    const Turn turn(this);
    for (const OperationCall& call : calls) {
        call.Invoke();
    }
}

void MenuButtonEffect::DeclareFields(Fields& fields) {
    fields.Add("clickSound", clickSound);
    fields.Add("pressedMultiplier", pressedMultiplier);
    fields.Add("pressedScale", pressedScale);
    fields.Operation("OnClick", &MenuButtonEffect::OnClick);
    fields.Operation("OnPress", &MenuButtonEffect::SetEffect);
    fields.Operation("OnHover", &MenuButtonEffect::SetEffect);
}

void MenuButtonEffect::OnCreated() {
    defaultScale = Object()->LocalScale();
}

void MenuButtonEffect::OnClick() {
    Utils::AudioUtils::PlayOneShot(clickSound, AudioChannelType::UI_Menu);
}

void MenuButtonEffect::SetEffect(bool applied) {
    // Press and hover both end here. Without this check, 0.5 applied twice would darken to 0.25,
    // and one undo would only bring it back to 0.5.
    if (applied == isEffectApplied) {
        return;
    }
    isEffectApplied = applied;
    // The colours are restored by the inverse factor, 0.5 and then 2, so pressedMultiplier must
    // not be 0.
    const float multiplier = applied ? pressedMultiplier : 1 / pressedMultiplier;
    Utils::WidgetUtils::MultiplyChildrenWidgetsRGBColor(Object(), multiplier, /*clamp=*/!applied);
    Object()->SetLocalScale(applied ? defaultScale * pressedScale : defaultScale);
}
