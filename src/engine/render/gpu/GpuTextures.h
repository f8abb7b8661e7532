#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gpu/MipChain.h"

/// The card's copies of the textures. Like all that lives on the card, they end with its context.
class GpuTextures {
public:
    /// Binds it to the active unit, after sending whatever has changed.
    void Bind(Texture& texture);
    void DropUnused();

private:
    struct Copy {
        Ref<Texture> source;
        unsigned id = 0;
        int width = 0;
        int height = 0;
        /// For a texture with smaller copies, those that were sent, kept to remake what the rows that change reach.
        std::optional<MipChain> levels;
    };

    std::unordered_map<std::uint64_t, Copy> copies;
};
