/*
 * Gives a tooltip its text and its end: FadeOut waits, fades the panel and then calls OnComplete,
 * which destroys it unless a derived class does otherwise.
 */
#include "game/ui/tooltips/ToolTipBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/MenuUtils.h"

void ToolTipBase::DeclareFields(Fields& fields) {
    fields.Add("fadeOutTime", fadeOutTime);
    fields.Add("persistenceTime", persistenceTime);
}

void ToolTipBase::SetText(std::string_view text) {
    MenuUtils::SetText(Object()->GetInChildren<Label>(Inactive::Include), text);
}

void ToolTipBase::FadeOut() {
    // A fade still running must stop, or it would reach OnComplete too early.
    fadeout.Kill();
    fadeout =
        TimedLikeFade(Tweens::Alpha(Object(), 1, 0, fadeOutTime)).OnComplete(Bind(this, &ToolTipBase::OnComplete));
    if (isTutorialMode) {
        fadeout.Kill();
    }
}

void ToolTipBase::SetTutorialMode(bool on) {
    isTutorialMode = on;
    // Switching the mode off does not start a fade; that takes another FadeOut.
    if (on) {
        FadeOut();
    }
}

void ToolTipBase::OnComplete() {
    Destroy(Object());
}

Tween ToolTipBase::TimedLikeFade(const Tween& tween) const {
    return tween.After(persistenceTime).With(Ease::OutBack).InRealTime();
}
