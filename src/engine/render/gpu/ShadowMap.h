#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"

class Batch;
class DrawList;
class GpuBatches;
class Program;
class Scenery;
class Viewpoint;

/// What the sun sees of the part of the world that is in view. The resting scenery is drawn only when it changes or the
/// view leaves the covered area; each picture adds what moves to a copy of that.
class ShadowMap {
public:
    /// Leaves the map bound to the shadow unit, and another framebuffer bound.
    void Update(const DrawList& list, Scenery& scenery, Vec3 towardsSun, const Program& depthProgram, GpuBatches& gpu);
    /// How many samples an edge needs. From far away even a soft one is no wider than a pixel.
    int Taps() const;
    /// Tells the program in use how to read the map.
    void Describe(const Program& program) const;

private:
    struct DepthImage {
        void BindForDrawing();

        unsigned framebuffer = 0;
        unsigned texture = 0;
    };

    /// True when the covered area had to change.
    bool Cover(const Viewpoint& viewpoint, Vec3 towardsSun);
    /// The texels of the map that the triangles can reach, and a little more.
    Rect Reach(const Batch& casters) const;
    std::vector<std::shared_ptr<const Batch>> CastersInArea(const Viewpoint& viewpoint, Scenery& scenery) const;

    DepthImage resting;
    DepthImage withMoving;
    /// Where the copy differs from the resting map, in texels; only that much is copied again.
    Rect stale;
    std::vector<std::shared_ptr<const Batch>> drawnCasters;
    Vec3 sunDirection;
    /// A square in the sun's view.
    Rect area;
    Mat4 viewProjection;
};
