/*
 * Holds the fixed table of shaders and looks them up by exact name. The entries live as long as
 * the program, so the pointers handed out stay valid and can serve as an identity, as in the
 * Renderer's key for shared materials.
 */
#include "engine/render/Shader.h"

#include <array>

namespace {

using Blend = Shader::Blend;

// One past the transparent queue, 3001, which sets overlays apart from other blended surfaces.
constexpr int kOverlayQueue = kTransparentQueue + 1;

constexpr std::array kShaders = {
    Shader{.name = "Lit"},
    Shader{.name = "Lit/Transparent", .renderQueue = kTransparentQueue, .blend = Blend::Transparent},
    Shader{.name = "Cutout", .renderQueue = kCutoutQueue, .blend = Blend::Cutout},
    Shader{.name = "Cutout/Transparent", .renderQueue = kTransparentQueue, .blend = Blend::Transparent},
    Shader{.name = "Unlit", .isLit = false},
    Shader{.name = "Unlit/Transparent", .renderQueue = kTransparentQueue, .blend = Blend::Transparent, .isLit = false},
    Shader{.name = "Overlay",
           .renderQueue = kOverlayQueue,
           .blend = Blend::Transparent,
           .isLit = false,
           .testsDepth = false},
    Shader{.name = "Water", .renderQueue = kOpaqueQueue + 1, .isWater = true},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : kShaders) {
        if (shader.name == name) {
            return &shader;
        }
    }
    return nullptr;
}

// Relies on "Lit" staying first in the table.
const Shader& Shader::Lit() {
    return kShaders.front();
}
