#pragma once

#include "engine/base/Math.h"
#include "game/items/BaseItem.h"

class BaseItemBehaviour;

namespace Item {

/// A piece of scenery that stands off the grid. Its place is not saved.
class PrefabItem : public BaseItem {
public:
    using BaseItem::BaseItem;

    /// Puts the item into the scene. The parent may be null.
    BaseItemBehaviour* CreatePrefabItemBehaviour(SceneObject* parent);

    Vec3 position{0, 0, 0};
};

}  // namespace Item
