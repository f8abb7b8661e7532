#pragma once

#include <string>

#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class AvatarPart;
class AvatarPartDescription;

/// A child of an item's <modifiers>: how it alters the parts of whatever is worn with it.
class AvatarPartModifierDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    virtual bool CanModify(const AvatarPartDescription& partDescription) const;
    virtual void Modify(AvatarPart& avatarPart) const = 0;

    /// The name of the parts that it alters.
    std::string part;
};

using AvatarPartModifierXmlToTypeMappings = DescriptionXmlToTypeMappings<AvatarPartModifierDescription>;

/// <skinnedMesh>: what it does not name stays as it is.
class SkinnedMeshModifierDescription : public AvatarPartModifierDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool CanModify(const AvatarPartDescription& partDescription) const override;
    void Modify(AvatarPart& avatarPart) const override;

    OptionalText mesh;
    OptionalText prefab;
};

/// <texture>: without a texture it clears the part's.
class TextureModifierDescription : public AvatarPartModifierDescription {
public:
    static constexpr int kAnyMaterial = -1;

    void DeclareFields(XmlFields& fields) override;
    bool CanModify(const AvatarPartDescription& partDescription) const override;
    void Modify(AvatarPart& avatarPart) const override;

    std::string texture;
    /// None for any.
    OptionalText textureId;
    int materialIndex = kAnyMaterial;
};

/// <skin>: alters every skin part, whatever its name.
class SkinModifierDescription : public TextureModifierDescription {
public:
    bool CanModify(const AvatarPartDescription& partDescription) const override;
};
