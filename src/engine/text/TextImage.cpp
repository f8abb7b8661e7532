/*
 * Draws text and emoji into pictures in memory. `DrawText` takes the font size and glyph places
 * from `LayOutToFill`, then stamps the glyphs one by one with `BlendOnto`, which clips them at the
 * edges and mixes them with what is already there. Code that only measures can call the same
 * layout, so its figures match the picture.
 */
#include "engine/text/TextImage.h"

#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

#include <algorithm>

namespace {

constexpr float kSmallestFontSize = 4;

// Colours are not premultiplied, so the sum is divided by the joint alpha: half over half gives
// 0.75, two thirds of it from the top. Where both are clear there is nothing to divide by, and the
// bottom stays.
Color Over(const Color& top, const Color& bottom) {
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return alpha > 0 ? ((top * top.a + bottom * showing) * (1 / alpha)).WithAlpha(alpha) : bottom;
}

}  // namespace

Image DrawEmoji(std::string_view emoji, int pixels) {
    const Image glyph = pixels > 0 && IsEmoji(emoji) ? Typeface::Emoji().DrawInColor(emoji) : Image();
    if (glyph.IsEmpty()) {
        return {};
    }
    // The font's cells are a little wider than high, with clear margins at the sides.
    const int side = glyph.Height();
    // A glyph 136 wide and 128 high loses 4 columns on each side.
    return glyph.Cropped((glyph.Width() - side) / 2, 0, side, side).Resized(pixels, pixels);
}

TextLayout LayOutToFill(std::string_view text, int width, int height, bool markup, int maxLines) {
    TextFormat format;
    format.markup = markup;
    format.room = Vec2(width, height);
    format.maxLines = std::max(maxLines, 0);
    // The largest whole size at which one line fits the height; the layout steps down from here
    // until the words fit or the smallest size is reached.
    format.fontSize = static_cast<float>(FloorToInt(format.room.y / TextLayout::kLineHeight));
    format.smallestFontSize = kSmallestFontSize;
    return TextLayout::Make(text, format);
}

Image DrawText(std::string_view text, int width, int height, Color color, Color background, bool markup, int maxLines) {
    const TextLayout layout = LayOutToFill(text, width, height, markup, maxLines);

    // A clear ground still carries the text's colour, so that filtering at the letters' edges
    // mixes in no other.
    Image image(width, height, Pixel::From(background.a > 0 ? background : color.WithAlpha(0)));
    const Vec2 topLeft = (Vec2(width, height) - layout.size) / 2.0f;
    const auto stamp = [&](const Image& ink, Vec2 corner, Color tint) {
        // Layout heights grow upwards but rows grow downwards, so a corner at -20 lands 20 rows
        // below the top of the text.
        BlendOnto(image, ink, RoundToInt(topLeft.x + corner.x), RoundToInt(topLeft.y) - RoundToInt(corner.y), tint);
    };
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.face) {
            const int pixels = RoundToInt(layout.fontSize);
            const GlyphImage letter = glyph.fontGlyph ? glyph.face->DrawGlyph(*glyph.fontGlyph, pixels)
                                                      : glyph.face->DrawLetter(glyph.letter, pixels);
            stamp(letter.image, Vec2(glyph.pen.x, RoundToInt(glyph.pen.y)) + glyph.shift + letter.corner,
                  glyph.color.value_or(color));
        } else {
            const Rect square = layout.EmojiRect(glyph);
            stamp(DrawEmoji(glyph.emoji, RoundToInt(square.width)), {square.x, square.Max().y}, Color::White());
        }
    }
    return image;
}

void BlendOnto(Image& target, const Image& source, int x, int y, Color tint) {
    // Only the overlap is visited: at y = -3 the source starts from its row 3, which falls on row
    // 0 of the target.
    for (int row = std::max(0, -y); row < std::min(source.Height(), target.Height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(source.Width(), target.Width() - x); ++column) {
            const Pixel ink = source.At(column, row);
            if (ink.a > 0) {
                Pixel& under = target.At(x + column, y + row);
                under = Pixel::From(Over(ink.ToColor() * tint, under.ToColor()));
            }
        }
    }
}
