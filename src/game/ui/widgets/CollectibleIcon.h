#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Sprite;

/// An icon that game data names by its sprite.
class CollectibleIcon : public Component {
public:
    /// An unknown name is logged, and leaves the icon blank.
    void SetSpriteName(std::string_view name);
    void DeclareFields(Fields& fields) override;

private:
    /// Without it, the first sprite on or under the object.
    Ref<Sprite> sprite;
};
