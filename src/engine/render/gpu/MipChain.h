#pragma once

#include <vector>

#include "engine/render/Image.h"

/// The smaller copies of a texture, each half the size of the one above it down to a single pixel, with colours
/// multiplied by alpha as on the card. They are made here rather than by the card: a software renderer would compile
/// a shader for each kind of picture to make them, and wait for the frame's drawing so far to end before each one.
///
/// Each pixel is filtered from the level above exactly as the software renderer does it, with weights in 256ths, so
/// that the pictures come out as they would from the card.
class MipChain {
public:
    struct Rows {
        bool operator==(const Rows&) const = default;
        bool IsEmpty() const { return first >= end; }

        int first = 0;
        int end = 0;
    };

    /// The levels below a picture of that size. Level 0, the picture itself, is its owner's.
    MipChain(int width, int height);

    /// Level 0 included.
    int LevelCount() const { return static_cast<int>(smaller.size()) + 1; }
    /// From level 1 on.
    const Image& Level(int index) const { return smaller[index - 1]; }

    /// The rows of level 0 that Update reads when those have changed: a row more on either side.
    Rows Reach(Rows changed) const;
    /// Remakes whatever depends on the changed rows of level 0 in every smaller level, and tells which rows of each
    /// level, level 0 included, have changed. `top` holds the rows of level 0 that `Reach` gives, from `topFirst` on.
    std::vector<Rows> Update(const Image& top, int topFirst, Rows changed);

private:
    int height;
    std::vector<Image> smaller;
};
