#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"

class Camera;

/// A camera as it stands for one picture of a certain size.
class Viewpoint {
public:
    Viewpoint(const Camera& camera, int width, int height);

    const Camera& GetCamera() const { return *camera; }
    const Mat4& ViewProjection() const { return viewProjection; }
    const Quat& Rotation() const { return rotation; }

    /// May say yes to a box just outside a corner of the view.
    bool Sees(const Bounds& bounds) const;
    /// Along the view direction.
    float DepthOf(Vec3 point) const;
    /// At the nearest point of the box.
    float PixelsPerUnit(const Bounds& bounds) const;
    /// A world-space rectangle at z = 0, in pixels from the picture's bottom left.
    Rect ToPixels(const Rect& area) const;
    /// Where the edges of the view reach that height, or stop short of the horizon.
    std::array<Vec3, 4> CornersAtHeight(float height) const;

private:
    Ray RayThrough(Vec2 clipPoint) const;

    const Camera* camera;
    Vec2 size;
    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;
    float pixelsAtUnitDistance;
    std::array<Vec4, 6> planes;
};
