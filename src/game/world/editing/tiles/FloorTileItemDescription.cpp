/*
 * Reads a floor tile's prefab and eraser flag on top of the shop item's fields, and builds its
 * shop icon.
 */
#include "game/world/editing/tiles/FloorTileItemDescription.h"

#include "engine/templates/Template.h"
#include "game/gamedata/descriptions/XmlFields.h"

void FloorTileItemDescription::DeclareFields(XmlFields& fields) {
    ShopItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab).Compared();
    fields.Attribute("isEraser", isEraser).Compared();
}

SceneObject* FloorTileItemDescription::CreateIcon(SceneObject* parent) {
    SceneObject* icon = Instantiate(TILE_ICON_CONTAINER_ASSET_PATH, parent);
    // The prefab hangs under the container's "Cell" descendant, and an eraser's prefab is shown
    // here too.
    Instantiate(prefab, icon->FindDescendant("Cell"));
    return icon;
}
