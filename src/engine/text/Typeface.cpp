/*
 * Measures and draws the letters of installed fonts, one Typeface to a font file, kept for the
 * run. Measures come from an unhinted face at one large size and are given in font sizes, so one
 * result serves every size on the screen; advances and kernings are remembered. Pictures are made
 * at the pixel size asked for, by the font library for single letters and by FreeType for shaped
 * glyphs, and both pass through SpreadInk, which trims and thickens them. The objects that draw
 * are opened at the first picture, so a font that is just measured does without them.
 */
#include "engine/text/Typeface.h"

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>

namespace {

/// Large enough for whole-pixel measures to be exact to the eye at any size.
constexpr int kMeasuringSize = 1000;
constexpr SDL_Color kWhite{255, 255, 255, 255};
// Clear but white, since SpreadInk and Ink write the alpha alone; black here would darken the soft
// edges.
constexpr Pixel kClearWhite{255, 255, 255, 0};

/// FreeType measures; the font library, which draws, is opened only for a picture.
struct Library {
    Library() { FT_Init_FreeType(&freeType); }
    // The order matters: the faces close their fonts while both libraries still run, and FreeType
    // goes last.
    ~Library() {
        faces.clear();
        if (hasFontLibrary) {
            TTF_Quit();
        }
        FT_Done_FreeType(freeType);
    }

    void OpenFontLibrary() {
        // The flag is set by the first call, so the library starts once, and the destructor quits
        // it only if it was started.
        if (!std::exchange(hasFontLibrary, true)) {
            TTF_Init();
        }
    }

    FT_Library freeType = nullptr;
    bool hasFontLibrary = false;
    // Held by pointer, so a Typeface keeps its address as others are added, and references from
    // Installed last as long as the library.
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces;
    // Names that IfInstalled failed to open, kept so that it need not search the font folders
    // again.
    std::set<std::string, std::less<>> missing;
};

/// FreeType's 26.6 fixed point, in whole pixels.
long Floor(FT_Pos value) {
    // The shift rounds down below zero too: -10 gives -1, where a division by 64 would give 0.
    return value >> 6;
}
long Ceil(FT_Pos value) {
    // 100, which is 1.56 pixels, gives 163 >> 6 = 2, while an exact 64 stays 1.
    return (value + 63) >> 6;
}

// The name must match whole, ending included, and the first match in the order of the folders
// wins.
std::string FindFontFile(std::string_view fileName) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        for (const Files::Path& file : Files::List(folder, ".ttf")) {
            if (file.filename() == fileName) {
                return file.string();
            }
        }
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is not installed");
}

// Takes over the surface and frees it once its pixels are copied; null, as from a failed
// rendering, gives an empty picture.
Image TakeSurface(SDL_Surface* surface) {
    if (!surface) {
        return {};
    }
    Image image(surface->w, surface->h);
    // The surface's rows may be padded, so its own pitch is used for reading, while the picture's
    // rows are packed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Data(), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    return image;
}

/// Stamps a disc of the given radius on every inked pixel, in a picture just large enough for that.
GlyphImage SpreadInk(const Image& source, Vec2 corner, float spread) {
    // The box starts inside out, so the first inked pixel sets both corners, and a picture without
    // ink, such as a space, leaves last.x at -1.
    glm::ivec2 first{source.Width(), source.Height()};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            if (source.At(x, y).a > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (last.x < 0) {
        return {};
    }

    const int reach = CeilToInt(spread);
    // One pixel more than the discs reach, which leaves a clear rim. With a spread of 2 the border
    // is 3, and ink of 10 by 12 pixels gets a picture of 16 by 18.
    const int border = reach + 1;
    const glm::ivec2 size = last - first + 1;
    Image image(size.x + 2 * border, size.y + 2 * border, kClearWhite);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full up to the spread and fading over one more pixel: for a spread of 2, an offset
            // of (2, 0) gives 1, and (2, 2), at 2.83, gives 0.17. A spread of 0 copies the ink as
            // it is.
            const float cover = Clamp01(spread + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            for (int y = 0; cover > 0 && y < size.y; ++y) {
                const Pixel* from = &source.At(first.x, first.y + y);
                Pixel* to = &image.At(border + dx, border + dy + y);
                for (int x = 0; x < size.x; ++x) {
                    // The strongest stamp wins; adding them up would harden the soft edges
                    // wherever discs overlap.
                    to[x].a = std::max(to[x].a, static_cast<std::uint8_t>(from[x].a * cover));
                }
            }
        }
    }
    // Rows count down but the corner is y up, so trimmed rows lower it and the border raises it. A
    // corner of (0, 20) with first ink at (3, 5) and a border of 1 becomes (2, 16).
    return {std::move(image), corner + Vec2(first.x - border, border - first.y)};
}

}  // namespace

/// For drawing.
class Typeface::OpenFont {
public:
    OpenFont(const std::string& path, int size, int hinting) {
        // The font library must be running before a font can be opened.
        PerRun<Library>().OpenFontLibrary();
        font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            throw std::runtime_error("The font " + path + " cannot be read: " + TTF_GetError());
        }
        this->size = size;
        TTF_SetFontHinting(font, hinting);
    }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;
    ~OpenFont() { TTF_CloseFont(font); }

    TTF_Font* Get() const { return font; }
    TTF_Font* AtSize(int pixels) {
        // Resizing throws away the glyphs the font library has cached, so it is done only when the
        // size changes.
        if (std::exchange(size, pixels) != pixels) {
            TTF_SetFontSize(font, pixels);
        }
        return font;
    }

private:
    TTF_Font* font = nullptr;
    int size = 0;
};

/// For measuring, unhinted at one large size, as the font library measures; it shapes with HarfBuzz, as that does.
class Typeface::Outlines {
public:
    Outlines(const std::string& path, int size) {
        if (FT_New_Face(PerRun<Library>().freeType, path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("The font " + path + " cannot be read");
        }
        if (FT_IS_SCALABLE(face)) {
            // A resolution of 0 means 72 dots per inch, where a point is a pixel; the shift turns
            // the size into 26.6 fixed point.
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size) << 6, 0, 0);
        } else if (face->num_fixed_sizes > 0) {
            // A font of pictures has a few sizes to choose from; the largest is nearest.
            FT_Select_Size(face, face->num_fixed_sizes - 1);
        }
        // Made after the size is set, because the shaper takes its scale from the face at this
        // moment. It holds a reference of its own to the face.
        shaper = hb_ft_font_create_referenced(face);
        // The same flags as Load, so that the shaper's advances agree with the metrics read from
        // the face.
        hb_ft_font_set_load_flags(shaper, kLoading);
        line = hb_buffer_create();
    }
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;
    ~Outlines() {
        hb_buffer_destroy(line);
        hb_font_destroy(shaper);
        FT_Done_Face(face);
    }

    // Glyph 0 is what a font shows for a letter it lacks.
    bool Has(char32_t letter) const { return FT_Get_Char_Index(face, letter) != 0; }

    /// Rounded up to whole pixels, or none when the font cannot load the letter.
    int Advance(char32_t letter) const {
        // A letter the font lacks is measured as its glyph 0, not as nothing.
        return Load(FT_Get_Char_Index(face, letter)) ? static_cast<int>(Ceil(face->glyph->metrics.horiAdvance)) : 0;
    }

    /// In whole pixels, from the pen's start or the first ink, whichever is further left, to its end or the last ink.
    int Width(std::string_view text) const {
        // One buffer serves Width and Shape, so each empties it first, and neither may run while
        // the other is using it.
        hb_buffer_clear_contents(line);
        hb_buffer_add_utf8(line, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        // HarfBuzz needs a direction before it shapes; Shape has it guessed from the letters
        // instead.
        hb_buffer_set_direction(line, HB_DIRECTION_LTR);
        hb_shape(shaper, line, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(line, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(line, &count);
        FT_Pos pen = 0;
        long first = 0;
        long last = 0;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, the codepoint field holds a glyph's index, not a letter. A glyph
            // without ink, such as a space, moves the pen but does not widen the ink.
            if (Load(glyphs[i].codepoint) && face->glyph->metrics.width > 0) {
                const FT_Glyph_Metrics& metrics = face->glyph->metrics;
                const long left = Floor(pen + places[i].x_offset) + Floor(metrics.horiBearingX);
                first = std::min(first, left);
                last = std::max(last, left + Ceil(metrics.width));
            }
            pen += places[i].x_advance;
        }
        // With ink from -3 to 980 and the pen ending at 1000, the width is 1003.
        return static_cast<int>(std::max(last, Floor(pen)) - first);
    }

    /// In font sizes at the measuring size.
    std::vector<ShapedGlyph> Shape(std::u32string_view letters, float size) const {
        hb_buffer_clear_contents(line);
        hb_buffer_add_utf32(line, reinterpret_cast<const std::uint32_t*>(letters.data()),
                            static_cast<int>(letters.size()), 0, static_cast<int>(letters.size()));
        // Script and direction come from the letters themselves. For a right-to-left script the
        // glyphs come out in the order they stand from left to right, so their clusters count
        // down.
        hb_buffer_guess_segment_properties(line);
        // A joiner chooses the forms of its neighbours, and is no glyph of its own.
        hb_buffer_set_flags(line, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        hb_shape(shaper, line, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(line, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(line, &count);
        // Positions are in 26.6 fixed point at the given size: an advance of 32000 at 1000 pixels
        // is 32000 / 64000, or 0.5 font sizes.
        const float unit = size * kFixedPointOne;
        std::vector<ShapedGlyph> shaped;
        for (unsigned i = 0; i < count; ++i) {
            // The cluster is an index into the letters, as they were added one unit each; glyphs
            // shaped together share it.
            shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(places[i].x_advance) / unit,
                              Vec2(places[i].x_offset, places[i].y_offset) / unit});
        }
        return shaped;
    }

private:
    // Hinting would snap outlines to the pixels of the measuring size, and the measures would no
    // longer scale to others.
    static constexpr FT_Int32 kLoading = FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING;
    static constexpr float kFixedPointOne = 64;

    // Fills the face's single glyph slot, so the metrics must be read before the next load.
    bool Load(FT_UInt glyph) const { return FT_Load_Glyph(face, glyph, kLoading) == 0; }

    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* line = nullptr;
};

/// Draws the glyphs of shaped letters, which the font library draws only letter by letter, hinted as it hints.
class Typeface::Ink {
public:
    explicit Ink(const std::string& path) {
        if (FT_New_Face(PerRun<Library>().freeType, path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("The font " + path + " cannot be read");
        }
    }
    Ink(const Ink&) = delete;
    Ink& operator=(const Ink&) = delete;
    ~Ink() { FT_Done_Face(face); }

    /// Its corner is the top left of the picture from the pen, y up.
    GlyphImage Draw(unsigned glyph, int pixels) {
        // The size starts at 0, so the first drawing sets it on the face.
        if (std::exchange(size, pixels) != pixels) {
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixels) << 6, 0, 0);
        }
        if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return {};
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // The copy below reads one byte of cover for each pixel, which holds for grey bitmaps
        // alone; others, and glyphs without ink, give an empty picture.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
            return {};
        }
        Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), kClearWhite);
        for (int y = 0; y < image.Height(); ++y) {
            // Rows lie a pitch apart, which may be more than the width.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < image.Width(); ++x) {
                image.At(x, y).a = row[x];
            }
        }
        return {std::move(image), Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top)};
    }

private:
    FT_Face face = nullptr;
    int size = 0;
};

Typeface& Typeface::Installed(std::string_view fileName) {
    auto& faces = PerRun<Library>().faces;
    auto found = faces.find(fileName);
    if (found == faces.end()) {
        // The Typeface is built before the entry is added, so a font that cannot be opened throws
        // and leaves the map as it was.
        found = faces.emplace(fileName, std::make_unique<Typeface>(fileName)).first;
    }
    return *found->second;
}

// Null stands for a font that is not there or cannot be read. Installed does not look at the
// missing names, so it tries again each time; a face it opens later is found here first.
Typeface* Typeface::IfInstalled(std::string_view fileName) {
    Library& library = PerRun<Library>();
    if (const auto found = library.faces.find(fileName); found != library.faces.end()) {
        return found->second.get();
    }
    if (library.missing.contains(fileName)) {
        return nullptr;
    }
    try {
        return &Installed(fileName);
    } catch (const std::runtime_error&) {
        library.missing.emplace(fileName);
        return nullptr;
    }
}

Typeface& Typeface::Emoji() {
    return Installed("NotoColorEmoji.ttf");
}

// The outlines read the path, so the class must declare path before measuring, as members are
// built in that order.
Typeface::Typeface(std::string_view fileName)
    : path(FindFontFile(fileName)), measuring(std::make_unique<Outlines>(path, kMeasuringSize)) {}

// Defined here, where the nested classes are complete, as their owning pointers need that to
// delete them.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t letter) const {
    return measuring->Has(letter);
}

float Typeface::Advance(char32_t letter) {
    // One look-up both finds and adds: a new entry starts at 0 and is filled below, and later
    // calls return it as it is.
    const auto [entry, isNew] = advances.try_emplace(letter);
    if (isNew) {
        entry->second = static_cast<float>(measuring->Advance(letter)) / kMeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = kernings.try_emplace({first, second});
    if (isNew) {
        // Modern fonts kern only through the shaper. The upright letters keep overhangs out of the measure.
        constexpr char32_t kUpright = 'H';
        const std::string sample = EncodeUtf8(std::u32string{kUpright, first, second, kUpright});
        // What the sample would take without kerning. If that is 2.69 and the shaped sample
        // measures 2610 pixels, the kerning is 2.61 - 2.69 = -0.08 font sizes. Advance fills
        // another map, so the entry stays valid meanwhile.
        const float apart = 2 * Advance(kUpright) + Advance(first) + Advance(second);
        entry->second = static_cast<float>(measuring->Width(sample)) / kMeasuringSize - apart;
    }
    return entry->second;
}

GlyphImage Typeface::DrawLetter(char32_t letter, int pixels, float spread) {
    if (!drawing) {
        drawing = std::make_unique<OpenFont>(path, pixels, TTF_HINTING_LIGHT);
    }
    TTF_Font* font = drawing->AtSize(pixels);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // The font library's picture begins at the pen, or further left where the ink does, and its
    // top is the ascent or the letter's own top if higher. A left of -2, a top of 30 and an ascent
    // of 28 give (-2, 30).
    const Vec2 corner(std::min(left, 0), std::max(top, TTF_FontAscent(font)));
    return SpreadInk(TakeSurface(TTF_RenderGlyph32_Blended(font, letter, kWhite)), corner, spread);
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view letters) {
    return measuring->Shape(letters, kMeasuringSize);
}

// Takes the font's own glyph index, as Shape gives it, not a letter.
GlyphImage Typeface::DrawGlyph(unsigned glyph, int pixels, float spread) {
    if (!shapedDrawing) {
        // A face apart from the measuring one, since drawing changes the size and the measures
        // rely on theirs.
        shapedDrawing = std::make_unique<Ink>(path);
    }
    const GlyphImage drawn = shapedDrawing->Draw(glyph, pixels);
    return drawn.image.IsEmpty() ? GlyphImage{} : SpreadInk(drawn.image, drawn.corner, spread);
}

Image Typeface::DrawInColor(std::string_view text) {
    if (!inColor) {
        inColor = std::make_unique<OpenFont>(path, kMeasuringSize, TTF_HINTING_NONE);
    }
    // Copied into a string because the font library needs a terminating zero, which a view need
    // not have.
    Image image = TakeSurface(TTF_RenderUTF8_Blended(inColor->Get(), std::string(text).c_str(), kWhite));
    // Colour glyphs come with their alpha multiplied in, which would make glass and steam grey.
    for (Pixel& pixel : std::span(image.Data(), static_cast<std::size_t>(image.Width()) * image.Height())) {
        // Clear pixels would divide by zero, and opaque ones need no change. At an alpha of 128 a
        // channel of 100 becomes 100 * 255 / 128 = 199.
        if (pixel.a > 0 && pixel.a < kWhite.a) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = static_cast<std::uint8_t>(std::min<int>(kWhite.a, *channel * kWhite.a / pixel.a));
            }
        }
    }
    return image;
}
