/*
 * Answers each question by walking the whole per-run list of enabled colliders and keeping those
 * on the wanted layers, so the cost grows with their number. Rays are then tested against the
 * boxes themselves, overlaps against their world bounds.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/physics/EnabledColliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Physics {

std::optional<RayHit> NearestHit(const Ray& ray, float maxDistance, unsigned layerMask) {
    // Shares the sorting of AllHits, so both agree on which of two equally near hits comes first.
    const std::vector<RayHit> hits = AllHits(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> AllHits(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RayHit> hits;
    for (BoxCollider* collider : Colliders(layerMask)) {
        if (const std::optional<RayHit> hit = collider->Cast(ray, maxDistance)) {
            hits.push_back(*hit);
        }
    }
    // Stable, so that hits at equal distances stay in the order of the list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<BoxCollider*> Overlapping(const Bounds& bounds, unsigned layerMask) {
    std::vector<BoxCollider*> found = Colliders(layerMask);
    // The world bounds of a turned box are larger than the box, so one whose corners merely come
    // near may be found too.
    std::erase_if(found, [&](const BoxCollider* collider) { return !collider->WorldBounds().Overlaps(bounds); });
    return found;
}

std::vector<BoxCollider*> Colliders(unsigned layerMask) {
    std::vector<BoxCollider*> found;
    for (BoxCollider* collider : PerRun<EnabledColliders>().list) {
        if (collider && Layers::Contains(layerMask, collider->Object()->Layer())) {
            found.push_back(collider);
        }
    }
    return found;
}

}  // namespace Physics
