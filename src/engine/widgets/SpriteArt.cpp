/*
 * Paints a sprite at a given resolution by laying its layers one over another on a single image.
 * Text and emoji are drawn as pictures of their own and blended in; the other forms give each
 * pixel a distance to their edge, which Cover turns into a share of paint after growing, stroking
 * or blurring it. Shapes are measured in units, with y upwards from the sprite's middle, while
 * rows count downwards from the top. The colour functions at the end make shades and toned-down
 * looks.
 */
#include "engine/widgets/SpriteArt.h"

#include "engine/render/Image.h"
#include "engine/text/TextImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Form = SpriteLayer::Form;

/// Shades lean to a warm brown, since black makes colours muddy.
constexpr Color kDeepShade = Color::FromRgb(0x3A1A14);

float Luminance(const Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// Distances to an edge are negative inside.

float BoxDistance(Vec2 point, Vec2 half, Vec4 radii) {
    // The radii run clockwise from the top left.
    const float ofCorner = point.y > 0 ? (point.x < 0 ? radii[0] : radii[1]) : (point.x < 0 ? radii[3] : radii[2]);
    // A radius beyond half a side would push the corner's centre past the middle; cut down, it
    // rounds that end fully.
    const float radius = std::min({ofCorner, half.x, half.y});
    // Measures from a box smaller by the radius, then takes the radius off: with a half size of 10
    // and a radius of 4, the corner (10, 10) comes to hypot(4, 4) - 4, about 1.7 outside.
    const float x = std::abs(point.x) - half.x + radius;
    const float y = std::abs(point.y) - half.y + radius;
    return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - radius;
}

float EllipseDistance(Vec2 point, Vec2 half) {
    // An estimate that is exact on the edge and for circles: with a radius of 10, a point 15 away
    // gives 1.5 * 0.5 / 0.15 = 5. At the very centre the slope is zero, hence the other branch.
    const float reach = std::hypot(point.x / half.x, point.y / half.y);
    const float slope = std::hypot(point.x / (half.x * half.x), point.y / (half.y * half.y));
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
}

float PathDistance(Vec2 point, const std::vector<Vec2>& points, bool closed) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting at 0 adds the edge from the last point back to the first, which an open path lacks.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2& from = points[(i + points.size() - 1) % points.size()];
        const Vec2& to = points[i];
        const float edgeX = to.x - from.x;
        const float edgeY = to.y - from.y;
        const float x = point.x - from.x;
        const float y = point.y - from.y;
        const float length = edgeX * edgeX + edgeY * edgeY;
        const float along = length > 0 ? Clamp01((x * edgeX + y * edgeY) / length) : 0;
        nearest = std::min(nearest, std::hypot(x - edgeX * along, y - edgeY * along));
        // Counts the edges crossed on the way to the right; an odd number means inside. The first
        // test also rules out level edges, so edgeY is not zero.
        if ((from.y > point.y) != (to.y > point.y) && x < edgeX * y / edgeY) {
            inside = !inside;
        }
    }
    return closed && inside ? -nearest : nearest;
}

std::vector<Vec2> StarPoints(const SpriteLayer& layer, Vec2 half) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * layer.spikes; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(layer.spikes);
        // Clockwise from the top, tips and notches in turn: 5 spikes make 10 points, 36 degrees
        // apart.
        points.push_back(Vec2(std::sin(angle), std::cos(angle)) * half * (i % 2 == 0 ? 1 : layer.waist));
    }
    return points;
}

/// Keeps an emoji's light and dark, in another colour.
void Dye(Image& image, const Color& color) {
    constexpr float kMiddleTone = 0.6f;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color old = image.At(x, y).ToColor();
            // Luminance 0.6 takes the plain colour, 1 goes 40% toward white and 0.1 halfway to the
            // deep shade.
            image.At(x, y) = Pixel::From(Shaded(color.WithAlpha(old.a), Luminance(old) - kMiddleTone));
        }
    }
}

class ArtPainter {
public:
    // Members are initialised in the order of their declaration, which has to stay: the image
    // needs `whole`, and the scale needs both. The scale follows the rounded pixel size, so that
    // the art fills the image exactly: 10.4 units at 2 pixels each make 21 pixels and a scale of
    // about 2.02.
    ArtPainter(const SpriteArt& art, float pixelsPerUnit)
        : art(art),
          whole(art.PaintedRect()),
          image(std::max(1, RoundToInt(whole.width * pixelsPerUnit)),
                std::max(1, RoundToInt(whole.height * pixelsPerUnit))),
          scale(Vec2(image.Width(), image.Height()) / whole.Size()) {}

    Image Paint() {
        for (const SpriteLayer& layer : art.layers) {
            const bool isWritten = layer.form == Form::Emoji || layer.form == Form::Text;
            isWritten ? Write(layer) : Coat(layer);
        }
        return std::move(image);
    }

private:
    Rect RectOf(const SpriteLayer& layer) const {
        // The overhang is left out: layers are placed by the sprite's nominal size and may spill
        // beyond it.
        const Rect room = layer.inset.Shrink(Rect::FromMinMax(-art.size / 2.0f, art.size / 2.0f));
        const Vec2 half = layer.size.value_or(room.Size()) / 2.0f;
        return Rect::FromMinMax(room.Center() + layer.at - half, room.Center() + layer.at + half);
    }

    void Write(const SpriteLayer& layer) {
        const Rect rect = RectOf(layer);
        const int width = std::max(1, RoundToInt(rect.width * scale.x));
        const int height = std::max(1, RoundToInt(rect.height * scale.y));
        Image ink = layer.form == Form::Text ? DrawText(layer.text, width, height, layer.fill.value_or(Color::White()))
                                             : DrawEmoji(layer.text, std::min(width, height));
        if (layer.form == Form::Emoji && layer.fill) {
            Dye(ink, *layer.fill);
        }
        const Vec2 middle = Vec2(rect.Center().x - whole.x, whole.Max().y - rect.Center().y) * scale;
        const Vec2 corner = middle - Vec2(ink.Width(), ink.Height()) / 2.0f;
        BlendOnto(image, ink, RoundToInt(corner.x), RoundToInt(corner.y), Color::White().WithAlpha(layer.alpha));
    }

    void Coat(const SpriteLayer& layer) {
        const Rect rect = RectOf(layer);
        const Vec2 middle = rect.Center();
        const Vec2 half = rect.Size() / 2.0f;
        const std::vector<Vec2> points = layer.form == Form::Star ? StarPoints(layer, half) : layer.points;
        const Color fill = layer.fill.value_or(art.color.value_or(Color::White()));
        const Pixels reached = Reach(layer, middle, half, points);
        Image coat(reached.end.x - reached.first.x, reached.end.y - reached.first.y);
        for (int row = reached.first.y; row < reached.end.y; ++row) {
            const float y = whole.Max().y - (static_cast<float>(row) + 0.5f) / scale.y;
            // `shade.x` is for the top of the layer and `shade.y` for the bottom.
            const Color color = Shaded(fill, Lerp(layer.shade.y, layer.shade.x, (y - rect.y) / rect.height));
            const Pixel paint = Pixel::From(color.WithAlpha(color.a * layer.alpha));
            for (int column = reached.first.x; column < reached.end.x; ++column) {
                const Vec2 point(whole.x + (static_cast<float>(column) + 0.5f) / scale.x - middle.x, y - middle.y);
                const float cover = Cover(layer, Distance(layer, point, half, points));
                if (layer.cut) {
                    // Takes away from what earlier layers have painted; later ones can fill the
                    // hole again, and the layer's alpha has no say.
                    image.At(column, row).a = static_cast<std::uint8_t>(image.At(column, row).a * (1 - cover));
                } else {
                    coat.At(column - reached.first.x, row - reached.first.y) = {
                        paint.r, paint.g, paint.b, static_cast<std::uint8_t>(paint.a * cover)};
                }
            }
        }
        BlendOnto(image, coat, reached.first.x, reached.first.y);
    }

    /// From the first column and row to just past the last.
    struct Pixels {
        glm::ivec2 first;
        glm::ivec2 end;
    };

    /// The pixels that the layer can cover at all: its shape, and as far beyond it as it grows, is stroked or blurred,
    /// with two pixels more for the smoothing of its edge. Painting every pixel of the picture for each layer made
    /// a large sprite such as the loading screen's logo take a good part of the first frame.
    Pixels Reach(const SpriteLayer& layer, Vec2 middle, Vec2 half, const std::vector<Vec2>& points) const {
        constexpr float kEdgePixels = 2;
        Vec2 least = -half;
        Vec2 most = half;
        if (layer.form != Form::Box && layer.form != Form::Ellipse) {
            if (points.empty()) {
                return {};
            }
            least = Vec2(std::numeric_limits<float>::max());
            most = -least;
            for (const Vec2& point : points) {
                least = glm::min(least, point);
                most = glm::max(most, point);
            }
        }
        // A negative grow is ignored here: the region may be larger than needed, but must not be
        // too small.
        const float beyond = std::max(0.0f, layer.grow) + std::max(0.0f, layer.stroke) + std::max(0.0f, layer.blur) +
                             kEdgePixels / std::min(scale.x, scale.y);
        least += middle - beyond;
        most += middle + beyond;
        const glm::ivec2 size(image.Width(), image.Height());
        const glm::ivec2 first(FloorToInt((least.x - whole.x) * scale.x - 0.5f),
                               FloorToInt((whole.Max().y - most.y) * scale.y - 0.5f));
        const glm::ivec2 end(CeilToInt((most.x - whole.x) * scale.x + 0.5f),
                             CeilToInt((whole.Max().y - least.y) * scale.y + 0.5f));
        const glm::ivec2 clampedFirst = glm::clamp(first, glm::ivec2(0), size);
        // The end is kept from falling before the start, so a layer wholly outside gives an empty
        // coat, not a negative size.
        return {clampedFirst, glm::clamp(end, clampedFirst, size)};
    }

    static float Distance(const SpriteLayer& layer, Vec2 point, Vec2 half, const std::vector<Vec2>& points) {
        switch (layer.form) {
            case Form::Box:
                return BoxDistance(point, half, layer.radius);
            case Form::Ellipse:
                return EllipseDistance(point, half);
            default:
                return PathDistance(point, points, layer.form != Form::Line);
        }
    }

    float Cover(const SpriteLayer& layer, float distance) const {
        distance -= layer.grow;
        if (layer.stroke > 0) {
            // A stroke becomes a band along the inner side of the edge: with 4 units, the
            // distances 0 and -4 both turn into 0, and -2 stays the deepest.
            distance = std::abs(distance + layer.stroke / 2) - layer.stroke / 2;
        }
        if (layer.blur > 0) {
            // Fades from full cover at the blur's width inside the edge to none as far outside,
            // with half on the edge.
            return SmoothStep(0, 1, 0.5f - distance / (2 * layer.blur));
        }
        // The fade is one pixel wide: an edge through a pixel's centre covers half of it, one a
        // quarter pixel further out 0.75.
        return Clamp01(0.5f - distance * scale.x);
    }

    const SpriteArt& art;
    Rect whole;
    Image image;
    Vec2 scale;
};

}  // namespace

// A shade of 0.25 goes a quarter of the way to white, -0.25 as far toward the deep shade; alpha
// stays.
Color Shaded(const Color& color, float shade) {
    const Color towards = shade < 0 ? kDeepShade : Color::White();
    return Lerp(color, towards.WithAlpha(color.a), std::abs(shade));
}

Color Greyed(const Color& color) {
    constexpr float kLift = 0.2f;
    const float grey = Lerp(Luminance(color), 1, kLift);
    return {grey, grey, grey, color.a};
}

Color Waiting(const Color& color) {
    // Enough of its hue is left to name the button, and it is lifted toward white so that it looks out of reach.
    constexpr float kColourKept = 0.45f;
    constexpr float kLift = 0.25f;
    const Color grey = Greyed(color);
    // For pure red the grey is 0.44; red becomes 0.44 + 0.56 * 0.45 = 0.69 and, lifted, 0.77,
    // while green and blue end at 0.43.
    const auto channel = [&](float own, float dull) { return Lerp(Lerp(dull, own, kColourKept), 1, kLift); };
    return {channel(color.r, grey.r), channel(color.g, grey.g), channel(color.b, grey.b), color.a};
}

Color Toned(const Color& color, Tone tone) {
    switch (tone) {
        case Tone::Waiting:
            return Waiting(color);
        case Tone::Greyed:
            return Greyed(color);
        case Tone::Full:
            break;
    }
    return color;
}

Rect SpriteArt::PaintedRect() const {
    // The overhang counts on both sides: 100 units with 10 over make a picture 120 wide.
    const Vec2 half = size / 2.0f + overhang;
    return Rect::FromMinMax(-half, half);
}

Image SpriteArt::Paint(float pixelsPerUnit) const {
    return ArtPainter(*this, pixelsPerUnit).Paint();
}
