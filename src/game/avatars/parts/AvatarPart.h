#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"

class BodyParts;
class PrefabAvatarPartOffsetDescription;
class SceneObject;

/// One change to a puppet. It is made afresh each time, so that modifiers can alter it before it is applied.
class AvatarPart : public Managed {
public:
    virtual void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const = 0;

    std::string name;
};

class HideAvatarPart : public AvatarPart {
public:
    void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const override;
};

class ShowAvatarPart : public AvatarPart {
public:
    void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const override;
};

/// Hangs a template on the body part, in place of the last one.
class PrefabAvatarPart : public AvatarPart {
public:
    void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const override;

    std::string prefab;
    std::vector<Ptr<PrefabAvatarPartOffsetDescription>> offsets;
};

/// Gives the body part the shapes and materials of a template's FigurePart. Without a template it is not drawn.
class SkinnedMeshAvatarPart : public AvatarPart {
public:
    void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const override;

    std::string prefab;
    /// The child of the template to take them from, if it has one of that name.
    std::string mesh;
};

/// Swaps one texture of one material.
class TextureAvatarPart : public AvatarPart {
public:
    void Apply(SceneObject& bodyPart, BodyParts& bodyParts) const override;

    std::string texture;
    int materialIndex = 0;
    std::string textureId;
    bool applyToAllRenderers = false;
};

class SkinAvatarPart : public TextureAvatarPart {};
class OverlayAvatarPart : public TextureAvatarPart {};
