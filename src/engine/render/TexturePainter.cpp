/*
 * Turns short descriptions and XML drawings into pixels. A description is read into a Ground,
 * whose pattern is sampled at each pixel's centre and gives the share of the figure colour to lay
 * over the ground colour. A drawing can start from such a ground, brought to its own size, and
 * then has its marks painted over it in document order. Soft edges come from a signed distance,
 * negative inside: patterns measure it in shares of the square, marks in pixels. The functions
 * that only check or measure share the reading code with those that paint, so that both accept the
 * same input.
 */
#include "engine/render/TexturePainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"
#include "engine/render/ReadAttribute.h"

namespace {

// Pixels along each side of a painted pattern, and the default size of a drawing. Cover also uses
// it as the number of pixels in the unit square, which keeps pattern edges one pixel soft.
constexpr int kPatternSide = 128;
constexpr float kFullTurn = 360;

/// How much of the figure's colour shows at a point of the unit square.
using Pattern = float (*)(Vec2 point);

/// The cover of a pixel that lies that far outside an edge.
float Cover(float outside) {
    // Exactly on the edge this gives 0.5; half a pixel (1/256) further out it reaches 0, and half
    // a pixel further in it reaches 1.
    return Clamp01(0.5f - outside * kPatternSide);
}

float FromNearestLine(float value, float spacing) {
    // With a spacing of 0.25, the value 0.9 is nearest to the line at 1 and gives 0.1. Where the
    // spacing divides 1, there are lines at both 0 and 1, so opposite borders of the square match.
    return std::abs(value - std::round(value / spacing) * spacing);
}

float Stripe(float value) {
    return value < 0.5f ? 0 : 1;
}

/// The same number in [0, 1) for the same cell.
float Scatter(Vec2 cell) {
    return Repeat(std::sin(glm::dot(cell, Vec2(12.9898f, 78.233f))) * 437.585f, 1);
}

/// Rows of staggered blocks in slightly different shades, with joints between them.
float Courses(Vec2 point, Vec2 block, float joint) {
    const float row = std::floor(point.y / block.y);
    // Each row is shifted by half a block more than the last and wrapped at 1. For bricks of 0.5
    // by 0.25, the point (0.9, 0.3) is in row 1 and moves to 0.15. Four rows shift by a whole
    // square, so the pattern tiles.
    const float along = Repeat(point.x + row * block.x / 2, 1);
    const float shade = Scatter({std::floor(along / block.x), row}) * 0.25f;
    // The joint is measured to each side of its line, so it is half of the gap's full width.
    // Blocks take at most a quarter of the figure's colour, and the joints take all of it.
    return std::max(shade, Cover(std::min(FromNearestLine(along, block.x), FromNearestLine(point.y, block.y)) - joint));
}

float Speckles(Vec2 point) {
    constexpr float kCells = 5;
    const Vec2 cell = glm::floor(point * kCells);
    // The centre stays in the middle half of its cell, at least 0.05 from the cell's border, while
    // the radius is below 0.032. No speck crosses a border, so looking at the point's own cell is
    // enough and the pattern tiles. The shifted cells give Scatter different input for x, y and
    // radius.
    const Vec2 center = (cell + 0.25f + 0.5f * Vec2(Scatter(cell), Scatter(cell + kCells))) / kCells;
    return Cover(glm::distance(point, center) - 0.012f - 0.02f * Scatter(cell - kCells));
}

float Dots(Vec2 point) {
    return Cover(std::min(glm::distance(point, Vec2(0.25f)), glm::distance(point, Vec2(0.75f))) - 0.11f);
}

Pattern FindPattern(const std::string& name) {
    // These lambdas capture nothing, which is what lets them convert to plain function pointers.
    // Each takes a point of the unit square and returns a share from 0 to 1.
    static const std::map<std::string, Pattern> kPatterns = {
        {"checker", [](Vec2 p) { return std::abs(Stripe(p.x) - Stripe(p.y)); }},
        {"diamonds", [](Vec2 p) { return Cover(std::abs(p.x - 0.5f) + std::abs(p.y - 0.5f) - 0.5f); }},
        {"stripes", [](Vec2 p) { return Stripe(p.x); }},
        {"bands", [](Vec2 p) { return Stripe(p.y); }},
        {"plaid", [](Vec2 p) { return (Stripe(p.x) + Stripe(p.y)) / 2; }},
        {"dots", Dots},
        {"speckles", Speckles},
        {"tiles", [](Vec2 p) { return Cover(std::min(FromNearestLine(p.x, 1), FromNearestLine(p.y, 1)) - 0.02f); }},
        {"bricks", [](Vec2 p) { return Courses(p, Vec2(0.5f, 0.25f), 0.014f); }},
        {"planks", [](Vec2 p) { return Courses(p, Vec2(1, 0.25f), 0.008f); }},
        {"dashes", [](Vec2 p) { return Cover(std::abs(p.y - 0.5f) - 0.3f); }},
        {"disc", [](Vec2 p) { return Cover(glm::distance(p, Vec2(0.5f)) - 0.48f); }},
        {"hole", [](Vec2 p) { return SmoothStep(0, 1, InverseLerp(0.36f, 0.48f, glm::distance(p, Vec2(0.5f)))); }},
        {"glow", [](Vec2 p) { return SmoothStep(0, 1, InverseLerp(0.5f, 0.22f, glm::distance(p, Vec2(0.5f)))); }},
    };
    const auto found = kPatterns.find(name);
    return found == kPatterns.end() ? nullptr : found->second;
}

Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    // The colours are not premultiplied, so the mix is weighted by the top's share of the joint
    // alpha. Half-clear over half-clear gives an alpha of 0.75 and a weight of 2/3. Over a fully
    // clear bottom the weight is 1, so the hidden colour there does not tint soft edges. The test
    // avoids dividing by zero.
    return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : Color::Clear();
}

/// What a picture is painted on: a pattern with its two colours, or a plain colour without one.
struct Ground {
    Pattern pattern = nullptr;
    Color ground;
    Color figure;
};

std::optional<Ground> ReadGround(std::string_view description) {
    const std::vector<std::string> words = SplitWords(description);
    // Three words count as a pattern only if the first one names it. Any other description is
    // tried as a whole as one colour.
    Ground read{.pattern = words.size() == 3 ? FindPattern(words[0]) : nullptr};
    if (!read.pattern) {
        return ParseField(description, read.ground) ? std::optional(read) : std::nullopt;
    }
    return ParseField(words[1], read.ground) && ParseField(words[2], read.figure) ? std::optional(read) : std::nullopt;
}

/// A rectangle, an ellipse or an arc of a drawing.
class Mark {
public:
    explicit Mark(const XmlElement& element)
        : kind(element.Name()),
          color(ReadAttribute(element, "color", Color::Black())),
          center(ReadAttribute(element, "at", Vec2())),
          half(glm::max(ReadAttribute(element, "size", Vec2(1)), Vec2(1)) / 2.0f),
          rounding(ReadAttribute(element, "round", 0.0f)),
          from(ReadAttribute(element, "from", 0.0f)),
          to(ReadAttribute(element, "to", kFullTurn)),
          width(ReadAttribute(element, "width", 1.0f)) {
        // Outside treats whatever is neither a rectangle nor an ellipse as an arc, so other names
        // must be stopped here.
        if (kind != "rect" && kind != "ellipse" && kind != "arc") {
            throw DataError(element.Location() + ": unknown mark <" + kind + ">");
        }
    }

    void PaintOn(Image& image) const {
        // The margin leaves room for the soft edge and for the outer half of an arc's stroke. With
        // a width of 4, a stroke reaches 2.5 pixels past its ellipse, softness included.
        const Vec2 low = center - half - width;
        const Vec2 high = center + half + width;
        // Clipping to the image lets a mark lie partly or wholly outside it.
        for (int y = std::max(0, FloorToInt(low.y)); y < std::min(image.Height(), CeilToInt(high.y)); ++y) {
            for (int x = std::max(0, FloorToInt(low.x)); x < std::min(image.Width(), CeilToInt(high.x)); ++x) {
                const float cover = Clamp01(0.5f - Outside(Vec2(x, y) + 0.5f - center));
                image.At(x, y) = Pixel::From(Over(color.WithAlpha(color.a * cover), image.At(x, y).ToColor()));
            }
        }
    }

private:
    // Signed distance in pixels from the mark's edge, for a point relative to its centre.
    float Outside(Vec2 point) const {
        if (kind == "rect") {
            // The box is shrunk by the rounding, measured, and grown again. With a half size of
            // (10, 5) and a rounding of 2, the point (12, 0) gives past = (4, -3) and a result of
            // 4 - 2 = 2. The second term gives the depth for points inside the shrunken box.
            const Vec2 past = glm::abs(point) - half + rounding;
            return glm::length(glm::max(past, Vec2())) + std::min(std::max(past.x, past.y), 0.0f) - rounding;
        }
        const Vec2 unit = point / half;
        if (kind == "ellipse") {
            // Exact for a circle; for other ellipses it is an estimate scaled by the shorter half.
            return (glm::length(unit) - 1) * std::min(half.x, half.y);
        }
        const float middle = (from + to) / 2;
        // The turn is taken from the arc's middle and held within its ends, which gives the stroke
        // round ends. From 20 to 160 the middle is 90, so a point at 200 is measured to the end at
        // 160. This needs "from" to be no greater than "to": an arc across the right-hand side
        // runs from 350 to 370, say.
        const float turn = DeltaAngle(middle, std::atan2(unit.y, unit.x) * kRadiansToDegrees);
        const float nearest = (middle + Clamp(turn, from - middle, to - middle)) * kDegreesToRadians;
        return glm::distance(point, Vec2(std::cos(nearest), std::sin(nearest)) * half) - width / 2;
    }

    std::string kind;
    Color color;
    Vec2 center;
    Vec2 half;
    float rounding;
    float from;
    float to;
    float width;
};

}  // namespace

namespace TexturePainter {

std::optional<Image> PaintPattern(std::string_view description) {
    const std::optional<Ground> ground = ReadGround(description);
    if (!ground) {
        return std::nullopt;
    }
    if (!ground->pattern) {
        return Image(1, 1, Pixel::From(ground->ground));
    }
    Image image(kPatternSide, kPatternSide);
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x) {
            const float cover = ground->pattern((Vec2(x, y) + 0.5f) / static_cast<float>(kPatternSide));
            image.At(x, y) = Pixel::From(Over(ground->figure.WithAlpha(ground->figure.a * cover), ground->ground));
        }
    }
    return image;
}

std::optional<glm::ivec2> PatternSize(std::string_view description) {
    const std::optional<Ground> ground = ReadGround(description);
    if (!ground) {
        return std::nullopt;
    }
    return ground->pattern ? glm::ivec2(kPatternSide) : glm::ivec2(1);
}

Image PaintDrawing(const XmlElement& drawing) {
    const Vec2 size = ReadAttribute(drawing, "size", Vec2(kPatternSide));
    Image image(RoundToInt(size.x), RoundToInt(size.y));
    if (const std::optional<std::string> description = drawing.Attribute("pattern")) {
        const std::optional<Image> ground = PaintPattern(*description);
        if (!ground) {
            throw DataError(drawing.Location() + ": unknown pattern \"" + *description + "\"");
        }
        // The result takes the drawing's size, so a plain colour's single pixel comes to fill it.
        image = ground->Resized(image.Width(), image.Height());
    }
    for (const XmlElement& element : drawing.Children()) {
        Mark(element).PaintOn(image);
    }
    return image;
}

glm::ivec2 CheckDrawing(const XmlElement& drawing) {
    const Vec2 size = ReadAttribute(drawing, "size", Vec2(kPatternSide));
    if (const std::optional<std::string> description = drawing.Attribute("pattern");
        description && !ReadGround(*description)) {
        throw DataError(drawing.Location() + ": unknown pattern \"" + *description + "\"");
    }
    for (const XmlElement& element : drawing.Children()) {
        // Built only so that its constructor throws for a bad mark. The braces matter: with
        // parentheses the line would declare a variable called element.
        Mark{element};
    }
    return {std::max(0, RoundToInt(size.x)), std::max(0, RoundToInt(size.y))};
}

}  // namespace TexturePainter
