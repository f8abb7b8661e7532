#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"
#include "engine/render/Image.h"

struct TextureOptions {
    /// Tiles, rather than stretching its edge, outside 0 to 1.
    bool repeats = false;
    /// Keeps smaller copies, for pictures that are drawn well below their own size.
    bool mipmaps = false;
};

/// An image that can be drawn. It reaches the graphics card only when it first is, so it is cheap without a screen.
/// On a canvas, texture coordinates run from (0, 0) at the top left to (1, 1); on a mesh, (0, 0) is the bottom left.
class Texture : public Managed {
public:
    explicit Texture(Image image, TextureOptions options = {});
    /// One of that size whose pixels are painted when they are first wanted, which without a screen may be never.
    Texture(int width, int height, std::function<Image()> paint, TextureOptions options = {});
    /// A clear one, as a page of an atlas starts. Unless it has smaller copies, only the rows written reach the card,
    /// so its owner must draw nothing else.
    Texture(int width, int height, TextureOptions options = {});

    /// The shared texture of that name, or null. A name is one of:
    /// - the path of a PNG file under assets/textures/, without ".png";
    /// - the name of a <texture> drawn in one of the XML files there;
    /// - a pattern and two colours, as in "checker cream brick" (see TexturePainter.h), or just a colour.
    static Ptr<Texture> Load(std::string_view name);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    int Width() const { return width; }
    int Height() const { return height; }
    const Image& Pixels() const;
    const TextureOptions& Options() const { return options; }

    void SetPixels(Image newImage);
    /// Replaces a part, as an atlas does for a new glyph. Only the rows touched are sent to the card again.
    void Write(int x, int y, const Image& patch);

private:
    friend class GpuTextures;

    mutable Image image;
    /// Until the pixels have been painted.
    mutable std::function<Image()> paint;
    int width;
    int height;
    TextureOptions options;
    std::string name;
    /// Never reused, unlike the address.
    std::uint64_t serial;
    int firstChangedRow = 0;
    int endChangedRow = 0;
    /// All of them, but on a clear texture those written so far.
    int firstPaintedRow = 0;
    int endPaintedRow = 0;
};
