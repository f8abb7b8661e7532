/*
 * Turns the interface's draw order into textured quads on a canvas. A drawer walks the current
 * order for each overlay canvas, passes over entries that are faded out or on a layer the canvas
 * does not show, and gives each of the rest a short-lived painter. The painter takes its matrix
 * and level of detail from the entry, gets patches from the atlas pages at stepped sizes, and lays
 * them out as plain, sliced or swept tiles or as letters. All these paths end in Add, which
 * applies the matrix, the entry's alpha and its clip. The pages must have begun a picture at the
 * canvas's resolution before a painter asks them for patches.
 */
#include "engine/widgets/WidgetPainter.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shield.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/AtlasPages.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>

namespace {

/// Room for shadows and outlines around a widget's rectangle.
constexpr float kOverhangAllowance = 48;
// In pixels. Larger text reuses the patch painted at this size and stretches it.
constexpr int kLargestLetter = 400;
// Bounds the quads that one row of a repeating sliced sprite can add.
constexpr int kMostCopies = 200;

/// Scales come in a few steps, so that a tween does not paint every sprite anew in every frame.
float ScaleStep(float scale) {
    // A patch may be stretched by up to this factor before the next power of two is chosen: a
    // scale of 1.2 still gives 1, while 1.3 gives 1.08 after the division and so 2. The clamp also
    // keeps a scale of zero away from the logarithm, giving 0.25.
    constexpr float kTolerance = 1.2f;
    constexpr float kSmallest = 0.25f;
    constexpr float kLargest = 4;
    return std::exp2(std::ceil(std::log2(std::clamp(scale / kTolerance, kSmallest, kLargest))));
}

/// The same for sizes, which are kept exact while they are small enough for that to show.
int SizeStep(float pixels) {
    constexpr int kExactBelow = 160;
    // Rounds up, so a patch is not smaller than asked for: 101.5 becomes 104 in steps of 4, and
    // 170 becomes 192 in steps of 32. Both kinds of step meet at 160.
    const int step = pixels < kExactBelow ? 4 : 32;
    return (CeilToInt(pixels) + step - 1) / step * step;
}

bool IsSweep(FillDirection direction) {
    return direction == FillDirection::Clockwise || direction == FillDirection::Anticlockwise;
}

Rect FilledPart(Rect rect, float amount, FillDirection direction) {
    if (direction == FillDirection::Left) {
        rect.x += rect.width * (1 - amount);
    } else if (direction == FillDirection::Down) {
        rect.y += rect.height * (1 - amount);
    }
    const bool isAcross = direction == FillDirection::Left || direction == FillDirection::Right;
    (isAcross ? rect.width : rect.height) *= amount;
    return rect;
}

Rect Grown(const Rect& rect, float by) {
    return Rect::FromMinMax(rect.Min() - by, rect.Max() + by);
}

// The negative width makes the interpolation in Add run backwards: a part from 0.2 to 0.5 starts
// at 0.5 and ends at 0.2.
Rect Mirrored(const Rect& uv) {
    return {uv.x + uv.width, uv.y, -uv.width, uv.height};
}

/// The widgets are the menus' own, so only the cameras that draw over the world draw them, each the widgets on the
/// layers that it sees: a part of a menu moved to a layer of its own is drawn by a camera of its own alone, as into a
/// baked picture, and never into the world by a camera that sees every layer.
class InterfaceDrawer final : public CanvasDrawer {
public:
    InterfaceDrawer() { AddCanvasDrawer(*this); }
    ~InterfaceDrawer() { RemoveCanvasDrawer(*this); }

    void Draw(Canvas& canvas) override {
        if (!canvas.IsOverlay() || InterfaceRoot::All().empty()) {
            return;
        }
        // Painters refer to the entries instead of copying them, so the order is held here until
        // the loop is done.
        const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
        AtlasPages* pages = nullptr;
        for (const DrawOrder::Entry& entry : order->Entries()) {
            // An entry that is neither a widget nor a scroll bar has to be passed over, since
            // Paint follows the widget pointer of whatever is not a scroll bar.
            if ((entry.widget || entry.isScrollBar) && entry.alpha > 0 && canvas.Shows(entry.object->Layer())) {
                // Fetched at the first visible entry, so a canvas that shows nothing neither
                // begins a picture nor pushes another resolution's pages out.
                pages = pages ? pages : &PagesFor(canvas.PixelsPerUnit());
                Shielded("Drawing", entry.object, [&] { Paint(canvas, *pages, entry); });
            }
        }
    }

private:
    struct Resolution {
        float pixelsPerUnit = 0;
        AtlasPages pages;
    };

    /// The screen and a baked picture or two draw at resolutions of their own, each with pages of its own, so that
    /// drawing at one does not paint the other's patches anew.
    static constexpr std::size_t kResolutionsKept = 3;

    /// The most recently used come first.
    AtlasPages& PagesFor(float pixelsPerUnit) {
        const auto found = std::ranges::find(pagesByResolution, pixelsPerUnit, &Resolution::pixelsPerUnit);
        if (found != pagesByResolution.end()) {
            // Brings the match to the front and keeps the order of the others: with A, B, C kept,
            // a match on C leaves C, A, B.
            std::rotate(pagesByResolution.begin(), found, std::next(found));
        } else {
            if (pagesByResolution.size() == kResolutionsKept) {
                pagesByResolution.pop_back();
            }
            pagesByResolution.emplace_front().pixelsPerUnit = pixelsPerUnit;
        }
        AtlasPages& pages = pagesByResolution.front().pages;
        // Needed for pages that were kept as well as for new ones, as the same pages serve one
        // picture after another.
        pages.BeginPicture(pixelsPerUnit);
        return pages;
    }

    static void Paint(Canvas& canvas, AtlasPages& pages, const DrawOrder::Entry& entry) {
        WidgetPainter painter(canvas, pages, entry);
        // Comes before any use of the widget pointer. Scroll bars are painted without the
        // visibility test that widgets get.
        if (entry.isScrollBar) {
            entry.scrollView->PaintBar(painter);
        } else if (painter.Shows(entry.widget->LocalRect())) {
            entry.widget->Paint(painter);
        }
    }

    std::deque<Resolution> pagesByResolution;
};

}  // namespace

WidgetPainter::WidgetPainter(Canvas& canvas, AtlasPages& pages, const DrawOrder::Entry& entry)
    : canvas(canvas), pages(pages), entry(entry), toWorld(entry.object->WorldMatrix()) {
    // The longer of the two transformed axes, so that an unevenly scaled object has enough pixels
    // along both. It is measured before the squash goes in, so a changing squash does not change
    // which patches are asked for.
    const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    // With 2 pixels per unit, a scale of 1.1 steps to 1 and gives 2 pixels per local unit, while
    // 1.5 steps to 2 and gives 4.
    detail = canvas.PixelsPerUnit() * ScaleStep(scale);
    if (entry.squash != 1) {
        // Multiplied from the left, so the squash acts on positions in the world and not on local
        // ones.
        toWorld = ComposeMatrix(Vec3(entry.squashShift, 0), Quat(), {entry.squash, entry.squash, 1}) * toWorld;
    }
}

void WidgetPainter::StartDrawingInterface() {
    PerRun<InterfaceDrawer>();
}

bool WidgetPainter::Shows(const Rect& rect) const {
    // The allowance is added in local units before the transform, so it grows and shrinks with the
    // object. Without a clip everything counts as visible.
    const Rect world = TransformRect(toWorld, Grown(rect, kOverhangAllowance));
    return !entry.clip || world.Overlaps(*entry.clip);
}

void WidgetPainter::PaintSprite(const SpriteArt& art, const Rect& rect, Color color, const SpriteFill& fill) {
    // Later steps divide by the rectangle's width and height, so an empty one must stop here.
    if (rect.IsEmpty() || fill.amount <= 0) {
        return;
    }
    // A full sweep is the whole sprite and takes the ordinary path. A partial one is drawn
    // unsliced even when the art has slices, because its triangles run across the whole tile.
    const bool sweeps = IsSweep(fill.direction) && fill.amount < 1;
    if (art.IsSliced() && !sweeps) {
        PaintSliced(art, rect, color, fill);
        return;
    }
    // Fits the art inside the rectangle at its own proportions: art of 20 by 20 in a rectangle of
    // 100 by 50 is scaled by 2.5 and drawn 50 by 50 about the centre.
    const float scale = std::min(rect.width / art.size.x, rect.height / art.size.y);
    // Uses the far corner as half the painted size, which relies on the painted area being centred
    // on zero.
    const Vec2 half = art.PaintedRect().Max() * scale;
    const AtlasPatch& patch = pages.Sprite(art, SizeStep(2 * std::max(half.x, half.y) * detail), EntryTone());
    // Only one corner is snapped and the size is added to it, so snapping moves the sprite without
    // resizing it.
    const Vec2 corner = SnappedToPixels(rect.Center() - half);
    const Tile tile{Rect::FromMinMax(corner, corner + 2.0f * half), fill.mirrored ? Mirrored(patch.uv) : patch.uv};
    if (sweeps) {
        PaintSweep(patch.texture, tile, InkColor(color), fill);
    } else {
        AddCropped(patch.texture, tile, FilledPart(tile.rect, fill.amount, fill.direction), InkColor(color));
    }
}

void WidgetPainter::PaintSliced(const SpriteArt& art, Rect rect, Color color, const SpriteFill& fill) {
    const Insets& slice = *art.slice;
    const Vec2 rim(slice.left + slice.right, slice.top + slice.bottom);
    // A rectangle smaller than the rim shrinks it evenly, which keeps corners round.
    const float scale = std::min({1.0f, rect.width / std::max(rim.x, 1.0f), rect.height / std::max(rim.y, 1.0f)});
    const float overhang = art.overhang * scale;

    // A partly filled shape keeps both its ends for as long as they fit, and is cut off below that.
    const Rect crop = Grown(FilledPart(rect, fill.amount, fill.direction), overhang + 1);
    const bool isAcross = fill.direction == FillDirection::Left || fill.direction == FillDirection::Right;
    // The share of the rectangle that both ends need. With a rim of 40 in a width of 200 it is
    // 0.2, so at an amount of 0.1 the shape is laid out 40 wide and the crop cuts it off near 20.
    const float least = isAcross ? rim.x * scale / rect.width : rim.y * scale / rect.height;
    rect = Grown(FilledPart(rect, std::max(fill.amount, least), fill.direction), overhang);
    // Both corners snap here, unlike in PaintSprite. The stretching middle takes up the
    // difference, and the rim keeps its width.
    rect = Rect::FromMinMax(SnappedToPixels(rect.Min()), SnappedToPixels(rect.Max()));

    const Vec2 painted = art.PaintedRect().Size();
    // Sized from the art and not from the rectangle, so widgets of different sizes can share one
    // patch.
    const float pixels = std::max(painted.x, painted.y) * detail * ScaleStep(scale);
    const AtlasPatch& patch = pages.Sprite(art, RoundToInt(pixels), EntryTone());
    const Rect uv = fill.mirrored ? Mirrored(patch.uv) : patch.uv;
    // The texture runs backwards when mirrored, so the left edge on screen shows the art's right
    // slice.
    const float left = (fill.mirrored ? slice.right : slice.left) + art.overhang;
    const float right = (fill.mirrored ? slice.left : slice.right) + art.overhang;
    const float top = slice.top + art.overhang;
    const float bottom = slice.bottom + art.overhang;

    // The four cuts along each axis, on screen and in the patch. Screen heights run from the top
    // down to match the texture, whose rows start at the top. For art 40 wide with an overhang of
    // 2 and a left slice of 10, the first inner cut lies 12 units in at full scale, at 12/44 of
    // the patch.
    const float xs[] = {rect.x, rect.x + left * scale, rect.Max().x - right * scale, rect.Max().x};
    const float ys[] = {rect.Max().y, rect.Max().y - top * scale, rect.y + bottom * scale, rect.y};
    const float us[] = {0, left / painted.x, 1 - right / painted.x, 1};
    const float vs[] = {0, top / painted.y, 1 - bottom / painted.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Tile tile{Rect::FromMinMax({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}),
                            Rect::FromMinMax(uv.Min() + uv.Size() * Vec2(us[column], vs[row]),
                                             uv.Min() + uv.Size() * Vec2(us[column + 1], vs[row + 1]))};
            const bool repeats = art.repeats && column == 1;
            // Rounds to whole copies, which then stretch to fit: a middle piece 20 wide in a gap
            // of 125 gives 6 copies of about 20.8 each.
            const int copies = repeats ? RoundToInt(tile.rect.width / ((art.size.x - rim.x) * scale)) : 1;
            AddSideBySide(patch.texture, tile, std::clamp(copies, 1, kMostCopies), crop, InkColor(color));
        }
    }
}

void WidgetPainter::PaintSweep(Texture* texture, const Tile& tile, Color color, const SpriteFill& fill) {
    // In eighths of a turn, so that each triangle ends on one side of the rectangle.
    constexpr float kEighth = 0.125f;
    const Vec2 middle = tile.rect.Center();
    const float turning = fill.direction == FillDirection::Clockwise ? 2 * kPi : -2 * kPi;
    // Zero turns points straight up. Dividing by the larger component moves the point from a
    // circle out to a square, which is then scaled to the tile, so 0.125 clockwise lands exactly
    // on the top right corner.
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * turning), std::cos(turns * turning));
        return middle + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * tile.rect.Size() / 2.0f;
    };
    // An amount of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3.
    for (float turns = 0; turns < fill.amount; turns += kEighth) {
        const Vec2 end = onEdge(std::min(turns + kEighth, fill.amount));
        // Repeating the last corner folds the quad into a triangle.
        Add(texture, tile, {middle, onEdge(turns), end, end}, color);
    }
}

void WidgetPainter::PaintTexture(Texture& texture, const Rect& rect, const Rect& uv, Color color) {
    AddCropped(&texture, {rect, uv}, rect, color);
}

void WidgetPainter::PaintText(const TextLayout& layout, Vec2 topLeft, Color color) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A glyph without a face is an emoji, and one whose sprite cannot be found is left out.
        // Emoji are painted white to keep their own colours, though the entry's tone and alpha
        // still apply.
        if (glyph.face) {
            PaintLetter(layout, glyph, topLeft, glyph.color.value_or(color), 0);
        } else if (const SpriteArt* emoji = SpriteArt::Find(glyph.emoji)) {
            const Rect square = layout.EmojiRect(glyph);
            PaintSprite(*emoji, Rect::FromMinMax(square.Min() + topLeft, square.Max() + topLeft), Color::White());
        }
    }
}

void WidgetPainter::PaintTextBacking(const TextLayout& layout, Vec2 topLeft, Color color, float spread) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.face) {
            PaintLetter(layout, glyph, topLeft, color, spread);
        }
    }
}

void WidgetPainter::PaintLetter(const TextLayout& layout, const PlacedGlyph& glyph, Vec2 topLeft, Color color,
                                float spread) {
    // With a detail of 2, a font size of 30 asks for 60 pixels. A size of 300 would need 600 and
    // is held at 400, so the next line reckons with 400/300 pixels per unit and the letter keeps
    // its size on screen.
    const int pixels = std::clamp(RoundToInt(layout.fontSize * detail), 1, kLargestLetter);
    const float pixelsPerUnit = pixels < kLargestLetter ? detail : kLargestLetter / layout.fontSize;
    const AtlasPatch& patch = pages.Letter(*glyph.face, glyph.letter, glyph.fontGlyph, pixels, spread * pixelsPerUnit);
    // Baselines sit on whole pixels to be crisp; across, even spacing matters more.
    const Vec2 pen = Vec2(topLeft.x + glyph.pen.x, SnappedToPixels(topLeft + glyph.pen).y) + glyph.shift;
    const Vec2 corner = pen + patch.corner / pixelsPerUnit;
    const Vec2 size = patch.pixels / pixelsPerUnit;
    // The patch's corner is its top left, while a rectangle starts at its bottom, so the height is
    // taken off.
    const Rect rect{corner.x, corner.y - size.y, size.x, size.y};
    AddCropped(patch.texture, {rect, patch.uv}, rect, InkColor(color));
}

void WidgetPainter::AddSideBySide(Texture* texture, const Tile& tile, int copies, const Rect& crop, Color color) {
    // Neighbouring copies get their common edge from the same calculation, so no gap can open
    // between them.
    const auto edge = [&](int index) {
        return Lerp(tile.rect.x, tile.rect.Max().x, static_cast<float>(index) / static_cast<float>(copies));
    };
    for (int i = 0; i < copies; ++i) {
        const Rect rect = Rect::FromMinMax({edge(i), tile.rect.y}, {edge(i + 1), tile.rect.Max().y});
        AddCropped(texture, {rect, tile.uv}, crop, color);
    }
}

// Cropping leaves the tile as it is, because Add finds texture coordinates from where a corner
// lies within the whole tile. The picture is cut off, not squeezed.
void WidgetPainter::AddCropped(Texture* texture, const Tile& tile, const Rect& crop, Color color) {
    const Rect shown = tile.rect.Intersection(crop);
    if (!shown.IsEmpty()) {
        const Vec2 min = shown.Min();
        const Vec2 max = shown.Max();
        Add(texture, tile, {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, color);
    }
}

void WidgetPainter::Add(Texture* texture, const Tile& tile, const std::array<Vec2, 4>& corners, Color color) {
    if (!texture) {
        return;
    }
    const Pixel tint = Pixel::From(color.WithAlpha(color.a * entry.alpha));
    CanvasQuad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // A tile starting at x 20 and 100 wide puts a corner at 45 a quarter of the way across, so
        // a texture part from 0.5 with width 0.2 is read at 0.55. The tile must have both width
        // and height, and the vertical share is flipped because texture rows run downwards.
        const float across = (corners[i].x - tile.rect.x) / tile.rect.width;
        const float down = 1 - (corners[i].y - tile.rect.y) / tile.rect.height;
        quad[i] = {Vec3(toWorld * Vec4(corners[i].x, corners[i].y, 0, 1)),
                   Vec2(tile.uv.x + tile.uv.width * across, tile.uv.y + tile.uv.height * down), tint};
    }
    canvas.Add({texture, entry.renderQueue, entry.clip}, {&quad, 1});
}

Vec2 WidgetPainter::SnappedToPixels(Vec2 point) const {
    // Only an object that is neither scaled nor turned is snapped. Others, squashed ones among
    // them, keep their exact positions and so move smoothly.
    const bool isPlain = Approximately(toWorld[0][0], 1) && Approximately(toWorld[1][1], 1);
    if (!isPlain) {
        return point;
    }
    // Pixels are counted from the screen's lower corner. At 2 pixels per unit, an origin of 10.3
    // and a point at 5 make 15.3, which snaps to 15.5 and comes back as 5.2.
    const Vec2 origin = Vec2(toWorld[3]) - InterfaceRoot::ScreenRect().Min();
    return glm::floor((origin + point) * canvas.PixelsPerUnit() + 0.5f) / canvas.PixelsPerUnit() - origin;
}

Tone WidgetPainter::EntryTone() const {
    // Greyed wins when an entry is both greyed and waiting.
    if (entry.greyed) {
        return Tone::Greyed;
    }
    return entry.waiting ? Tone::Waiting : Tone::Full;
}

// Sprites take the tone in their patch as well as in this colour. Letters get it from the colour
// alone, since their patches are asked for without one.
Color WidgetPainter::InkColor(Color color) const {
    return Toned(color, EntryTone());
}
