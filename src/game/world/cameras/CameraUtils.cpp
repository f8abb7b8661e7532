#include "game/world/cameras/CameraUtils.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"

namespace Utils::CameraUtils {
namespace {

struct CameraCache {
    std::map<int, Ref<Camera>> byLayer;
};

}  // namespace

Camera* GetCameraForLayer(int layer) {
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

}  // namespace Utils::CameraUtils
