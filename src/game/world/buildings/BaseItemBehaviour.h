#pragma once

#include "engine/scene/Component.h"

namespace Item {
class BaseItem;
}

/// A component whose object shows an item.
class BaseItemBehaviour : public Component {
public:
    Ptr<Item::BaseItem> baseItem;
};
