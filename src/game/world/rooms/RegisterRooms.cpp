/*
 * Ties the names used for rooms, wallpapers and floor tiles to their C++ types, in one function
 * that fills the item mappings, the ground managers and the component registry.
 */
#include "game/world/rooms/RegisterRooms.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/FloorTileManager.h"
#include "game/world/editing/tiles/FloorTilePreview.h"
#include "game/world/ground/GroundManagers.h"
#include "game/world/rooms/RoomItemDescription.h"
#include "game/world/rooms/RoomManager.h"
#include "game/world/rooms/construction/RoomEditControls.h"
#include "game/world/rooms/construction/RoomEditPanel.h"
#include "game/world/rooms/menus/RoomHudButtons.h"
#include "game/world/rooms/wallpaper/EditWallpaper.h"
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

// Room and RoomWall are not registered here, because RoomItem::CreateRoom and
// IRoomExtension::CreateWall add them to their objects directly in code.
void RegisterRooms() {
    XmlToTypeMappings::AddMapping<RoomItemDescription>("room");
    XmlToTypeMappings::AddMapping<WallpaperItemDescription>("wallpaperItem");
    XmlToTypeMappings::AddMapping<FloorTileItemDescription>("tileItem");
    // The name "room" is used twice without a clash, since the mappings are separate: among items
    // it means the description of a room, and among item references a placed room. The wallpaper
    // of a placed room is in turn a component of such a reference.
    ItemReferenceXmlToTypeMappings::AddMapping<PlacedRoomDescription>("room");
    ItemReferenceComponentXmlToTypeMappings::AddMapping<PlacedRoomWallpaperDescription>("wallpaper");
    RegisterGroundManager<RoomManager>("RoomManager");

    // The registered names repeat the class names, so renaming a class here means checking
    // whatever refers to it by the old string.
    RegisterComponent<AddRoomButtons>("AddRoomButtons");
    RegisterComponent<BuyRoomButton>("BuyRoomButton");
    RegisterComponent<ConfirmBuyRoomButton>("ConfirmBuyRoomButton");
    RegisterComponent<ConfirmMoveRoomButton>("ConfirmMoveRoomButton");
    RegisterComponent<EditWallpaper>("EditWallpaper");
    RegisterComponent<FloorTileBadge>("FloorTileBadge");
    RegisterComponent<FloorTileManager>("FloorTileManager");
    RegisterComponent<FloorTilePreview>("FloorTilePreview");
    RegisterComponent<InactiveRoomButton>("InactiveRoomButton");
    RegisterComponent<RoomEditPanel>("RoomEditPanel");
    RegisterComponent<RoomMoveButton>("RoomMoveButton");
    RegisterComponent<RoomResizeButton>("RoomResizeButton");
    RegisterComponent<TileEditVisibilityButton>("TileEditVisibilityButton");
    RegisterComponent<ToggleWallButton>("ToggleWallButton");
    RegisterComponent<UnstashRoomButton>("UnstashRoomButton");
    RegisterComponent<WallpaperConfirmButton>("WallpaperConfirmButton");
}
