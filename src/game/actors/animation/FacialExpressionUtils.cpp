/*
 * Selects a cell of a texture strip by shifting the material's horizontal offset; the container
 * overload does nothing when no renderer or material is found.
 */
#include "game/actors/animation/FacialExpressionUtils.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace FacialExpressionUtils {

void SetExpression(int index, SceneObject* faceContainer, int faceMaterialIndex, std::string_view textureId) {
    Renderer* renderer = faceContainer ? faceContainer->GetInChildren<Renderer>() : nullptr;
    if (Material* material = renderer ? renderer->OwnMaterial(faceMaterialIndex) : nullptr) {
        SetExpression(index, *material, textureId);
    }
}

void SetExpression(int index, Material& material, std::string_view textureId) {
    // With a horizontal tiling of 0.25, index 2 gives an offset of 0.5, the third cell.
    material.SetTextureOffset(textureId, {material.TextureTiling(textureId).x * static_cast<float>(index), 0});
}

}  // namespace FacialExpressionUtils
