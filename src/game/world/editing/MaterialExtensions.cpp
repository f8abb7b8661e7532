/*
 * Translates material attributes into shader property names and writes the values under them.
 */
#include "game/world/editing/MaterialExtensions.h"

#include "engine/render/Material.h"

namespace MaterialExtensions {

namespace {

// Alpha becomes "_ParamAlpha".
std::string ParameterName(MaterialAttribute attribute) {
    return "_Param" + EnumName(attribute);
}

}  // namespace

void SetFloat(Material& material, MaterialAttribute attribute, float value) {
    material.SetFloat(ParameterName(attribute), value);
}

void SetInt(Material& material, MaterialAttribute attribute, int value) {
    // Integers travel as floats, so they are exact only up to 16777216 in size.
    SetFloat(material, attribute, static_cast<float>(value));
}

void SetColor(Material& material, MaterialAttribute attribute, const Color& value) {
    material.SetColor(ParameterName(attribute), value);
}

void SetTexture(Material& material, MaterialAttribute attribute, Texture* texture) {
    // Textures go without the "Param" part: SecondaryTexture is written to "_SecondaryTexture",
    // while PrimaryTexture goes to the material's main texture.
    const bool isMain = attribute == MaterialAttribute::PrimaryTexture;
    material.SetTexture(isMain ? std::string(Material::kMainTexture) : "_" + EnumName(attribute), texture);
}

}  // namespace MaterialExtensions
