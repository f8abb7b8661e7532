/*
 * Tells whether the edited building may be placed and whether the pointer is on it; both answers
 * are false while nothing is being edited.
 */
#include "game/world/ground/EditGameMode.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/utils/InputUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/editing/EditBuilding.h"

bool EditGameMode::IsEditBuildingPlaceable() const {
    return editBuilding && editBuilding->IsPlaceable();
}

bool EditGameMode::IsCurrentTouchOrMouseOverEditBuilding() const {
    if (!editBuilding) {
        return false;
    }
    const Ray ray = Utils::InputUtils::MainCameraInputRay();
    const SceneObject* content = editBuilding->GetBuilding()->Content();
    BoxCollider* collider = content ? content->GetInChildren<BoxCollider>() : nullptr;
    // The outline cells count as well, so a building without content or a collider can still be
    // hit.
    return (collider && collider->Cast(ray, Camera::Main()->FarClip())) || editBuilding->IsRayOverOutlines(ray);
}
