/*
 * Decides which parts an item's modifiers alter, and writes the changes into them.
 * AvatarPartDescription::Apply first shows CanModify the description, then gives Modify the part
 * made from it, so the types tested in both must correspond.
 */
#include "game/avatars/parts/AvatarPartModifierDescription.h"

#include "game/avatars/parts/AvatarPart.h"
#include "game/avatars/parts/AvatarPartDescription.h"
#include "game/gamedata/descriptions/XmlFields.h"

void AvatarPartModifierDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("part", part);
}

bool AvatarPartModifierDescription::CanModify(const AvatarPartDescription& partDescription) const {
    return part == partDescription.Name();
}

void SkinnedMeshModifierDescription::DeclareFields(XmlFields& fields) {
    AvatarPartModifierDescription::DeclareFields(fields);
    fields.Attribute("mesh", mesh);
    fields.Attribute("prefab", prefab);
}

bool SkinnedMeshModifierDescription::CanModify(const AvatarPartDescription& partDescription) const {
    return AvatarPartModifierDescription::CanModify(partDescription) &&
           IsDescriptionOf<SkinnedMeshAvatarPartDescription>(partDescription);
}

void SkinnedMeshModifierDescription::Modify(AvatarPart& avatarPart) const {
    if (auto* meshPart = As<SkinnedMeshAvatarPart>(&avatarPart)) {
        // An unset value keeps what the part has. A prefab that is set but empty does replace it,
        // and the body part is then not drawn.
        meshPart->mesh = mesh.value_or(meshPart->mesh);
        meshPart->prefab = prefab.value_or(meshPart->prefab);
    }
}

void TextureModifierDescription::DeclareFields(XmlFields& fields) {
    AvatarPartModifierDescription::DeclareFields(fields);
    fields.Attribute("texture", texture);
    fields.Attribute("textureId", textureId);
    fields.Attribute("materialIndex", materialIndex, kAnyMaterial);
}

bool TextureModifierDescription::CanModify(const AvatarPartDescription& partDescription) const {
    const auto* texturePart = As<TextureAvatarPartDescription>(&partDescription);
    // All filters must hold. With materialIndex 1 and no textureId, a part on material 1 matches
    // whatever its texture id, while one on material 0 does not.
    return texturePart && AvatarPartModifierDescription::CanModify(partDescription) &&
           (materialIndex < 0 || materialIndex == texturePart->materialIndex) &&
           (!textureId || *textureId == texturePart->textureId);
}

void TextureModifierDescription::Modify(AvatarPart& avatarPart) const {
    if (auto* texturePart = As<TextureAvatarPart>(&avatarPart)) {
        // Only the texture changes; textureId and materialIndex serve as filters.
        texturePart->texture = texture;
    }
}

bool SkinModifierDescription::CanModify(const AvatarPartDescription& partDescription) const {
    // Does not call the base, so part, textureId and materialIndex have no effect on a skin
    // modifier.
    return IsDescriptionOf<SkinAvatarPartDescription>(partDescription);
}
