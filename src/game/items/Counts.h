#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A product of amounts that stops at the ends of int, so that no price or reward wraps around.
inline int SaturatingProduct(int a, int b) {
    const std::int64_t product = std::int64_t{a} * b;
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
