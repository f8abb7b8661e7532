/*
 * Answers what a ray passes through, copies shapes between figure parts and switches colliders for
 * a component's object. The searches for given objects walk the hits in the order Physics::AllHits
 * returns them.
 */
#include "game/foundation/utils/SceneObjectUtilsInc.h"

#include "engine/physics/Physics.h"
#include "engine/render/FigurePart.h"
#include "game/foundation/utils/CollectionUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"

namespace SceneObjectUtilsInc {

std::vector<SceneObject*> FindAlongRay(const Ray& ray) {
    std::vector<SceneObject*> objects;
    // An object with several colliders on the ray is listed once for each.
    for (const RayHit& hit : Physics::AllHits(ray)) {
        objects.push_back(hit.object);
    }
    return objects;
}

std::optional<Vec3> FindAlongRay(const Ray& ray, const std::vector<SceneObject*>& searchFor) {
    // Hits come nearest first, so the first match is the closest one, whatever the order of
    // searchFor.
    for (const RayHit& hit : Physics::AllHits(ray)) {
        if (Utils::ArrayUtils::Contains(searchFor, hit.object)) {
            return hit.point;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> FindAlongRay(const Ray& ray, SceneObject* searchFor) {
    return FindAlongRay(ray, std::vector{searchFor});
}

void ReplaceSkinnedMesh(const FigurePart* source, FigurePart* target) {
    target->CopyShapesFrom(*source);
}

}  // namespace SceneObjectUtilsInc

void BehaviourExtensions::SetAllChildrenColliders(Component* behaviour, bool active) {
    // This covers the behaviour's own object as well as those below it, but not inactive ones.
    Utils::SceneObjectUtils::SetCollidersEnable(behaviour->Object(), active);
}
