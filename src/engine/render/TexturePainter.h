#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

class XmlElement;

/// Paints the pictures of surfaces from a few words or lines.
namespace TexturePainter {

/// "PATTERN GROUND FIGURE", with two colours and a pattern that tiles: checker, diamonds, stripes (upright), bands
/// (level), plaid, dots, speckles, tiles, bricks, planks, dashes, disc, hole or glow. A colour alone is plain. None for
/// anything else.
std::optional<Image> PaintPattern(std::string_view description);
/// The size that PaintPattern would give, without painting it; none where it would give none.
std::optional<glm::ivec2> PatternSize(std::string_view description);

/// Marks are placed by their centre, in pixels from the top left; an arc's degrees run clockwise from the right. Throws
/// a DataError for a bad attribute.
///
///     <texture name="Faces/Smile" size="128 128" pattern="#00000000">
///       <ellipse at="44 56" size="10 14" color="ink"/>
///       <rect at="84 56" size="14 4" round="2" color="ink"/>
///       <arc at="64 72" size="30 20" from="20" to="160" width="4" color="ink"/>
///     </texture>
Image PaintDrawing(const XmlElement& drawing);
/// The size that PaintDrawing would give, once the drawing is found good, without painting it. Throws as it does.
glm::ivec2 CheckDrawing(const XmlElement& drawing);

}  // namespace TexturePainter
