/*
 * Shows progress as a width, a scale, a sprite's fill, a clip offset or a marker's position. Each
 * kind works out its target and hands it to one shared helper, which sets it at once or eases it
 * from what is shown now, so an interrupted ease goes on from where it stood. The stored progress
 * is the goal from the start, not the share on display. Without easing, the completion step runs
 * before the call returns.
 */
#include "game/ui/widgets/LoadingBar.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float kMarkerEaseTime = 0.5f;

/// A share of nothing, such as 0 of 0, counts as no progress.
float Clamped(float progress) {
    return std::isnan(progress) ? 0 : Clamp01(progress);
}

/// Sets a number at once or eases it there, in place of the change that `tween` was making.
void Change(
    Component& owner, Tween& tween, float from, float to, float seconds, std::function<void(float)> set,
    std::function<void()> done = [] {}) {
    // The old tween has to stop first, or two would write the same number.
    tween.Kill();
    if (seconds > 0) {
        tween = Tweens::Number(&owner, "", from, to, seconds, std::move(set)).With(Ease::OutQuad).OnComplete(done);
    } else {
        set(to);
        done();
    }
}

}  // namespace

void BaseLoadingBar::DeclareFields(Fields& fields) {
    fields.Add("easeTime", easeTime);
}

void BaseLoadingBar::MoveTo(float newProgress, bool ease, float shown, std::function<void(float)> show) {
    progress = Clamped(newProgress);
    Change(*this, tween, shown, progress, ease ? easeTime : 0, std::move(show), [this] { OnComplete(); });
}

void LoadingBar::SetProgress(float newProgress, bool ease) {
    // Measured before the extent is changed, as the first measurement is kept as full size.
    const float full = FullScaleX();
    if (ease) {
        // The fill may have been hidden at 0, and must be visible while it grows.
        SetActive(true);
    }
    // The ease runs in shares: a fill 50 wide of 200 starts at 0.25, and a goal of 0.5 takes it to
    // 100.
    MoveTo(newProgress, ease, full > 0 ? Extent() / full : 0, [this, full](float share) { SetExtent(full * share); });
}

float LoadingBar::FullScaleX() {
    // 0 stands for not measured yet, so a marker may ask before the bar is created.
    if (fullScaleX == 0) {
        fullScaleX = Extent();
    }
    return fullScaleX;
}

float LoadingBar::OriginX() const {
    return Object()->LocalPosition().x;
}

float LoadingBar::Extent() const {
    const Widget* widget = Object()->Get<Widget>();
    return widget ? widget->Width() : Object()->LocalScale().x;
}

void LoadingBar::SetExtent(float extent) {
    if (Widget* widget = Object()->Get<Widget>()) {
        // Widths are whole numbers, so 66.6 becomes 67; a scale keeps its fraction.
        widget->SetWidth(static_cast<float>(RoundToInt(extent)));
    } else {
        const Vec3 scale = Object()->LocalScale();
        Object()->SetLocalScale({extent, scale.y, scale.z});
    }
}

void LoadingBar::OnComplete() {
    // Hidden only on arrival, so that an ease down to 0 is seen, and before the event, so that
    // listeners find the final state.
    SetActive(Progress() > 0);
    BaseLoadingBar::OnComplete();
}

void CircularLoadingBar::DeclareFields(Fields& fields) {
    BaseLoadingBar::DeclareFields(fields);
    fields.Add("progressSprite", progressSprite);
}

void CircularLoadingBar::SetProgress(float newProgress, bool ease) {
    MoveTo(newProgress, ease, progressSprite->FillAmount(), Bind(progressSprite.Get(), &Sprite::SetFillAmount));
}

void HorizontalClipLoadingBar::DeclareFields(Fields& fields) {
    fields.Add("easeTime", easeTime);
    fields.Add("progress", progress);
}

void HorizontalClipLoadingBar::OnCreated() {
    panel = Object()->Get<Panel>();
    if (panel) {
        // The offset and width found here count as full progress, and later targets are measured
        // from them.
        baseOffsetX = panel->ClipOffset().x;
        sizeX = panel->ClipRegion().z;
    }
    SetProgress(progress);
}

void HorizontalClipLoadingBar::SetProgress(float newProgress, bool ease) {
    // Kept even without a panel, so a value set before creation is applied by OnCreated.
    progress = Clamped(newProgress);
    if (!panel) {
        return;
    }
    if (ease) {
        SetActive(true);
    }
    // With a width of 200 and a base of 10, progress 0.25 moves the clip 150 to the left, to -140.
    const float target = baseOffsetX - static_cast<float>(RoundToInt((1 - progress) * sizeX));
    Change(
        *this, tween, panel->ClipOffset().x, target, ease ? easeTime : 0,
        [this](float x) {
            panel->SetClipOffset({x, 0});
        },
        [this] { SetActive(progress > 0); });
}

void ProgressMarker::DeclareFields(Fields& fields) {
    fields.Add("progressBar", progressBar);
}

void ProgressMarker::SetProgress(float progress, bool ease) {
    const Vec3 position = Object()->LocalPosition();
    // Uses the bar's full size, not its current one, so the marker need not wait for the fill:
    // origin -100, full size 200 and progress 0.75 give 50. Both positions are local, hence the
    // shared parent.
    const float target = progressBar->OriginX() + Clamped(progress) * progressBar->FullScaleX();
    Change(*this, tween, position.x, target, ease ? kMarkerEaseTime : 0, [this, position](float x) {
        Object()->SetLocalPosition({x, position.y, position.z});
    });
}
