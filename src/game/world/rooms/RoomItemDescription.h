#pragma once

#include <string>
#include <vector>

#include "game/items/references/ItemReferenceDescription.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/rooms/RoomItemLayout.h"

namespace Item {
class RoomItem;
}

/// <room>: the one description of all rooms. Its item-count requirement says how many a level allows.
class RoomItemDescription : public ShopItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::RoomItem> CreateRoomItem();

    std::vector<int> CreateDefaultTiles(Vec2Int size) const;
    std::vector<RoomWallpaper> CreateDefaultWallpapers() const;

    int defaultTileId = 0;
    int defaultWallpaperId = 0;
    Vec2Int defaultSize{0, 0};
};

/// <room> among a new player's items.
class PlacedRoomDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    GridRect bounds;
    std::string tileIds;
};

/// <wallpaper> inside such a room.
class PlacedRoomWallpaperDescription : public ItemReferenceComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Apply(Item::BaseItem& item) const override;
    RoomWallpaper CreateRoomWallpaper() const { return {wallpaperId, facing, side}; }

    int wallpaperId = 0;
    BuildingFacing facing = BuildingFacing::LEFT;
    RoomWallSide side = RoomWallSide::Inside;
};
