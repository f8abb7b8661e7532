/*
 * Casts a ray against a box that may be turned and scaled by taking the ray into the box's own
 * space, where the upright test of Bounds does the work. While enabled, the collider also holds a
 * slot in the per-run list from which Physics answers its questions.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/PerRun.h"
#include "engine/physics/EnabledColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"

void BoxCollider::DeclareFields(Fields& fields) {
    fields.Add("center", center);
    fields.Add("size", size);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around(center, size).Transformed(Object()->WorldMatrix());
}

std::optional<RayHit> BoxCollider::Cast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    // An object squashed flat along one axis has no inverse matrix, but can still be hit.
    glm::mat3 axes(Object()->WorldMatrix());
    Bounds box = Bounds::Around(center, size);
    // A squashed axis is replaced by a unit vector square to the other two, and the box is made
    // flat along it. An unturned object scaled by (2, 0, 2) gets (0, 1, 0) as its y axis and a box
    // from 0 to 0 in y.
    for (int axis = 0; axis < 3; ++axis) {
        if (axes[axis] == Vec3()) {
            axes[axis] = Normalized(glm::cross(axes[(axis + 1) % 3], axes[(axis + 2) % 3]));
            box.min[axis] = 0;
            box.max[axis] = 0;
        }
    }
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The direction keeps its scale, so that the distance comes out in world units.
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 position = Object()->WorldMatrix()[3];
    const std::optional<float> distance = box.Cast({toLocal * (ray.origin - position), toLocal * ray.direction});
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return RayHit{this, Object(), ray.PointAt(*distance), *distance};
}

void BoxCollider::OnEnabled() {
    slot = PerRun<EnabledColliders>().list.Add(this);
}

void BoxCollider::OnDisabled() {
    // The slot is forgotten once given back, so that a second call removes nothing.
    if (slot) {
        PerRun<EnabledColliders>().list.Remove(*slot);
        slot.reset();
    }
}
