#pragma once

#include "game/items/ItemComponent.h"

namespace Item {

class BuildingItem;

/// The base of the item components that belong to a building.
class BuildingItemComponent : public ItemComponent {
public:
    /// Null on an item that is no building.
    BuildingItem* GetBuildingItem() const;

protected:
    using ItemComponent::ItemComponent;

    /// False for a building of a visited world; true also for one that nobody owns yet.
    bool IsOnOwnWorld() const;
};

}  // namespace Item
