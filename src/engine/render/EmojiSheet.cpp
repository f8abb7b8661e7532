/*
 * Draws each emoji once into a cell of a shared page, and hands out one material for each pair of
 * emoji and shader, whose tiling and offset show just that cell. Cells are kept for the life of
 * the sheet, and each holds on to its page, so a full page lives on after a new one takes its
 * place.
 */
#include "engine/render/EmojiSheet.h"

#include "engine/base/Log.h"
#include "engine/widgets/Atlas.h"

namespace {

constexpr int kCellsAcross = 8;
constexpr int kCellSide = 128;
/// Keeps neighbours from bleeding into each other in the smaller copies.
constexpr int kMargin = 4;
constexpr int kPageSide = kCellsAcross * kCellSide;

}  // namespace

Ptr<Material> EmojiSheet::MaterialFor(const std::string& emoji, const Shader& shader) {
    // A reference into the map, so that filling it below also stores it.
    Ptr<Material>& material = materials[{emoji, &shader}];
    if (!material) {
        const Material::TextureUse& cell = CellOf(emoji);
        material = Make<Material>(shader);
        material->SetTexture(Material::kMainTexture, cell.texture);
        material->SetTextureTiling(Material::kMainTexture, cell.tiling);
        material->SetTextureOffset(Material::kMainTexture, cell.offset);
    }
    return material;
}

const Material::TextureUse& EmojiSheet::CellOf(const std::string& emoji) {
    if (const auto found = cells.find(emoji); found != cells.end()) {
        return found->second;
    }
    // The count of cells so far gives the next place. A page holds 8 x 8 = 64, so the 65th emoji
    // gets index 0 and starts a new page.
    const int index = static_cast<int>(cells.size()) % (kCellsAcross * kCellsAcross);
    if (index == 0) {
        page = Make<Texture>(Image(kPageSide, kPageSide), TextureOptions{.mipmaps = true});
    }
    const Image picture = emoji.empty() ? Image() : Atlas::Draw(emoji, kCellSide - 2 * kMargin);
    // An unknown one still takes up a blank cell, so its failure is logged just once for a sheet.
    if (picture.IsEmpty() && !emoji.empty()) {
        Log::Failure("Unknown emoji or sprite \"{}\"", emoji);
    }
    const int left = index % kCellsAcross * kCellSide;
    const int top = index / kCellsAcross * kCellSide;
    page->Write(left + (kCellSide - picture.Width()) / 2, top + (kCellSide - picture.Height()) / 2, picture);

    // Cells are counted from the top but texture offsets from the bottom. Index 10 has left 256
    // and top 128, so its corner is (256, 768) and its offset (0.25, 0.75), with a tiling of
    // 0.125.
    const Vec2 corner(left, kPageSide - top - kCellSide);
    return cells[emoji] = {page, Vec2(kCellSide) / Vec2(kPageSide), corner / Vec2(kPageSide)};
}
