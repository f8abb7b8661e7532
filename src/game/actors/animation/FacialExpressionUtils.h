#pragma once

#include <string_view>

class Material;
class SceneObject;

/// A face shows one cell of a strip of expressions.
namespace FacialExpressionUtils {

/// Where a figure keeps its face.
inline constexpr std::string_view kHeadBodyPart = "head";
inline constexpr int kFaceMaterialIndex = 1;
inline constexpr std::string_view kFaceTextureId = "_BlendTex";

/// On the first renderer in the container, if there is one.
void SetExpression(int index, SceneObject* faceContainer, int faceMaterialIndex, std::string_view textureId);
void SetExpression(int index, Material& material, std::string_view textureId);

}  // namespace FacialExpressionUtils
