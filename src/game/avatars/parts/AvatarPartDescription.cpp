/*
 * Turns the part elements of an item's XML into changes on a puppet. DeclareFields names the
 * attributes; Apply finds the body part, has CreateAvatarPart build a new AvatarPart, lets the
 * matching modifiers alter that and then applies it. The description itself is not altered, so it
 * can be applied again with other modifiers.
 */
#include "game/avatars/parts/AvatarPartDescription.h"

#include "engine/base/TypeName.h"
#include "engine/render/Material.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/parts/AvatarPart.h"
#include "game/avatars/parts/AvatarPartModifierDescription.h"
#include "game/gamedata/descriptions/XmlFields.h"

void AvatarPartDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // The default comes from the virtual method, because the member starts at 0 for every kind: a
    // texture part without the attribute gets 10.
    fields.Attribute("priority", priority, DefaultPriority());
}

void AvatarPartDescription::Apply(BodyParts& bodyParts, const AvatarPartModifiers& modifiers) const {
    // A puppet without this body part is left alone, and no part is made.
    SceneObject* bodyPart = bodyParts.GetBodyPart(Name());
    if (!bodyPart) {
        return;
    }
    const Ptr<AvatarPart> part = CreateAvatarPart();
    part->name = Name();
    for (const AvatarPartModifierDescription* modifier : modifiers) {
        // The question goes to the description, not to the part as altered so far. What one
        // modifier changes therefore has no influence on whether the next one matches.
        if (modifier->CanModify(*this)) {
            modifier->Modify(*part);
        }
    }
    part->Apply(*bodyPart, bodyParts);
}

std::string AvatarPartDescription::GetDiffToolDisplay() const {
    // Through typeid of the object itself, each subclass shows its own type name.
    return TypeName(typeid(*this)) + ": " + Name();
}

Ptr<AvatarPart> HideAvatarPartDescription::CreateAvatarPart() const {
    return Make<HideAvatarPart>();
}

Ptr<AvatarPart> ShowAvatarPartDescription::CreateAvatarPart() const {
    return Make<ShowAvatarPart>();
}

void PrefabAvatarPartOffsetDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("bodyPartName", bodyPartName);
    // An empty name puts the body part back at zero under its parent.
    fields.Attribute("anchorName", anchorName);
}

void PrefabAvatarPartDescription::DeclareFields(XmlFields& fields) {
    AvatarPartDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
    fields.Children("offset", offsets);
}

Ptr<AvatarPart> PrefabAvatarPartDescription::CreateAvatarPart() const {
    const Ptr<PrefabAvatarPart> part = Make<PrefabAvatarPart>();
    part->prefab = prefab;
    // Copies the pointers only. The offsets still belong to the description too, so a modifier
    // must not write to them.
    part->offsets = offsets;
    return part;
}

std::string PrefabAvatarPartDescription::GetDiffToolDisplay() const {
    return AvatarPartDescription::GetDiffToolDisplay() + "\n -- Prefab: " + prefab;
}

void SkinnedMeshAvatarPartDescription::DeclareFields(XmlFields& fields) {
    AvatarPartDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

Ptr<AvatarPart> SkinnedMeshAvatarPartDescription::CreateAvatarPart() const {
    const Ptr<SkinnedMeshAvatarPart> part = Make<SkinnedMeshAvatarPart>();
    // The part's mesh stays empty here; only a modifier names one.
    part->prefab = prefab;
    return part;
}

std::string SkinnedMeshAvatarPartDescription::GetDiffToolDisplay() const {
    return AvatarPartDescription::GetDiffToolDisplay() + "\n -- Prefab: " + prefab;
}

void TextureAvatarPartDescription::DeclareFields(XmlFields& fields) {
    AvatarPartDescription::DeclareFields(fields);
    const char* fixedId = FixedTextureId();
    fields.Attribute("texture", texture);
    fields.Attribute("materialIndex", materialIndex);
    fields.Attribute("textureId", textureId, std::string(fixedId ? fixedId : Material::kMainTexture));
    fields.Attribute("applyToAllRenderers", applyToAllRenderers);
    // On reading, the fixed id wins over the attribute: a skin part that names another textureId
    // still ends up with "_Gradient".
    if (fields.IsReading() && fixedId) {
        textureId = fixedId;
    }
}

// Shared by the three kinds of texture part, so that a field added here reaches all of them.
Ptr<AvatarPart> TextureAvatarPartDescription::Fill(TextureAvatarPart* part) const {
    part->texture = texture;
    part->materialIndex = materialIndex;
    part->textureId = textureId;
    part->applyToAllRenderers = applyToAllRenderers;
    return part;
}

Ptr<AvatarPart> TextureAvatarPartDescription::CreateAvatarPart() const {
    return Fill(Make<TextureAvatarPart>());
}

std::string TextureAvatarPartDescription::GetDiffToolDisplay() const {
    return AvatarPartDescription::GetDiffToolDisplay() + "\n -- Texture: " + texture + "\n -- TextureId: " + textureId;
}

Ptr<AvatarPart> SkinAvatarPartDescription::CreateAvatarPart() const {
    // Still a TextureAvatarPart, which is the type that TextureModifierDescription::Modify looks
    // for.
    return Fill(Make<SkinAvatarPart>());
}

Ptr<AvatarPart> OverlayAvatarPartDescription::CreateAvatarPart() const {
    return Fill(Make<OverlayAvatarPart>());
}
