#pragma once

#include <string_view>

inline constexpr unsigned kAllLayers = ~0U;

/// A layer mask as a template field: "Ground, Default", or "*, -UILayer" for all layers but one.
struct LayerSet {
    unsigned bits = kAllLayers;
};

bool ParseField(std::string_view text, LayerSet& value);
