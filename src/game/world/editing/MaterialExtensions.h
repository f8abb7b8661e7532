/*
 * Declares setters for shader properties, keyed by an enum instead of by strings.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"

class Material;
class Texture;

// The spelling counts: the setters build property names from it, so renaming an entry changes
// which property is written.
NAMED_ENUM(MaterialAttribute, PrimaryTexture, SecondaryTexture, Color, Alpha, Tint, Luma, Saturation, DebugBlend);

/// Sets a material's properties by what they mean.
namespace MaterialExtensions {

void SetFloat(Material& material, MaterialAttribute attribute, float value);
void SetInt(Material& material, MaterialAttribute attribute, int value);
void SetColor(Material& material, MaterialAttribute attribute, const Color& value);
void SetTexture(Material& material, MaterialAttribute attribute, Texture* texture);

}  // namespace MaterialExtensions
