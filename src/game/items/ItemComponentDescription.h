#pragma once

#include "game/gamedata/descriptions/Description.h"

class ItemDescription;

namespace Item {
class ItemComponent;
}

/// One child of an item's <components>. Saved state finds its component by this id, so those of one item must differ.
class ItemComponentDescription : public Description {
public:
    /// Null gives the item no component.
    virtual Ptr<Item::ItemComponent> CreateComponent() = 0;

    /// Set once the element has been read.
    Ref<ItemDescription> itemDescription;
};
