#pragma once

#include "game/items/references/ItemReferenceDescription.h"
#include "game/world/buildings/BuildingFacing.h"

namespace Item {
class BuildingItem;
}

/// <building>: a building at a cell of the default layout. Its "facing" is a number.
class PlacedBuildingDescription : public ItemReferenceDescription {
public:
    /// Describes an owned building. Null when it is not placed in that layout.
    static Ptr<PlacedBuildingDescription> Create(const Item::BuildingItem& building, int layoutId);

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;
    /// Null when the id names no building.
    Ptr<Item::BuildingItem> CreateBuildingItem() const;

    int gridX = 0;
    int gridY = 0;
    BuildingFacing facing = BuildingFacing::LEFT;
};

/// <buildable built="true"/>: the building comes already built.
class PlacedBuildingBuildableBuildingComponentDescription : public ItemReferenceComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Apply(Item::BaseItem& item) const override;

    bool built = false;
};
