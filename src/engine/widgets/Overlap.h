#pragma once

#include "engine/base/Math.h"

// What a player notices of two things on the screen, in interface units, of which the screen is 720 high. The HUD that
// makes way for a window and the check of a screen's layout judge by these same measures, so that what the one clears
// the other does not report.

/// Two things that share less than this across or up merely touch.
constexpr float kLeastOverlap = 3;
/// An edge that takes less than this off a thing leaves it whole.
constexpr float kLeastCut = 2;

/// Whether the two share at least `least` across and up.
inline bool OverlapsBy(const Rect& one, const Rect& other, float least) {
    const Rect both = one.Intersection(other);
    return !both.IsEmpty() && both.width >= least && both.height >= least;
}
