/*
 * Declares the fields of the records that describe the player's world: buildings, rooms,
 * expansions and the layouts they are placed in. Item records keep a list of layout records, and
 * each of those carries a layout id, so one building or room can stand differently in different
 * layouts. The overrides bind members to string keys, and RegisterWorldNodes registers the types
 * under their class names.
 */
#include "game/server/records/WorldNodes.h"

#include "game/server/records/RecordFields.h"

void BuildingItemLayoutNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("facing", facing);
}

void BuildingItemNode::DeclareFields(RecordFields& fields) {
    // Declares the item's own fields first; the gifted flag and the placements are what a building
    // adds to them.
    ItemNode::DeclareFields(fields);
    fields.Add("gifted", gifted);
    fields.Add("layouts", layouts);
}

void BuildableBuildingComponentNode::DeclareFields(RecordFields& fields) {
    // This record extends ComponentNode rather than ItemNode, so its inherited fields come from
    // there, and its registration below names the same parent.
    ComponentNode::DeclareFields(fields);
    fields.Add("unpacked", unpacked);
    fields.Add("appointment", appointment);
}

void TileGridNode::DeclareFields(RecordFields& fields) {
    // The ids form one flat list without a width or height, so a cell's position cannot be worked
    // out from this record alone.
    fields.Add("tileIds", tileIds);
}

void RoomWallpaperNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("facing", facing);
    fields.Add("side", side);
}

void RoomItemLayoutNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("x", x);
    fields.Add("y", y);
    // The size belongs to the placement, not to the room item, so the same room may have another
    // size in another layout.
    fields.Add("sizeX", sizeX);
    fields.Add("sizeY", sizeY);
    fields.Add("facing", facing);
    fields.Add("wallpapers", wallpapers);
    fields.Add("tileGrid", tileGrid);
}

void RoomItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("layouts", layouts);
}

void MoveRoomBuildingNode::DeclareFields(RecordFields& fields) {
    // The key is uid here, where the layout records use id for the layout: this number picks out a
    // building, and x and y give its new cell.
    fields.Add("uid", uid);
    fields.Add("x", x);
    fields.Add("y", y);
}

void MoveRoomBuildingsNode::DeclareFields(RecordFields& fields) {
    fields.Add("buildings", buildings);
}

void ExpansionItemLayoutNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    // Expansion layouts carry no position or size, just the layout id and the ground tiles.
    fields.Add("tileGrid", tileGrid);
}

void ExpansionItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("layouts", layouts);
}

void PurchaseExpansionItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // The entries are typed as ItemNode, so one list can mix different kinds of item.
    fields.Add("addItems", addItems);
}

void LayoutSlotNode::DeclareFields(RecordFields& fields) {
    fields.Add("id", id);
    fields.Add("name", name);
}

void LayoutItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    // Names a layout by number, as the id in the building, room and expansion layout records does.
    fields.Add("activeLayoutId", activeLayoutId);
    fields.Add("slots", slots);
}

// Types that extend ItemNode or ComponentNode name that parent as the second argument; the rest
// derive directly from Utils::JsonNode and are registered with one.
void RegisterWorldNodes() {
    RegisterRecord<BuildingItemLayoutNode>("BuildingItemLayoutNode");
    RegisterRecord<BuildingItemNode, ItemNode>("BuildingItemNode");
    RegisterRecord<BuildableBuildingComponentNode, ComponentNode>("BuildableBuildingComponentNode");
    RegisterRecord<TileGridNode>("TileGridNode");
    RegisterRecord<RoomWallpaperNode>("RoomWallpaperNode");
    RegisterRecord<RoomItemLayoutNode>("RoomItemLayoutNode");
    RegisterRecord<RoomItemNode, ItemNode>("RoomItemNode");
    RegisterRecord<MoveRoomBuildingNode>("MoveRoomBuildingNode");
    RegisterRecord<MoveRoomBuildingsNode>("MoveRoomBuildingsNode");
    RegisterRecord<ExpansionItemLayoutNode>("ExpansionItemLayoutNode");
    RegisterRecord<ExpansionItemNode, ItemNode>("ExpansionItemNode");
    RegisterRecord<PurchaseExpansionItemNode, ItemNode>("PurchaseExpansionItemNode");
    RegisterRecord<LayoutSlotNode>("LayoutSlotNode");
    RegisterRecord<LayoutItemNode, ItemNode>("LayoutItemNode");
}
