#pragma once

#include <string_view>

class Component;
class SceneObject;

namespace Utils::AvatarUtils {

/// Shows a character in a menu, dressed as that actor and playing that animation. Nothing without a container.
void SetAvatarPortrait(Component& host, SceneObject* container, std::string_view prefabName, int actorId,
                       std::string_view animation);

}  // namespace Utils::AvatarUtils
