#pragma once

#include "engine/render/Image.h"

/// Colour and depth to draw into, off screen.
class RenderTarget {
public:
    /// With 0 samples it is not multisampled, and can be read.
    explicit RenderTarget(int samples) : samples(samples) {}

    /// Binds it, at this size. Throws std::runtime_error when the card cannot make it.
    void Bind(int newWidth, int newHeight);
    /// Both must be of one size. Leaves the other one bound.
    void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer); }
    void CopyToWindow() const { CopyTo(0); }
    Image Read() const;

private:
    void CopyTo(unsigned destination) const;

    int samples;
    int width = 0;
    int height = 0;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};
