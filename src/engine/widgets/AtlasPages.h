#pragma once

#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/widgets/SpriteArt.h"

#include <cstddef>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class Image;
class Texture;
class Typeface;
struct SpriteArt;

/// A picture on a page of the atlas.
struct AtlasPatch {
    /// Null when there is nothing to draw.
    Texture* texture = nullptr;
    /// From the texture's top left.
    Rect uv;
    Vec2 pixels;
    /// For a letter: its top-left corner from the pen, in pixels.
    Vec2 corner;
};

/// Paints sprites and letters at the sizes at which they are shown and packs them into shared textures, so that a
/// whole menu is sharp and takes a draw call or two.
class AtlasPages {
public:
    /// Starts afresh when the resolution has changed or too much has piled up. Earlier patches are then void.
    void BeginPicture(float pixelsPerUnit);

    /// `pixels` is the length of the longer side.
    const AtlasPatch& Sprite(const SpriteArt& art, int pixels, Tone tone);
    /// A letter, or the font's own glyph where one is given.
    const AtlasPatch& Letter(Typeface& face, char32_t letter, std::optional<unsigned> fontGlyph, int pixels,
                             float spread);

private:
    struct Shelf {
        std::size_t page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    AtlasPatch Pack(const Image& image);
    Shelf& ShelfFor(int width, int height);

    float resolution = 0;
    std::vector<Ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    std::map<std::tuple<const SpriteArt*, int, Tone>, AtlasPatch> sprites;
    std::map<std::tuple<const Typeface*, char32_t, std::optional<unsigned>, int, float>, AtlasPatch> letters;
};
