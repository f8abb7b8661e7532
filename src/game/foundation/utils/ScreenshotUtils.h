#pragma once

#include <vector>

#include "engine/base/Handles.h"

class Camera;
class Picture;
class Texture;

namespace ScreenshotUtils {

/// An opaque picture of what the cameras see, drawn in the order given.
Ptr<Texture> CreateScreenshot(const std::vector<Camera*>& cameras, int width, int height);

}  // namespace ScreenshotUtils

namespace TextureUtils {

/// Keeps the widget's proportions, and never enlarges it.
void ShrinkToFitTexture(Picture* texture, int width, int height);

}  // namespace TextureUtils
