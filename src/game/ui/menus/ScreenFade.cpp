/*
 * Lays an overlay made from a template over the interface and tweens its opacity. The overlay
 * enters itself in a per-run slot when it is enabled and leaves the slot when disabled. Show looks
 * there first, so an overlay that is still up is used again for the next fade.
 */
#include "game/ui/menus/ScreenFade.h"

#include "engine/animation/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/widgets/Widget.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr const char* kTemplate = "UI/ScreenFade";

struct Overlay {
    Ref<ScreenFade> instance;
};

}  // namespace

ScreenFade* ScreenFade::Instance() {
    return PerRun<Overlay>().instance;
}

void ScreenFade::Show(Color color, float duration, bool reverse) {
    if (!Instance() && UIController::Instance()) {
        UIController::Instance()->CreateUI(kTemplate);
    }
    // Asked again, as there is still no overlay when no controller exists or the template could
    // not be made. The fade is then skipped.
    if (Instance()) {
        Instance()->Fade(color, duration, reverse);
    }
}

void ScreenFade::OnEnabled() {
    PerRun<Overlay>().instance = this;
}

void ScreenFade::OnDisabled() {
    PerRun<Overlay>().instance = nullptr;
}

void ScreenFade::Fade(Color color, float duration, bool reverse) {
    Object()->GetInChildren<Widget>()->SetColor(color);
    if (reverse) {
        Tweens::Alpha(Object(), 0, 1, duration);
    } else {
        Tweens::Alpha(Object(), 1, 0, duration).OnComplete(Bind(this, &ScreenFade::Remove));
    }
}

void ScreenFade::Remove() {
    // Off at once, so that a fade that is asked for later in this frame gets a new overlay.
    SetActive(false);
    Destroy(Object());
}
