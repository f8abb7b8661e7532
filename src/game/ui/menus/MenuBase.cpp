/*
 * Shows, hides and links menus, and plays the effect with which one appears. Requests to show or
 * hide go to the UIController above the menu, and the work on screen follows from the enable,
 * start and disable callbacks. The first showing waits for OnStarted, while later ones run
 * straight from OnEnabled. Hiding completes running tweens, gives the camera its mask back and
 * clears the shade before listeners are told. The prevMenu links form the chain that going back
 * and closing all walk along.
 */
#include "game/ui/menus/MenuBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"

namespace {

/// Seconds, in the order of FadeInEffect.
constexpr float FADE_IN_DEFAULT_DURATIONS[] = {0, 1, 0.5f, 0.2f, 0.4f};
constexpr float kPopStartScale = 0.1f;
constexpr float kSlideStartY = -200;

// For calls that make no sense without a controller. Showing or hiding a menu that hangs under
// none throws and names its path, whereas the queries and OnDisabled use GetUIController and
// accept null.
UIController& ControllerOf(const MenuBase& menu) {
    UIController* controller = menu.GetUIController();
    if (!controller) {
        throw std::logic_error("the menu " + menu.Object()->Path() + " is under no UIController");
    }
    return *controller;
}

}  // namespace

void MenuBase::DeclareFields(Fields& fields) {
    fields.Add("prevMenu", prevMenu);
    fields.Add("showAtStart", showAtStart);
    fields.Add("fadeBackground", fadeBackground);
    fields.Add("fadeInEffect", fadeInEffect);
    fields.Add("fadeInTarget", fadeInTarget);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("showSound", showSound);
    fields.Add("noBackFromNextMenu", noBackFromNextMenu);
    fields.Add("disableGameCamera", disableGameCamera);
    fields.Add("lockPanelDepth", lockPanelDepth);
    fields.Add("reserveDepth", reserveDepth);
    fields.Operation("Deactivate", &MenuBase::Deactivate);
    fields.Operation("BackToPreviousMenu", &MenuBase::BackToPreviousMenu);
    fields.Operation("CloseAll", &MenuBase::CloseAll);
}

void MenuBase::Activate() {
    ControllerOf(*this).ActivateMenu(this);
}

// Destroying takes precedence over hiding. The exchange leaves `previous` null, so the controller
// is given no link to a menu that is going away. With both flags false the previous menu is
// neither hidden nor destroyed here, but is still passed on as the one to return to.
void MenuBase::Activate(MenuBase* previous, bool hidePrevMenu, bool destroyPrevMenu) {
    if (previous && destroyPrevMenu) {
        Destroy(std::exchange(previous, nullptr)->Object());
    } else if (previous && hidePrevMenu) {
        previous->Deactivate();
    }
    ControllerOf(*this).ActivateMenu(this, previous);
}

void MenuBase::ActivateNextMenu(MenuBase* next, bool hideCurrentMenu, bool destroyCurrentMenu) {
    if (!next) {
        throw std::invalid_argument("there is no menu to go on to from " + Object()->Name());
    }
    next->Activate(this, hideCurrentMenu, destroyCurrentMenu);
}

void MenuBase::ActivateNextMenu(std::string_view nextName, bool hideCurrentMenu, bool destroyCurrentMenu) {
    ActivateNextMenu(ControllerOf(*this).GetMenu(nextName), hideCurrentMenu, destroyCurrentMenu);
}

void MenuBase::Deactivate() {
    ControllerOf(*this).DeactivateMenu(this);
}

void MenuBase::BackToPreviousMenu() {
    Deactivate();
    // The link is cleared even if the previous menu refuses to come back, so a second call does
    // not reopen it. The previous menu is activated without an argument, as this one is no place
    // to go back to.
    MenuBase* previous = std::exchange(prevMenu, nullptr);
    if (previous && !previous->noBackFromNextMenu) {
        previous->Activate();
    }
}

void MenuBase::CloseAll() {
    // Two resident menus can each have been opened from the other.
    std::vector<MenuBase*> closed;
    // With A opened from B and B from A, the walk hides A, then B, then finds A in the list and
    // stops. Without the list it would go round forever.
    for (MenuBase* menu = this; menu && std::ranges::count(closed, menu) == 0; menu = menu->prevMenu) {
        closed.push_back(menu);
        menu->Deactivate();
    }
}

void MenuBase::ResetPosition() {
    if (started) {
        Object()->SetLocalPosition(defaultLocalPosition);
    }
}

TaskWait MenuBase::WaitUntilDeactivated() {
    // Captures a Ref and not `this`, so that the wait also ends when the menu is destroyed in the
    // meantime.
    return Until([menu = Ref<MenuBase>(this)] { return !menu || !menu->IsShown(); });
}

bool MenuBase::IsShown() const {
    return Object()->IsActiveSelf();
}

bool MenuBase::IsFadingIn() const {
    return IsShown() && fadeInTarget && Tweens::IsTweening(fadeInTarget);
}

bool MenuBase::IsActive() const {
    const UIController* controller = GetUIController();
    return IsShown() && controller && controller->GetActiveMenu() == this;
}

float MenuBase::FadeInDuration() const {
    // A duration set on the menu wins, even 0. Otherwise the effect is the index: SlideFromBottom
    // is third, so it gets 0.5 seconds. A new effect needs its own entry in the table, or this
    // reads past the end.
    return fadeInDuration.value_or(FADE_IN_DEFAULT_DURATIONS[static_cast<int>(fadeInEffect)]);
}

Panel* MenuBase::GetPanel() const {
    // Adds a panel if the object has none, so even this const getter can change the object.
    return Object()->GetOrAdd<Panel>();
}

UIController* MenuBase::GetUIController() const {
    return Object()->GetInParents<UIController>();
}

void MenuBase::OnCreated() {
    defaultLocalPosition = Object()->LocalPosition();
    // From here on the target is set, which is why the start and fade code uses it without a null
    // check.
    if (!fadeInTarget) {
        fadeInTarget = Object();
    }
}

void MenuBase::OnEnabled() {
    if (started) {
        RunShowSequence();
    } else if (fadeInEffect == FadeInEffect::Bounce || fadeInEffect == FadeInEffect::Scale) {
        // A menu that is made late in a frame is drawn once before it starts, and must not flash up at full size.
        fadeInTarget->SetLocalScale(Vec3(kPopStartScale));
    }
}

void MenuBase::OnStarted() {
    started = true;
    // The comparison is exact because OnEnabled wrote this same constant. A scale that was set to
    // something else in between is left alone.
    if (fadeInTarget->LocalScale() == Vec3(kPopStartScale)) {
        fadeInTarget->SetLocalScale(Vec3(RestingScale()));
    }
    RunShowSequence();
}

void MenuBase::OnDisabled() {
    // This must come before the next showing. The slide reads its resting position, and its final
    // alpha, from the current values, so a slide cut off halfway would otherwise make the halfway
    // state the new goal.
    if (fadeInTarget) {
        Tweens::CompleteAll(fadeInTarget);
    }
    RestoreGameCamera();
    // Here and not in the controller, so that a menu that is simply destroyed leaves no shade behind either.
    UIController* controller = GetUIController();
    if (fadeBackground && controller && controller->IsActiveAndEnabled()) {
        controller->ResetBgFadePanel();
    }
    disableEvent.Fire();
}

void MenuBase::RunShowSequence() {
    // The old mask is saved before it is replaced by 0, with which the camera draws no layer.
    // Listeners of enableEvent run last, when the camera is already blank and the fade has begun.
    if (Camera* camera = Camera::Main(); camera && disableGameCamera) {
        disabledGameCameraCullingMask = camera->CullingMask();
        camera->SetCullingMask(0);
    }
    FadeIn();
    Utils::AudioUtils::PlayOneShot(showSound, AudioChannelType::UI_Menu);
    enableEvent.Fire();
}

float MenuBase::RestingScale() const {
    const Widget* widget = fadeInTarget->Get<Widget>();
    return widget ? widget->RestingScale() : 1;
}

void MenuBase::FadeIn() {
    const float seconds = FadeInDuration();
    switch (fadeInEffect) {
        case FadeInEffect::None:
            break;
        case FadeInEffect::Bounce:
        case FadeInEffect::Scale: {
            const Ease ease = fadeInEffect == FadeInEffect::Bounce ? Ease::OutElastic : Ease::OutBack;
            Tweens::Scale(fadeInTarget, Vec3(kPopStartScale), Vec3(RestingScale()), seconds).With(ease).InRealTime();
            break;
        }
        case FadeInEffect::SlideFromBottom: {
            // The current position is the goal, and only y differs at the start. A target resting
            // at (15, 40, 0) starts at (15, -200, 0) and rises 240 units.
            const Vec3 rest = fadeInTarget->LocalPosition();
            const Vec3 start(rest.x, kSlideStartY, rest.z);
            Tweens::LocalPosition(fadeInTarget, start, rest, seconds).With(Ease::OutExpo).InRealTime();
            // It has the same target as the slide, so that hiding completes both.
            const auto fade = Bind(GetPanel(), &Panel::SetAlpha);
            Tweens::Number(fadeInTarget, "menuAlpha", 0, GetPanel()->Alpha(), seconds, fade)
                .With(Ease::OutExpo)
                .InRealTime();
            break;
        }
        case FadeInEffect::Alpha:
            ScreenFade::Show(Color::Black(), seconds);
            break;
    }
}

void MenuBase::RestoreGameCamera() {
    // Taking the mask out means that it is restored once at most. Say menu A saves 5 and sets 0,
    // then B opens above it and saves 0. Hiding B changes nothing, as its mask is 0, and hiding A
    // brings back 5.
    const std::optional<unsigned> mask = std::exchange(disabledGameCameraCullingMask, std::nullopt);
    // A menu that was opened over another such menu has saved an empty mask.
    if (Camera* camera = Camera::Main(); camera && mask.value_or(0) != 0) {
        camera->SetCullingMask(*mask);
    }
}
