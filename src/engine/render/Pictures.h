#pragma once

#include <vector>

#include "engine/render/Image.h"

class Camera;

/// Draws into images, with or without a window or a display. The first call starts the graphics driver, and all of
/// them throw std::runtime_error when there is none.
namespace Pictures {

/// What the player sees: every enabled camera, at the screen's size.
Image OfScreen();

/// The cameras in the order given, enabled or not. The picture starts transparent, and stays so where no camera
/// paints an opaque background.
Image Of(const std::vector<Camera*>& cameras, int width, int height);

struct Cost {
    int drawCalls = 0;
    int triangles = 0;
};

/// Of the last picture or frame drawn.
Cost LastCost();

}  // namespace Pictures
