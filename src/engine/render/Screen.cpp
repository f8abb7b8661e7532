/*
 * Holds the picture's size and density for the current run and tells listeners when the size
 * changes. The other measures are worked out from the stored size on each call, so they cannot go
 * stale.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 160;
    Event<> resized;
};

ScreenState& State() {
    return PerRun<ScreenState>();
}

}  // namespace

namespace Screen {

int Width() {
    return State().width;
}

int Height() {
    return State().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

float Aspect() {
    return Size().x / Size().y;
}

float Scale() {
    return Size().y / kLogicalHeight;
}

float Dpi() {
    return State().dpi;
}

Rect SafeArea() {
    return Rect::FromMinMax({}, Size());
}

void SetSize(int width, int height) {
    // At least one pixel each way, so that Aspect never divides by zero.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == Width() && height == Height()) {
        return;
    }
    State().width = width;
    State().height = height;
    // Fired last, so that listeners read the new size.
    State().resized.Fire();
}

void SetDpi(float dpi) {
    State().dpi = dpi;
}

Event<>& ResizedEvent() {
    return State().resized;
}

}  // namespace Screen
