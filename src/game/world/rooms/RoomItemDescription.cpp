/*
 * Declares the XML fields of room descriptions and turns the descriptions into room items. A plain
 * description makes an item that has no placement yet, and supplies default tiles and wallpapers
 * on request. A placed room gets its position, size and tiles in the default layout, and each
 * wallpaper component adds one entry to that same layout.
 */
#include "game/world/rooms/RoomItemDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/rooms/IRoom.h"
#include "game/world/rooms/RoomItem.h"

void RoomItemDescription::DeclareFields(XmlFields& fields) {
    ShopItemDescription::DeclareFields(fields);
    fields.Attribute("defaultTileId", defaultTileId);
    fields.Attribute("defaultWallpaperId", defaultWallpaperId);
    fields.Attribute("defaultSizeX", defaultSize.x);
    fields.Attribute("defaultSizeY", defaultSize.y);
}

Ptr<Item::BaseItem> RoomItemDescription::CreateItem() {
    return CreateRoomItem();
}

Ptr<Item::RoomItem> RoomItemDescription::CreateRoomItem() {
    // RoomItem casts its description back to this type without a check, so it has to be made from
    // one.
    return Make<Item::RoomItem>(this);
}

std::vector<int> RoomItemDescription::CreateDefaultTiles(Vec2Int size) const {
    // A negative side counts as 0 before the cast, or it would wrap to a huge length. A size of 4
    // by 3 gives 12 tiles, -1 by 3 gives none.
    return std::vector<int>(static_cast<std::size_t>(std::max(size.x, 0)) * std::max(size.y, 0), defaultTileId);
}

std::vector<RoomWallpaper> RoomItemDescription::CreateDefaultWallpapers() const {
    // An id below 1 leaves the walls bare: no entries at all, rather than entries with an id of 0.
    if (defaultWallpaperId < 1) {
        return {};
    }
    std::vector<RoomWallpaper> wallpapers;
    for (const BuildingFacing facing : kRoomFacings) {
        wallpapers.push_back({defaultWallpaperId, facing, RoomWallSide::Inside});
        wallpapers.push_back({defaultWallpaperId, facing, RoomWallSide::Outside});
    }
    return wallpapers;
}

void PlacedRoomDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("x", bounds.x);
    fields.Attribute("y", bounds.y);
    fields.Attribute("sizeX", bounds.width);
    fields.Attribute("sizeY", bounds.height);
    fields.Attribute("tileIds", tileIds);
}

Ptr<Item::BaseItem> PlacedRoomDescription::CreateItem() const {
    const Ptr<Item::RoomItem> room = As<Item::RoomItem>(ItemReferenceDescription::CreateItem());
    if (room) {
        // Apply asks for the same layout id, so bounds, tiles and wallpapers meet in one
        // placement.
        RoomItemLayout& layout = room->GetOrCreateLayout(Item::BuildingItem::kDefaultLayoutId);
        layout.gridPosition = bounds.Position();
        layout.size = bounds.Size();
        layout.tileGrid.DecodeTileIds(tileIds);
    }
    return room;
}

void PlacedRoomWallpaperDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceComponentDescription::DeclareFields(fields);
    fields.Attribute("wallpaperId", wallpaperId);
    fields.AnyCaseAttribute("facing", facing);
    fields.AnyCaseAttribute("side", side);
}

void PlacedRoomWallpaperDescription::Apply(Item::BaseItem& item) const {
    if (auto* room = As<Item::RoomItem>(&item)) {
        // Appended without a look for an earlier entry. GetWallpaper returns the first match, so
        // of two entries for one face the earlier counts.
        room->GetOrCreateLayout(Item::BuildingItem::kDefaultLayoutId).wallpapers.push_back(CreateRoomWallpaper());
    }
}
