#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

#include <string_view>

/// One emoji in colour, centred in a clear square of that many pixels. Empty when the font lacks it.
Image DrawEmoji(std::string_view emoji, int pixels);

/// Text, which may hold emoji and line breaks, centred and as large as fits a picture of that size, in no more than
/// `maxLines` lines (0 for as many as fit). With `markup`, "[RRGGBB]..[-]" colours a part as it does on a label;
/// without, the brackets show.
Image DrawText(std::string_view text, int width, int height, Color color, Color background = Color::Clear(),
               bool markup = true, int maxLines = 0);
/// How DrawText sets the text in a picture of that size, in pixels.
TextLayout LayOutToFill(std::string_view text, int width, int height, bool markup = true, int maxLines = 0);

/// Lays one picture, tinted, over another with its top-left corner at (x, y).
void BlendOnto(Image& target, const Image& source, int x, int y, Color tint = Color::White());
