#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"

class Texture;

struct CanvasVertex {
    /// In world space. The interface camera sits at the origin and shows 720 units of height, y up.
    Vec3 position;
    /// (0, 0) is the texture's top left.
    Vec2 uv;
    /// Multiplies the texture.
    Pixel color{255, 255, 255, 255};
};

/// Four corners in order around the edge, either way round. Repeat the last corner to get a triangle.
using CanvasQuad = std::array<CanvasVertex, 4>;

/// How a run of quads is drawn.
struct CanvasStyle {
    /// Null for plain colour.
    Texture* texture = nullptr;
    /// The place in the one order that quads and meshes share. Equal places are drawn in the order of adding, and
    /// before the meshes of that place.
    int renderQueue = 3000;
    /// Only the x and y range inside this world-space rectangle shows.
    std::optional<Rect> clip;
};

/// Collects the flat, blended, unlit quads of one camera's picture. They neither test nor write depth.
class Canvas {
public:
    struct Run {
        CanvasStyle style;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    Canvas(unsigned layerMask, float pixelsPerUnit, bool isOverlay = false)
        : layerMask(layerMask), pixelsPerUnit(pixelsPerUnit), isOverlay(isOverlay) {}

    /// Whether the camera sees that layer. Add nothing for a layer that it does not.
    bool Shows(int layer) const { return (layerMask >> layer & 1U) != 0; }
    /// Whether the camera draws over others, as the interface's and the menus' own cameras do, rather than the world.
    bool IsOverlay() const { return isOverlay; }
    /// How many pixels of the picture one world unit covers, for sharp text. 1 for a perspective camera.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// Copies the quads. Consecutive runs with the same texture and clip make one draw call.
    void Add(const CanvasStyle& style, std::span<const CanvasQuad> newQuads);

    const std::vector<Run>& Runs() const { return runs; }
    const std::vector<CanvasQuad>& Quads() const { return quads; }

private:
    unsigned layerMask;
    float pixelsPerUnit;
    bool isOverlay;
    std::vector<Run> runs;
    std::vector<CanvasQuad> quads;
};

/// Something that draws quads. It is asked once for each camera of each picture, and never when nothing is drawn.
/// It may write to its textures while it is asked.
class CanvasDrawer {
public:
    virtual void Draw(Canvas& canvas) = 0;

protected:
    ~CanvasDrawer() = default;
};

/// Drawers are asked in the order of adding, and must be removed before they die.
void AddCanvasDrawer(CanvasDrawer& drawer);
void RemoveCanvasDrawer(CanvasDrawer& drawer);
const std::vector<CanvasDrawer*>& CanvasDrawers();

/// A component that takes the meshes below its object into the interface, as a panel does. The nearest one counts.
class MeshHost {
public:
    /// The world-space rectangle that the meshes are cut to, if any.
    virtual std::optional<Rect> MeshClip() const = 0;
    /// The place in the order for a mesh whose material has not been given one.
    virtual int MeshRenderQueue() const = 0;
    /// Fades the meshes along with the host.
    virtual float MeshAlpha() const = 0;

protected:
    ~MeshHost() = default;
};
