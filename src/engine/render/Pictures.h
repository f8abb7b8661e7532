#pragma once

#include <vector>

#include "engine/render/Image.h"

class Camera;
class Texture;

/// Draws into images, with or without a window or a display. The first call starts the graphics driver, and all of
/// them throw std::runtime_error when there is none.
namespace Pictures {

/// What the player sees: every enabled camera, at the screen's size.
Image OfScreen();

/// The cameras in the order given, enabled or not. The picture starts transparent, and stays so where no camera
/// paints an opaque background.
Image Of(const std::vector<Camera*>& cameras, int width, int height);

/// Paints the texture, at its own size, with what the camera sees: a picture drawn once and shown until it is baked
/// again. The camera need not be enabled. An overlay camera draws the widgets on the layers that it sees, so a part of
/// a menu moved to a layer that the interface's camera does not see is drawn here alone. What the camera does not
/// paint stays transparent. Throws std::runtime_error as the others do; the texture then keeps its pixels.
void Bake(Camera& camera, Texture& texture);

struct Cost {
    int drawCalls = 0;
    int triangles = 0;
};

/// Of the last picture or frame drawn.
Cost LastCost();

}  // namespace Pictures
