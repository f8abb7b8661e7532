#pragma once

#include "engine/base/Color.h"
#include "engine/render/Image.h"

#include <string_view>

/// One emoji in colour, centred in a clear square of that many pixels. Empty when the font lacks it.
Image DrawEmoji(std::string_view emoji, int pixels);

/// Text, which may hold emoji and line breaks, centred and as large as fits a picture of that size. With `markup`,
/// "[RRGGBB]..[-]" colours a part as it does on a label; without, the brackets show.
Image DrawText(std::string_view text, int width, int height, Color color, Color background = Color::Clear(),
               bool markup = true);

/// Lays one picture, tinted, over another with its top-left corner at (x, y).
void BlendOnto(Image& target, const Image& source, int x, int y, Color tint = Color::White());
