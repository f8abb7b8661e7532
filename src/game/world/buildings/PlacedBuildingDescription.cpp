/*
 * Turns an owned building's place in a layout into an XML record, and such a record back into a
 * building item. The new item gets the cell and the facing as its default layout, whichever layout
 * they were taken from. A component record can also mark the item's construction as done.
 */
#include "game/world/buildings/PlacedBuildingDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

Ptr<PlacedBuildingDescription> PlacedBuildingDescription::Create(const Item::BuildingItem& building, int layoutId) {
    const BuildingItemLayout* layout = building.GetLayout(layoutId);
    if (!layout) {
        return nullptr;
    }
    const auto placed = Make<PlacedBuildingDescription>();
    placed->itemId = building.description->id;
    placed->gridX = layout->gridPosition.x;
    placed->gridY = layout->gridPosition.y;
    placed->facing = layout->facing;
    return placed;
}

void PlacedBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("x", gridX);
    fields.Attribute("y", gridY);
    // The attribute is a number, so the facing passes through an int. It is cast back only when
    // reading; writing leaves the field alone.
    int facingNumber = static_cast<int>(facing);
    fields.Attribute("facing", facingNumber);
    if (fields.IsReading()) {
        facing = static_cast<BuildingFacing>(facingNumber);
    }
}

Ptr<Item::BaseItem> PlacedBuildingDescription::CreateItem() const {
    return CreateBuildingItem();
}

Ptr<Item::BuildingItem> PlacedBuildingDescription::CreateBuildingItem() const {
    const Ptr<Item::BuildingItem> building = As<Item::BuildingItem>(ItemReferenceDescription::CreateItem());
    if (building) {
        building->SetDefaultLayout({gridX, gridY}, facing);
    }
    return building;
}

void PlacedBuildingBuildableBuildingComponentDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceComponentDescription::DeclareFields(fields);
    fields.Attribute("built", built);
}

void PlacedBuildingBuildableBuildingComponentDescription::Apply(Item::BaseItem& item) const {
    auto* construction = item.FindComponent<Item::BuildableBuildingComponent>();
    // A false flag changes nothing, so it does not undo works already done, and an item without a
    // construction component is left as it is.
    if (built && construction) {
        construction->SetBuilt();
    }
}
