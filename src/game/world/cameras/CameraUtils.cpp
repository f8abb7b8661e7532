/*
 * Finds cameras by layer, blanks and restores all cameras, and shakes the main one. The lookup
 * cache and the culling masks set aside while cameras are blanked share one per-run CameraCache.
 */
#include "game/world/cameras/CameraUtils.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/world/cameras/CameraShakes.h"

namespace Utils::CameraUtils {
namespace {

struct CameraCache {
    std::map<int, Ref<Camera>> byLayer;
    std::vector<std::pair<Ref<Camera>, unsigned>> disabledCullingMasks;
};

}  // namespace

Camera* GetCameraForLayer(int layer) {
    // A reference into the map, so that the assignment below fills the cache. A layer without a
    // camera stays null and is searched for again on the next call.
    Ref<Camera>& cached = PerRun<CameraCache>().byLayer[layer];
    if (!cached) {
        cached = FindCameraForLayer(layer);
    }
    return cached;
}

Camera* FindCameraForLayer(int layer) {
    for (Camera* camera : Camera::All()) {
        if (camera->Sees(layer)) {
            return camera;
        }
    }
    return nullptr;
}

void DisableAllCameras() {
    // Otherwise a second call would remember the empty masks of the first.
    EnableDisabledCameras();
    for (Camera* camera : Camera::All()) {
        PerRun<CameraCache>().disabledCullingMasks.emplace_back(camera, camera->CullingMask());
        camera->SetCullingMask(0);
    }
}

void EnableDisabledCameras() {
    // The exchange empties the list as it is read, so a second call finds nothing and cannot
    // overwrite masks that were changed since.
    for (const auto& [camera, mask] : std::exchange(PerRun<CameraCache>().disabledCullingMasks, {})) {
        // A camera may have been destroyed while its mask was held here.
        if (camera) {
            camera->SetCullingMask(mask);
        }
    }
}

void ShakeCamera(Vec3 range, float duration) {
    if (const Camera* camera = Camera::Main()) {
        auto* shake = camera->Object()->Add<CameraShakeSimple>();
        shake->range = range;
        shake->duration = duration;
    }
}

}  // namespace Utils::CameraUtils
