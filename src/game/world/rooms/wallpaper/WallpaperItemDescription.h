#pragma once

#include <string>
#include <string_view>

#include "game/items/BaseItem.h"
#include "game/world/catalogue/ShopItemDescription.h"

class Material;

/// <wallpaperItem>: it is bought once, and can then be hung on any number of walls.
class WallpaperItemDescription : public ShopItemDescription {
public:
    static constexpr std::string_view WALLPAPER_ICON_CONTAINER_ASSET_PATH = "Wallpapers/WallpaperIconContainer";

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// Null when there is no such material.
    Ptr<Material> LoadWallpaperMaterial() const;

    std::string material;
};

class WallpaperItem : public Item::BaseItem {
public:
    explicit WallpaperItem(WallpaperItemDescription* description) : BaseItem(description) {}

protected:
    using BaseItem::ReadSaveDataImpl;
    using BaseItem::WriteSaveDataImpl;
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
};
