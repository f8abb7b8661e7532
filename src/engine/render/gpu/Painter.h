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
    Pictures::Cost LastCost() const { return batches.Cost(); }

private:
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

    int width = 0;
    int height = 0;
    int meshCallsLeft = 0;
    bool isSmoothedAfter = false;
    Lighting lighting;
    const Program* programInUse = nullptr;
};
