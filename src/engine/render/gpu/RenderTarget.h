#pragma once

#include "engine/render/Image.h"

/// Colour and depth to draw into, off screen.
class RenderTarget {
public:
    enum class Use {
        /// Smooth edges of its own, and copied to a target that is read.
        Multisampled,
        /// Read back, or copied to the window.
        Read,
        /// Sampled by a shader, on the unit it is bound to with BindColor.
        Sampled,
        /// The window's own, which has no depth and is shown at the next swap.
        Window,
    };

    explicit RenderTarget(Use use) : use(use) {}

    /// Binds it, at this size. Throws std::runtime_error when the card cannot make it.
    void Bind(int newWidth, int newHeight);
    /// Both must be of one size. Leaves the other one bound.
    void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer); }
    void CopyToWindow() const { CopyTo(0); }
    Image Read() const;
    /// Binds its colours as a texture, filtered and clamped at the edges, on the active unit.
    void BindColor() const;

private:
    void CopyTo(unsigned destination) const;

    Use use;
    int width = 0;
    int height = 0;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};
