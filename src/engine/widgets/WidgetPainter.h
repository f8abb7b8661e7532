#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteArt.h"

class AtlasPages;
struct PlacedGlyph;
struct SpriteArt;
struct TextLayout;

/// How much of a sprite shows, and which way round.
struct SpriteFill {
    float amount = 1;
    FillDirection direction = FillDirection::Right;
    bool mirrored = false;
};

/// Draws in the local space of one object of the interface, faded, greyed and clipped as its place demands.
/// The widget's own alpha is already part of that, so the colours handed in should leave it out.
class WidgetPainter {
public:
    WidgetPainter(Canvas& canvas, AtlasPages& pages, const DrawOrder::Entry& entry);

    /// From now until shutdown the interface is drawn into every picture that sees its layer.
    static void StartDrawingInterface();

    /// Whether anything in or close to the rectangle could be seen.
    bool Shows(const Rect& rect) const;

    void PaintSprite(const SpriteArt& art, const Rect& rect, Color color, const SpriteFill& fill = {});
    /// `uv` runs from the texture's top left.
    void PaintTexture(Texture& texture, const Rect& rect, const Rect& uv, Color color);
    /// The letters and emoji.
    void PaintText(const TextLayout& layout, Vec2 topLeft, Color color);
    /// The letters alone, all in one colour and grown by `spread` units: a shadow or an outline.
    void PaintTextBacking(const TextLayout& layout, Vec2 topLeft, Color color, float spread);

private:
    /// A part of a texture in its place.
    struct Tile {
        Rect rect;
        Rect uv;
    };

    void PaintSliced(const SpriteArt& art, Rect rect, Color color, const SpriteFill& fill);
    void PaintSweep(Texture* texture, const Tile& tile, Color color, const SpriteFill& fill);
    void PaintLetter(const TextLayout& layout, const PlacedGlyph& glyph, Vec2 topLeft, Color color, float spread);
    void AddSideBySide(Texture* texture, const Tile& tile, int copies, const Rect& crop, Color color);
    void AddCropped(Texture* texture, const Tile& tile, const Rect& crop, Color color);
    void Add(Texture* texture, const Tile& tile, const std::array<Vec2, 4>& corners, Color color);
    Vec2 SnappedToPixels(Vec2 point) const;
    Tone EntryTone() const;
    Color InkColor(Color color) const;

    Canvas& canvas;
    AtlasPages& pages;
    const DrawOrder::Entry& entry;
    Mat4 toWorld;
    /// The pixels to paint for each local unit.
    float detail;
};
