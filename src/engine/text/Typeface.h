#pragma once

#include "engine/base/Math.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// One letter as white pixels.
struct GlyphImage {
    Image image;
    /// Where its top-left corner lies from the pen, in pixels, y up.
    Vec2 corner;
};

/// A glyph of letters shaped together, in the order in which it is shown.
struct ShapedGlyph {
    /// The font's own number for it.
    unsigned glyph = 0;
    /// The first of the letters that it shows, counted from the first letter shaped.
    std::size_t letter = 0;
    float advance = 0;
    /// From the pen, y up.
    Vec2 shift;
};

/// An installed font file. Its measures are in font sizes.
class Typeface {
public:
    /// Each file is opened once. Throws std::runtime_error when it is not installed.
    static Typeface& Installed(std::string_view fileName);
    /// Null when it is not installed; it is looked for once.
    static Typeface* IfInstalled(std::string_view fileName);
    static Typeface& Emoji();

    explicit Typeface(std::string_view fileName);
    ~Typeface();

    bool Has(char32_t letter) const;
    float Advance(char32_t letter);
    /// What the pair adds to the first letter's advance.
    float Kerning(char32_t first, char32_t second);

    /// The letter for a font size in pixels, made bolder on all sides by `spread` pixels.
    GlyphImage DrawLetter(char32_t letter, int pixels, float spread = 0);
    /// The letters of one direction of writing as the font joins, reorders, stacks and places them, as scripts such as
    /// Thai, the Indic ones and Khmer need, and marks on a letter. Glyphs that show several letters stand for the
    /// first.
    std::vector<ShapedGlyph> Shape(std::u32string_view letters);
    /// A glyph of `Shape` for a font size in pixels, made bolder on all sides by `spread` pixels.
    GlyphImage DrawGlyph(unsigned glyph, int pixels, float spread = 0);
    /// A sequence of a colour font, at the one size that the font has.
    Image DrawInColor(std::string_view text);

private:
    class OpenFont;
    class Outlines;
    class Ink;

    std::string path;
    std::unique_ptr<Outlines> measuring;
    /// Opened for the first picture.
    std::unique_ptr<OpenFont> drawing;
    std::unique_ptr<Ink> shapedDrawing;
    std::unique_ptr<OpenFont> inColor;
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};
