#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Camera;
class FriendNode;
class Texture;

/// A photo booth: a puppet, and a camera that looks at it.
class AvatarPortraitRenderer : public Component {
public:
    /// What the booth's camera sees. A camera that saw the interface's layer would paint every menu on it, a whole
    /// friend bar among them, for each portrait.
    static constexpr const char* kLayerName = "PortraitLayer";

    /// Null when the record has no avatar, or nothing can be drawn on this machine.
    Ptr<Texture> CreateAvatarPortrait(int portraitWidth, int portraitHeight, const FriendNode& friendNode);
    /// What a portrait of the record shows, in words: two records with the same look give the same picture. None when
    /// the record has no avatar.
    static std::optional<std::string> LookOf(const FriendNode& friendNode);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Camera> cam;
    Ref<SceneObject> puppet;
};
