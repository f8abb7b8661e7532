#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

class Panel;

/// Drives one property of an object by where another stands on the screen, between a value for each corner.
class ScreenspaceTransformInterpolation : public Component {
public:
    NAMED_ENUM(InterpolationMethod, Linear, Bilinear);
    NAMED_ENUM(TransformComponent, Position, Rotation, LocalPosition, LocalRotation, LocalScale);

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    Vec3 ValueAt(Vec3 viewportPoint) const;

    InterpolationMethod method = InterpolationMethod::Linear;
    Vec3 controlValueTopLeft;
    Vec3 controlValueTopRight;
    Vec3 controlValueBottomLeft;
    Vec3 controlValueBottomRight;
    Ref<SceneObject> controlTransform;
    Ref<SceneObject> targetTransform;
    TransformComponent targetComponent = TransformComponent::Position;
};

/// Moves the edges of a panel's clip region to those of four anchors that are set.
class SetUIPanelClippingBounds : public Component {
public:
    void RefreshClipping();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override { RefreshClipping(); }

    Event<> PanelClippingBoundsSetEvent;

private:
    Ref<Panel> panel;
    Ref<SceneObject> topAnchor;
    Ref<SceneObject> bottomAnchor;
    Ref<SceneObject> leftAnchor;
    Ref<SceneObject> rightAnchor;
    /// A template's listener to the event.
    OperationCall onBoundsSet;
};

/// Makes a panel's clip region as wide as the screen's safe area.
class SetUIPanelClippingWidthToScreenWidth : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<Panel> panel;
};

/// Shrinks its object on a screen that is taller, for its width, than the threshold, and follows the window as it
/// changes its size.
class RetainScaleBeyondAspectRatio : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    float aspectRatioThreshold = 2.0f / 3;
};
