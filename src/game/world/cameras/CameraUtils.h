#pragma once

#include "engine/base/Math.h"

class Camera;

namespace Utils::CameraUtils {

/// The camera that draws the layer, remembered for as long as it lives; null when none does.
Camera* GetCameraForLayer(int layer);
Camera* FindCameraForLayer(int layer);

/// Stops every camera from drawing, and lets them draw again.
void DisableAllCameras();
void EnableDisabledCameras();

/// Jitters the main camera by up to `range`, fading over the duration.
void ShakeCamera(Vec3 range, float duration);

}  // namespace Utils::CameraUtils
