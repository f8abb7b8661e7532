#pragma once

#include "engine/scene/Component.h"

class Camera;
class FriendNode;
class Texture;

/// A photo booth: a puppet, and a camera that looks at it.
class AvatarPortraitRenderer : public Component {
public:
    /// Null when the record has no avatar, or nothing can be drawn on this machine.
    Ptr<Texture> CreateAvatarPortrait(int portraitWidth, int portraitHeight, const FriendNode& friendNode);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Camera> cam;
    Ref<SceneObject> puppet;
};
