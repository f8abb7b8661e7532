/*
 * Fits objects and panels to the screen. ScreenspaceTransformInterpolation drives a transform
 * every frame from where a control object appears in the viewport. The two clipping components set
 * a panel's clip region, one from anchors on request and the other to the safe screen width at
 * creation, and both fall back on the Panel of their own object. RetainScaleBeyondAspectRatio
 * shrinks its object on screens that are too tall for their width.
 */
#include "game/foundation/components/ScreenFitting.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/utils/MathUtils.h"
#include "game/ui/menus/WidgetUtils.h"

void ScreenspaceTransformInterpolation::DeclareFields(Fields& fields) {
    fields.Add("method", method);
    fields.Add("controlValueTopLeft", controlValueTopLeft);
    fields.Add("controlValueTopRight", controlValueTopRight);
    fields.Add("controlValueBottomLeft", controlValueBottomLeft);
    fields.Add("controlValueBottomRight", controlValueBottomRight);
    fields.Add("controlTransform", controlTransform);
    fields.Add("targetTransform", targetTransform);
    fields.Add("targetComponent", targetComponent);
}

void ScreenspaceTransformInterpolation::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!targetTransform || !camera) {
        return;
    }
    const Vec3 value = ValueAt(camera->WorldToViewport(controlTransform->Position()));
    switch (targetComponent) {
        case TransformComponent::Position:
            // In this case the corner values are viewport coordinates and are converted to world
            // space. The other cases use the value as it stands.
            targetTransform->SetPosition(camera->ViewportToWorld(value));
            break;
        case TransformComponent::Rotation:
            targetTransform->SetEuler(value);
            break;
        case TransformComponent::LocalPosition:
            targetTransform->SetLocalPosition(value);
            break;
        case TransformComponent::LocalRotation:
            targetTransform->SetLocalEuler(value);
            break;
        case TransformComponent::LocalScale:
            targetTransform->SetLocalScale(value);
            break;
    }
}

Vec3 ScreenspaceTransformInterpolation::ValueAt(Vec3 viewportPoint) const {
    if (method != InterpolationMethod::Bilinear) {
        Log::Warning("ScreenspaceTransformInterpolation: Interpolation method not supported");
        return {};
    }
    // Viewport y grows upwards, so 1 - y measures down from the top corners. A control object at
    // (0.25, 0.75) gives the weights 0.25 and 0.25, a quarter of the way across and a quarter of
    // the way down. Clamping keeps the edge values for a point off the screen.
    return MathUtilsInc::InterpolateBilinear(controlValueTopLeft, controlValueBottomLeft, controlValueTopRight,
                                             controlValueBottomRight, Clamp01(viewportPoint.x),
                                             Clamp01(1 - viewportPoint.y));
}

void SetUIPanelClippingBounds::RefreshClipping() {
    if (!panel) {
        panel = Object()->Get<Panel>();
    }
    // The region holds the centre and then the full size: (0, 0, 400, 200) reaches from (-200,
    // -100) to (200, 100).
    const Vec4 region = panel->ClipRegion();
    const Vec2 center(region.x, region.y);
    const Vec2 halfSize = Vec2(region.z, region.w) / 2.0f;
    // A side without an anchor keeps its present edge. An anchor is first brought into this
    // object's local space, and then only one coordinate counts: x for left and right, y for
    // bottom and top. If the region above gets just a right anchor at x = 300, it runs from -200
    // to 300, with centre 50 and width 500.
    const auto placeOf = [this](const SceneObject* anchor, Vec2 current) {
        return anchor ? Vec2(Object()->ToLocal(anchor->Position())) : current;
    };
    const Rect bounds =
        Rect::FromMinMax({placeOf(leftAnchor, center - halfSize).x, placeOf(bottomAnchor, center - halfSize).y},
                         {placeOf(rightAnchor, center + halfSize).x, placeOf(topAnchor, center + halfSize).y});
    panel->SetClipRegion({bounds.Center(), bounds.Size()});
    // Listeners are told after the region is set, so they can read the new bounds from the panel.
    onBoundsSet.Invoke();
    PanelClippingBoundsSetEvent.Fire();
}

void SetUIPanelClippingBounds::DeclareFields(Fields& fields) {
    fields.Add("panel", panel);
    fields.Add("topAnchor", topAnchor);
    fields.Add("bottomAnchor", bottomAnchor);
    fields.Add("leftAnchor", leftAnchor);
    fields.Add("rightAnchor", rightAnchor);
    fields.Add("onBoundsSet", onBoundsSet);
    fields.Operation("RefreshClipping", &SetUIPanelClippingBounds::RefreshClipping);
}

void SetUIPanelClippingWidthToScreenWidth::DeclareFields(Fields& fields) {
    fields.Add("panel", panel);
}

void SetUIPanelClippingWidthToScreenWidth::OnCreated() {
    if (!panel) {
        panel = Object()->Get<Panel>();
    }
    Utils::WidgetUtils::SetPanelClippingWidthToSafeScreenWidth(&*panel);
}

void RetainScaleBeyondAspectRatio::DeclareFields(Fields& fields) {
    fields.Add("aspectRatioThreshold", aspectRatioThreshold);
}

void RetainScaleBeyondAspectRatio::OnCreated() {
    // A window changes its shape, so the shrinking is worked out again each time from the scale the object was made
    // with, rather than piled onto the last one.
    Utils::WidgetUtils::PlaceNowAndOnResize(this, [this, scale = Object()->LocalScale()] {
        // The ratio is height over width. With a threshold of 2, a screen of 1000 by 2500 has a
        // ratio of 2.5 and the scale is multiplied by 0.8; at 2 or below the object has its
        // original scale.
        const float ratio = Screen::Size().y / Screen::Size().x;
        Object()->SetLocalScale(ratio > aspectRatioThreshold ? scale * (aspectRatioThreshold / ratio) : scale);
    });
}
