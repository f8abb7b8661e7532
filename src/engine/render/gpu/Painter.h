#pragma once

#include <vector>

#include "engine/render/Sunlight.h"
#include "engine/render/batching/DrawList.h"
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
    static constexpr int kSamples = 4;

    void PaintCamera(const DrawList& list);
    void Prepare(const DrawList::Call& call, const Viewpoint& viewpoint);
    void UseProgram(const Surface& surface, const Viewpoint& viewpoint);
    void BindTarget();

    Programs programs;
    GpuBatches batches;
    GpuTextures textures;
    ShadowMap shadows;
    /// Only meshes need smoothing, so the picture moves to the cheaper target after the last of them.
    RenderTarget multisampled{kSamples};
    RenderTarget finished{0};

    int width = 0;
    int height = 0;
    int meshCallsLeft = 0;
    Lighting lighting;
    const Program* programInUse = nullptr;
};
