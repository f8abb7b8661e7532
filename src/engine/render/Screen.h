#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

/// The size of the picture in pixels, with or without a window; 1280x720 at first. Screen points are in these
/// pixels, from the bottom left corner.
namespace Screen {

/// The height of the interface in its own units, whatever the size in pixels.
inline constexpr float kLogicalHeight = 720;

int Width();
int Height();
Vec2 Size();
float Aspect();
/// Pixels for each interface unit.
float Scale();
float Dpi();
/// The part that no notch covers: all of it on the desktop.
Rect SafeArea();

/// The window calls these; so does a run without one that wants another size.
void SetSize(int width, int height);
void SetDpi(float dpi);

Event<>& ResizedEvent();

}  // namespace Screen
