#pragma once

#include <string>
#include <string_view>

#include "game/world/catalogue/ShopItemDescription.h"

/// <tileItem>: it is bought once, and can then be laid on any number of cells.
class FloorTileItemDescription : public ShopItemDescription {
public:
    static constexpr std::string_view TILE_ICON_CONTAINER_ASSET_PATH = "Environment/FloorTiles/TileIconContainer";

    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    /// The template, which covers the cell from its origin to (1, 0, 1).
    std::string prefab;
    /// It is stored like any other, and shows as bare ground.
    bool isEraser = false;
};
