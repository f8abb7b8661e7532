#pragma once

class Camera;

namespace Utils::CameraUtils {

/// The camera that draws the layer, remembered for as long as it lives; null when none does.
Camera* GetCameraForLayer(int layer);
Camera* FindCameraForLayer(int layer);

}  // namespace Utils::CameraUtils
