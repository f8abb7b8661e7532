#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class AvatarPart;
class AvatarPartModifierDescription;
class BodyParts;
class TextureAvatarPart;

using AvatarPartModifiers = std::vector<Ptr<AvatarPartModifierDescription>>;

/// Lower ones are applied first, so that a texture lands on the shapes that another part put in place.
namespace AvatarPartPriority {

inline constexpr int DEFAULT = 0;
inline constexpr int TEXTURE = 10;

}  // namespace AvatarPartPriority

/// A child of an item's <parts>: what it does to the body part of this name.
class AvatarPartDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual Ptr<AvatarPart> CreateAvatarPart() const = 0;
    /// Of two modifiers that alter the same thing, the later one wins.
    void Apply(BodyParts& bodyParts, const AvatarPartModifiers& modifiers) const;
    /// For a comparison of two versions of the game data.
    virtual std::string GetDiffToolDisplay() const;

    int priority = AvatarPartPriority::DEFAULT;

protected:
    virtual int DefaultPriority() const { return AvatarPartPriority::DEFAULT; }
};

using AvatarParts = std::vector<Ptr<AvatarPartDescription>>;
using AvatarPartXmlToTypeMappings = DescriptionXmlToTypeMappings<AvatarPartDescription>;

/// <hidePart>
class HideAvatarPartDescription : public AvatarPartDescription {
public:
    Ptr<AvatarPart> CreateAvatarPart() const override;
};

/// <showPart>
class ShowAvatarPartDescription : public AvatarPartDescription {
public:
    Ptr<AvatarPart> CreateAvatarPart() const override;
};

/// <offset>: moves another body part onto an anchor of the attachment.
class PrefabAvatarPartOffsetDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string bodyPartName;
    std::string anchorName;
};

/// <prefabPart>
class PrefabAvatarPartDescription : public AvatarPartDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<AvatarPart> CreateAvatarPart() const override;
    std::string GetDiffToolDisplay() const override;

    std::string prefab;
    std::vector<Ptr<PrefabAvatarPartOffsetDescription>> offsets;
};

/// <skinnedMeshPart>
class SkinnedMeshAvatarPartDescription : public AvatarPartDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<AvatarPart> CreateAvatarPart() const override;
    std::string GetDiffToolDisplay() const override;

    std::string prefab;
};

/// <texturePart>
class TextureAvatarPartDescription : public AvatarPartDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<AvatarPart> CreateAvatarPart() const override;
    std::string GetDiffToolDisplay() const override;

    std::string texture;
    int materialIndex = 0;
    std::string textureId;
    bool applyToAllRenderers = false;

protected:
    int DefaultPriority() const override { return AvatarPartPriority::TEXTURE; }
    /// Takes the place of whatever the XML says; null for none.
    virtual const char* FixedTextureId() const { return nullptr; }
    Ptr<AvatarPart> Fill(TextureAvatarPart* part) const;
};

/// <skinPart>: takes the tone of whichever skin is worn.
class SkinAvatarPartDescription : public TextureAvatarPartDescription {
public:
    Ptr<AvatarPart> CreateAvatarPart() const override;

protected:
    const char* FixedTextureId() const override { return "_Gradient"; }
};

/// <overlayPart>: a face or a print.
class OverlayAvatarPartDescription : public TextureAvatarPartDescription {
public:
    Ptr<AvatarPart> CreateAvatarPart() const override;

protected:
    const char* FixedTextureId() const override { return "_BlendTex"; }
};
