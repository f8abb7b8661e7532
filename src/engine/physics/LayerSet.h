#pragma once

#include <string_view>

inline constexpr unsigned kAllLayers = ~0U;

/// A layer mask as a template field: layer names separated by spaces. A list that starts with "!Name" means all
/// layers but those marked so.
struct LayerSet {
    unsigned bits = kAllLayers;
};

bool ParseField(std::string_view text, LayerSet& value);
