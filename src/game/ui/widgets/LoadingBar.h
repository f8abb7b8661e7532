#pragma once

#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Panel;
class Sprite;

/// The base of progress bars. Progress is kept within 0 and 1, and eases on game time.
class BaseLoadingBar : public Component {
public:
    float Progress() const { return progress; }
    virtual void SetProgress(float newProgress, bool ease = false) = 0;
    void DeclareFields(Fields& fields) override;

    /// The bar has arrived, at once or eased.
    Event<> CompleteEvent;

protected:
    /// Takes the progress on, and has `show` called with each share on the way from `shown`.
    void MoveTo(float newProgress, bool ease, float shown, std::function<void(float)> show);
    virtual void OnComplete() { CompleteEvent.Fire(); }

private:
    float progress = 0;
    float easeTime = 0.5f;
    Tween tween;
};

/// Sits on a bar's fill and sets its width, or without a widget its scale. At 0 the fill is hidden.
class LoadingBar : public BaseLoadingBar {
public:
    void SetProgress(float newProgress, bool ease = false) override;
    /// The width or scale at full progress.
    float FullScaleX();
    float OriginX() const;

    void OnCreated() override { FullScaleX(); }

protected:
    void OnComplete() override;

private:
    float Extent() const;
    void SetExtent(float extent);

    float fullScaleX = 0;
};

/// Fills a sprite.
class CircularLoadingBar : public BaseLoadingBar {
public:
    void SetProgress(float newProgress, bool ease = false) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Sprite> progressSprite;
};

/// Uncovers what is in its clipping panel from the left.
class HorizontalClipLoadingBar : public Component {
public:
    float Progress() const { return progress; }
    void SetProgress(float newProgress, bool ease = false);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    float easeTime = 0.5f;
    float progress = 0;
    Ref<Panel> panel;
    float baseOffsetX = 0;
    float sizeX = 0;
    Tween tween;
};

/// Stands at a point of a bar, as a sibling of its fill.
class ProgressMarker : public Component {
public:
    void SetProgress(float progress, bool ease = false);
    void DeclareFields(Fields& fields) override;

private:
    Ref<LoadingBar> progressBar;
    Tween tween;
};
