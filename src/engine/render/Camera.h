#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/LayerSet.h"
#include "engine/scene/Component.h"

/// Looks along its object's forward axis and draws the layers of its culling mask.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; the z of either is the
/// distance in front of the camera.
///
///     <Camera main="true" fieldOfView="20" layers="*, -UILayer" background="sky"/>
///     <Camera overlay="true" orthographic="true" size="360" near="-2000" far="2000" order="10" layers="UILayer"/>
class Camera : public Component {
public:
    /// The enabled camera marked as the main one, or null.
    static Camera* Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    void DeclareFields(Fields& fields) override;

    void SetMain(bool value) { isMain = value; }
    /// Higher orders are drawn later, on top.
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    /// A bit for each layer. With none set the camera paints only its background.
    unsigned CullingMask() const { return cullingMask.bits; }
    void SetCullingMask(unsigned mask) { cullingMask.bits = mask; }
    bool Sees(int layer) const { return (cullingMask.bits >> layer & 1U) != 0; }

    /// An overlay paints no background, and lights its meshes from the front without shadows, as menus want them.
    bool IsOverlay() const { return isOverlay; }
    void SetOverlay(bool value) { isOverlay = value; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool value) { isOrthographic = value; }
    /// Half the height that an orthographic camera shows.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const { return nearClip; }
    void SetNearClip(float distance) { nearClip = distance; }
    float FarClip() const { return farClip; }
    void SetFarClip(float distance) { farClip = distance; }

    /// Replaces the field of view and the aspect by an off-centre frustum, given by its edges on the near plane.
    void SetFrustum(float left, float right, float bottom, float top);
    void ResetFrustum() { frustum.reset(); }

    int PixelWidth() const;
    int PixelHeight() const;
    /// From world space to the eye's, which looks down -z.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const;
    /// Rays start on the near plane.
    Ray RayThroughViewport(Vec2 point) const;
    Ray RayThroughScreen(Vec2 point) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// What is in view at that distance, in the eye's x and y.
    Rect ViewAt(float distance, float aspect) const;

    bool isMain = false;
    bool isOverlay = false;
    bool isOrthographic = false;
    int order = 0;
    LayerSet cullingMask;
    Color background = Color::FromRgb(0xBFE6F5);
    float orthographicSize = 5;
    float fieldOfView = 30;
    float nearClip = 1;
    float farClip = 1000;
    std::optional<Rect> frustum;
};
