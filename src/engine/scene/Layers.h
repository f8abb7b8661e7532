#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// Layers are known by name, and numbered as they are first mentioned. Layer 0 is "Default".
namespace Layers {

inline constexpr LayerMask kAll = ~LayerMask{0};

int Named(std::string_view name);
const std::string& NameOf(int layer);

/// The mask of layers given as "Ground" or "Ground, Default"; "*" is all layers and "-UILayer" takes one out again.
LayerMask Mask(std::string_view names);

constexpr bool Contains(LayerMask mask, int layer) {
    return ((mask >> layer) & 1U) != 0;
}

}  // namespace Layers
