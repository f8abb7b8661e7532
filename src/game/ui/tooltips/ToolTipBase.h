#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// A small panel with a text, which fades away by itself, on real time.
class ToolTipBase : public Component {
public:
    /// Of the first label in it.
    void SetText(std::string_view text);
    /// Shows it fully, and starts its time anew.
    virtual void FadeOut();
    /// In tutorial mode it stays until it is destroyed.
    bool IsTutorialMode() const { return isTutorialMode; }
    void SetTutorialMode(bool on);

    void DeclareFields(Fields& fields) override;

protected:
    virtual void OnComplete();
    /// Gives a tween the delay, ease and clock of the fade.
    Tween TimedLikeFade(const Tween& tween) const;
    float FadeOutTime() const { return fadeOutTime; }

private:
    float fadeOutTime = 0.5f;
    float persistenceTime = 3;
    bool isTutorialMode = false;
    Tween fadeout;
};

/// Says that a second tap confirms. It is kept for the next time.
class DoubleConfirmToolTip : public ToolTipBase {
protected:
    void OnComplete() override { SetActive(false); }
};
