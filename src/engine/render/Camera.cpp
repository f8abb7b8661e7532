/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * projection, the conversions and the rays all rest on ViewAt, which gives the rectangle in view
 * at a distance, so they agree for perspective, orthographic and off-centre views alike. Distances
 * here are positive in front of the camera; ViewMatrix alone turns z round.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

namespace {

struct EnabledCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    // If several are marked as main, the one enabled first wins.
    for (Camera* camera : PerRun<EnabledCameras>().list) {
        if (camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> all = PerRun<EnabledCameras>().list;
    // Sorts a copy at each call, since an order can change at any time. Cameras of equal order
    // stay in the order of enabling.
    std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->order < b->order; });
    return all;
}

void Camera::DeclareFields(Fields& fields) {
    fields.Add("main", isMain);
    fields.Add("overlay", isOverlay);
    fields.Add("orthographic", isOrthographic);
    fields.Add("order", order);
    fields.Add("layers", cullingMask);
    fields.Add("background", background);
    fields.Add("size", orthographicSize);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("near", nearClip);
    fields.Add("far", farClip);
}

void Camera::SetFrustum(float left, float right, float bottom, float top) {
    frustum = Rect::FromMinMax({left, bottom}, {right, top});
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Mat4 Camera::ViewMatrix() const {
    // The object looks along +z but the eye along -z, hence the -1: a point 5 in front comes out
    // at z = -5. The object's own scale is left out.
    return glm::inverse(ComposeMatrix(Object()->Position(), Object()->Rotation(), {1, 1, -1}));
}

Mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(Screen::Aspect());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // The projection functions want the edges on the near plane, so the view is taken there. The
    // NO variants map depth to -1 to 1.
    const Rect view = ViewAt(nearClip, aspect);
    const Vec2 max = view.Max();
    return isOrthographic ? glm::orthoRH_NO(view.x, max.x, view.y, max.y, nearClip, farClip)
                          : glm::frustumRH_NO(view.x, max.x, view.y, max.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // The conjugate undoes a rotation of unit length, which takes the point into the camera's
    // axes.
    const Vec3 seen = glm::conjugate(Object()->Rotation()) * (point - Object()->Position());
    const Rect view = ViewAt(seen.z, Screen::Aspect());
    // A perspective view shrinks to nothing at the eye itself, and dividing by its size would
    // fail.
    if (view.width == 0 || view.height == 0) {
        return {0, 0, seen.z};
    }
    return {(Vec2(seen) - view.Min()) / view.Size(), seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ViewportToScreen(WorldToViewport(point));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Rect view = ViewAt(point.z, Screen::Aspect());
    // The reverse of WorldToViewport: the viewport point picks a place in the rectangle at that
    // depth, which is then turned and moved into the world.
    return Object()->Position() + Object()->Rotation() * Vec3(view.Min() + Vec2(point) * view.Size(), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    // Dividing z by 1 keeps it as a distance.
    return point / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    return point * Vec3(Screen::Size(), 1);
}

Ray Camera::RayThroughViewport(Vec2 point) const {
    const Rect view = ViewAt(1, Screen::Aspect());
    // At distance 1 the place in the rectangle is itself the direction. With a field of view of 90
    // and an aspect of 1, the point (0.5, 1) gives (0, 1, 1) before normalizing. Orthographic rays
    // are all parallel.
    const Vec3 direction = isOrthographic ? Axis::kForward : glm::normalize(Vec3(view.Min() + point * view.Size(), 1));
    // Distances along the ray therefore count from the near plane, not from the camera's position.
    return {ViewportToWorld({point, nearClip}), Object()->Rotation() * direction};
}

Ray Camera::RayThroughScreen(Vec2 point) const {
    return RayThroughViewport(point / Screen::Size());
}

void Camera::OnEnabled() {
    PerRun<EnabledCameras>().list.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(PerRun<EnabledCameras>().list, this);
}

Rect Camera::ViewAt(float distance, float aspect) const {
    if (frustum && !isOrthographic) {
        // The edges grow in proportion to the distance: with the near plane at 1, they are ten
        // times as far out at 10. The aspect plays no part.
        const float spread = distance / nearClip;
        return Rect::FromMinMax(frustum->Min() * spread, frustum->Max() * spread);
    }
    // A field of view of 90 shows a half height of 10 at distance 10, and with an aspect of 2 a
    // half width of 20. An orthographic view is the same at every distance.
    const float halfHeight =
        isOrthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians);
    const Vec2 half(halfHeight * aspect, halfHeight);
    return Rect::FromMinMax(-half, half);
}
