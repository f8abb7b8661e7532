#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Font;
class Typeface;

NAMED_ENUM(TextAlignment, Left, Center, Right);

/// How a text is to be set. Lengths are in any one unit, the same as the result's.
struct TextFormat {
    const Font* font = nullptr;
    float fontSize = 24;
    /// The room to fit in; 0 for no limit.
    Vec2 room;
    /// 0 for no limit.
    int maxLines = 0;
    /// Below `fontSize`, lets the letters shrink this far before anything is cut off.
    std::optional<float> smallestFontSize;
    /// Whether "[RRGGBB]", "[RRGGBBAA]" and "[-]" change the colour, or are just letters.
    bool markup = true;
    TextAlignment alignment = TextAlignment::Center;
};

/// A letter or an emoji in its place.
struct PlacedGlyph {
    /// Null for an emoji.
    Typeface* face = nullptr;
    /// For a glyph of letters shaped together, the first of them.
    char32_t letter = 0;
    /// The font's own glyph, where the letters were shaped together (`Typeface::Shape`); else the letter's.
    std::optional<unsigned> fontGlyph;
    /// Where a shaped glyph is drawn from the pen, as a mark stacked on its letter; the caret stays on the pen.
    Vec2 shift;
    std::string emoji;
    /// On the baseline, from the top-left corner of the text, y up.
    Vec2 pen;
    float advance = 0;
    /// Set by mark-up.
    std::optional<Color> color;
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
};

/// A text broken into lines. What cannot fit is cut off with an ellipsis. It does not depend on the screen.
struct TextLayout {
    /// In font sizes.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaseline = 0.95f;

    static TextLayout Make(std::string_view text, const TextFormat& format);

    /// The square that an emoji fills.
    Rect EmojiRect(const PlacedGlyph& glyph) const;

    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    float fontSize = 0;
    int lineCount = 0;
    bool isCut = false;
};

/// The text without its colour mark-up.
std::string StripMarkup(std::string_view text);
/// The text with its brackets shown as they are, for what a player typed inside a text with mark-up of its own.
std::string EscapeMarkup(std::string_view text);
/// The byte offsets between the characters as a reader sees them, from 0 to the text's size.
std::vector<std::size_t> CharacterBoundaries(std::string_view text);
/// Whether the text is exactly one emoji.
bool IsEmoji(std::string_view text);
