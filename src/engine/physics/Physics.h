#pragma once

#include <optional>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/LayerSet.h"

/// Questions about all enabled colliders whose object's layer is in the mask.
namespace Physics {

std::optional<RayHit> NearestHit(const Ray& ray, float maxDistance = kNoLimit, unsigned layerMask = kAllLayers);
/// Nearest first.
std::vector<RayHit> AllHits(const Ray& ray, float maxDistance = kNoLimit, unsigned layerMask = kAllLayers);
/// Those whose world bounds touch the box.
std::vector<BoxCollider*> Overlapping(const Bounds& bounds, unsigned layerMask = kAllLayers);
std::vector<BoxCollider*> Colliders(unsigned layerMask = kAllLayers);

}  // namespace Physics
