#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Image;
class XmlElement;

/// From -1 for dark to 1 for white.
Color Shaded(const Color& color, float shade);
/// The colour as it looks on something locked or greyed out.
Color Greyed(const Color& color);
/// The colour of a button that cannot be pressed yet: paler and duller, but still its own, so that a blue button that
/// waits reads as that blue button and not as a grey one beside it.
Color Waiting(const Color& color);

/// How much of its colour a drawing keeps.
enum class Tone : unsigned char { Full, Waiting, Greyed };
Color Toned(const Color& color, Tone tone);

/// One coat of a sprite's drawing, in interface units from the sprite's centre, y up.
struct SpriteLayer {
    NAMED_ENUM(Form, Box, Ellipse, Line, Polygon, Star, Emoji, Text);

    /// Throws a DataError that names the place of a mistake.
    static SpriteLayer Read(const XmlElement& element);

    Form form = Form::Box;
    Vec2 at;
    /// Without one, the sprite's size less the inset.
    std::optional<Vec2> size;
    Insets inset;
    /// Of a box's corners, clockwise from the top left.
    Vec4 radius;
    std::vector<Vec2> points;
    int spikes = 5;
    /// A star's inner radius as a share of its outer one.
    float waist = 0.5f;
    std::string text;

    /// Pushes the edge outwards, which rounds its corners. Half of a line's width.
    float grow = 0;
    /// Paints only a rim of this width.
    float stroke = 0;
    float blur = 0;
    /// Rubs out instead of painting.
    bool cut = false;

    /// Without one, the sprite's colour. It dyes an emoji.
    std::optional<Color> fill;
    float alpha = 1;
    /// As for Shaded, at the top and at the bottom.
    Vec2 shade;
};

/// How one sprite is drawn, at any resolution.
struct SpriteArt {
    /// The sprite of that name or emoji, or null. It lasts as long as the engine runs.
    static const SpriteArt* Find(std::string_view name);

    bool IsSliced() const { return slice.has_value(); }
    /// With the overhang, around the origin.
    Rect PaintedRect() const;
    Image Paint(float pixelsPerUnit) const;

    Vec2 size{64, 64};
    /// The rim that does not stretch. Without one the sprite keeps its proportions.
    std::optional<Insets> slice;
    /// Its middle is repeated across instead of stretched.
    bool repeats = false;
    /// How far it reaches beyond its rectangle, for a shadow or a glow.
    float overhang = 0;
    std::optional<Color> color;
    std::vector<SpriteLayer> layers;
};
