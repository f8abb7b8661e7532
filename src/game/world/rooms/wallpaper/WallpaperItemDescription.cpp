/*
 * Ties a wallpaper's shop entry to its material: the name read from the XML is loaded on demand,
 * and its texture is shown on the icon. The item that it creates carries no save data beyond a
 * dummy header.
 */
#include "game/world/rooms/wallpaper/WallpaperItemDescription.h"

#include "engine/render/Renderer.h"
#include "engine/templates/Template.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/saves/SerializerUtils.h"

void WallpaperItemDescription::DeclareFields(XmlFields& fields) {
    fields.Attribute("material", material).Compared();
    ShopItemDescription::DeclareFields(fields);
}

Ptr<Item::BaseItem> WallpaperItemDescription::CreateItem() {
    return Make<WallpaperItem>(this);
}

SceneObject* WallpaperItemDescription::CreateIcon(SceneObject* parent) {
    SceneObject* icon = Instantiate(WALLPAPER_ICON_CONTAINER_ASSET_PATH, parent);
    // Without a material the icon is still returned, with the container's own swatch.
    if (const Ptr<Material> paper = LoadWallpaperMaterial()) {
        Material* swatch = icon->GetInChildren<Renderer>(Inactive::Include)->OwnMaterial();
        swatch->SetTexture(Material::kMainTexture, paper->GetTexture());
        swatch->SetTextureTiling(Material::kMainTexture, Vec2(paper->TextureTiling().x));
    }
    return icon;
}

Ptr<Material> WallpaperItemDescription::LoadWallpaperMaterial() const {
    return Material::Load(material);
}

void WallpaperItem::WriteSaveDataImpl(BinaryWriter& writer) {
    // ReadSaveDataImpl reads this same header back, so the two must change together.
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void WallpaperItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}
