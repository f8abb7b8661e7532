#pragma once

#include <string_view>

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCutoutQueue = 2450;
inline constexpr int kTransparentQueue = 3000;

/// A way to draw a surface. They are:
///
///     Lit       Lit/Transparent       solid, in sun and shadow
///     Cutout    Cutout/Transparent    lit, with the outline of its texture: signs, leaves
///     Unlit     Unlit/Transparent     its own colour: lamps, screens, markers
///     Overlay                         unlit, blended and never hidden
///     Water                           lit, with moving ripples
///
/// All of them understand the properties listed in Material.h.
struct Shader {
    enum class Blend { Opaque, Cutout, Transparent };

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);
    static const Shader& Lit();

    std::string_view name;
    int renderQueue = kOpaqueQueue;
    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool testsDepth = true;
    bool isWater = false;
};
