/*
 * Paints each sprite or letter once for each combination of size and style, and packs the pictures
 * in rows, called shelves, on large texture pages. Sprite and Letter search their maps first; on a
 * miss they paint and hand the picture to Pack, which frames it, finds room through ShelfFor and
 * writes it to the page. BeginPicture belongs before a picture's requests, since it may discard
 * all pages and patches.
 */
#include "engine/widgets/AtlasPages.h"

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"
#include "engine/widgets/SpriteArt.h"

#include <algorithm>

namespace {

constexpr int kPageSize = 2048;
// Checked only in BeginPicture, so a single picture may go beyond it without losing its patches
// midway.
constexpr std::size_t kMostPages = 4;
constexpr int kLargestPatch = 1024;
/// All the detail that the emoji font has.
constexpr int kEmojiPixels = 128;
constexpr int kShelfStep = 8;

void ToneImage(Image& image, Tone tone) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.At(x, y) = Pixel::From(Toned(image.At(x, y).ToColor(), tone));
        }
    }
}

/// Filtering mixes in a pixel's neighbours: so the edge is repeated all round, and clear pixels borrow a colour.
Image ReadyForFiltering(const Image& image) {
    // The image must not be empty, since std::clamp needs ordered bounds; Pack turns empty ones
    // away first.
    const auto at = [&](int x, int y) {
        return image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
    };
    Image framed(image.Width() + 2, image.Height() + 2);
    for (int y = -1; y <= image.Height(); ++y) {
        for (int x = -1; x <= image.Width(); ++x) {
            Pixel pixel = at(x, y);
            // A clear pixel takes the colour of the most opaque among itself and its four
            // neighbours, but stays clear. Otherwise its own unseen colour would tint the edge.
            if (pixel.a == 0) {
                pixel =
                    std::ranges::max({pixel, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}, {}, &Pixel::a);
                pixel.a = 0;
            }
            framed.At(x + 1, y + 1) = pixel;
        }
    }
    return framed;
}

}  // namespace

void AtlasPages::BeginPicture(float pixelsPerUnit) {
    if (pixelsPerUnit != resolution || pages.size() > kMostPages) {
        *this = {};
        // Set after the reset, which puts it back to zero.
        resolution = pixelsPerUnit;
    }
}

const AtlasPatch& AtlasPages::Sprite(const SpriteArt& art, int pixels, Tone tone) {
    const bool isOneEmoji = art.layers.size() == 1 && art.layers.front().form == SpriteLayer::Form::Emoji;
    // Clamped before the search, so that an emoji asked for at 300 and at 500 pixels shares one
    // entry of 128.
    pixels = std::clamp(pixels, 1, isOneEmoji ? kEmojiPixels : kLargestPatch);
    const auto [entry, isNew] = sprites.try_emplace({&art, pixels, tone});
    if (isNew) {
        const Rect painted = art.PaintedRect();
        Image image = art.Paint(static_cast<float>(pixels) / std::max(painted.width, painted.height));
        if (tone != Tone::Full) {
            ToneImage(image, tone);
        }
        entry->second = Pack(image);
    }
    return entry->second;
}

const AtlasPatch& AtlasPages::Letter(Typeface& face, char32_t letter, std::optional<unsigned> fontGlyph, int pixels,
                                     float spread) {
    const auto [entry, isNew] = letters.try_emplace({&face, letter, fontGlyph, pixels, spread});
    if (isNew) {
        const GlyphImage glyph =
            fontGlyph ? face.DrawGlyph(*fontGlyph, pixels, spread) : face.DrawLetter(letter, pixels, spread);
        entry->second = Pack(glyph.image);
        // Set after packing, because the assignment above replaces the whole patch.
        entry->second.corner = glyph.corner;
    }
    return entry->second;
}

AtlasPatch AtlasPages::Pack(const Image& image) {
    // The patch without a texture is kept in the map too, so such a picture is not painted again.
    if (image.IsEmpty() || std::max(image.Width(), image.Height()) > kLargestPatch) {
        return {};
    }
    const Image framed = ReadyForFiltering(image);
    Shelf& shelf = ShelfFor(framed.Width(), framed.Height());
    pages[shelf.page]->Write(shelf.used, shelf.top, framed);

    AtlasPatch patch;
    patch.texture = pages[shelf.page];
    patch.pixels = Vec2(image.Width(), image.Height());
    // Skips the frame. A 30 by 20 picture on a new shelf at the top takes 32 by 22 pixels, its own
    // begin at (1, 1), and the next picture's frame starts at 32.
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    patch.uv = Rect::FromMinMax(corner / Vec2(kPageSize), (corner + patch.pixels) / Vec2(kPageSize));
    shelf.used += framed.Width();
    return patch;
}

// Heights are rounded up to steps of 8, 22 to 24 for example, so that similar pictures share a
// shelf. The reference holds only until the next call, which may grow the vector.
AtlasPages::Shelf& AtlasPages::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSize) {
            return shelf;
        }
    }
    // Without shelves the top counts as a full page, which makes the test below create the first
    // one.
    int top = shelves.empty() ? kPageSize : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) {
        pages.push_back(Make<Texture>(kPageSize, kPageSize));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.size() - 1, top, height, 0});
}
