#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace BodyPartsName {

inline constexpr std::string_view LEFT_HAND_ITEM = "leftHandItem";
inline constexpr std::string_view RIGHT_HAND_ITEM = "rightHandItem";

}  // namespace BodyPartsName

/// Knows the objects of a puppet that avatar items change.
class BodyParts : public Component {
public:
    /// Null when it has none of that name.
    virtual SceneObject* GetBodyPart(std::string_view name) const = 0;
};
