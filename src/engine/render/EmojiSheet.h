#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/Material.h"

/// Packs the emoji that meshes show onto a few large textures, so that all signs draw together.
class EmojiSheet {
public:
    /// Shows the emoji, or the sprite of that name, across a mesh's texture coordinates. An unknown one logs a failure
    /// and shows nothing.
    Ptr<Material> MaterialFor(const std::string& emoji, const Shader& shader);

private:
    const Material::TextureUse& CellOf(const std::string& emoji);

    Ptr<Texture> page;
    std::map<std::string, Material::TextureUse> cells;
    std::map<std::pair<std::string, const Shader*>, Ptr<Material>> materials;
};
