#pragma once

#include <vector>

#include "engine/render/Sunlight.h"
#include "engine/render/batching/DrawList.h"
#include "engine/render/gpu/EdgeSmoothing.h"
#include "engine/render/gpu/GpuBatches.h"
#include "engine/render/gpu/GpuTextures.h"
#include "engine/render/gpu/Programs.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/ShadowMap.h"

/// Draws what cameras see, in the current graphics context.
class Painter {
public:
    /// The target holds the picture until the next call.
    const RenderTarget& Paint(const std::vector<Camera*>& cameras, int newWidth, int newHeight);
    /// Into the window, for the next swap. A smoothed picture is finished there, which spares a copy of every pixel.
    void PaintWindow(const std::vector<Camera*>& cameras, int newWidth, int newHeight);
    Pictures::Cost LastCost() const { return batches.Cost(); }

private:
    /// Leaves the picture in the returned target, which is the window only when it may be.
    const RenderTarget& PaintInto(const std::vector<Camera*>& cameras, bool mayUseWindow);
    void PaintCamera(const DrawList& list);
    void Prepare(const DrawList::Call& call, const Viewpoint& viewpoint);
    void UseProgram(const Surface& surface, const Viewpoint& viewpoint);
    void BindTarget();
    /// Moves the picture to the target that is read, after the last mesh.
    void FinishMeshes();

    Programs programs;
    GpuBatches batches;
    GpuTextures textures;
    ShadowMap shadows;
    EdgeSmoothing smoothing;
    /// Only meshes need smooth edges, so the picture moves to the cheaper target after the last of them. They get them
    /// from a pass over the picture, unless text or pictures lie below them, as in a menu that shows a building: the
    /// pass would blur those, so such a picture is multisampled.
    RenderTarget multisampled{RenderTarget::Use::Multisampled};
    RenderTarget unsmoothed{RenderTarget::Use::Sampled};
    RenderTarget finished{RenderTarget::Use::Read};
    RenderTarget window{RenderTarget::Use::Window};
    /// Where the picture is finished, after the last mesh: one of the two above.
    RenderTarget* target = &finished;

    int width = 0;
    int height = 0;
    int meshCallsLeft = 0;
    bool isSmoothedAfter = false;
    Lighting lighting;
    const Program* programInUse = nullptr;
};
