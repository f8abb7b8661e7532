#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/Math.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

class BoxCollider;

struct RayHit {
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point;
    float distance = 0;
};

/// A box in its object's space that rays can hit while it is enabled. Any side may be of length zero.
///
///     <BoxCollider center="0 1 0" size="2 2 2"/>
class BoxCollider : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { center = value; }
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { size = value; }
    Bounds WorldBounds() const;

    /// Against this box alone. A disabled collider, or a ray that starts inside, gives none.
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance = kNoLimit);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec3 center;
    Vec3 size{1, 1, 1};
    /// Its place among the enabled colliders.
    std::optional<std::size_t> slot;
};
