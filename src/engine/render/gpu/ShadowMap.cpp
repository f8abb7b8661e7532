/*
 * Draws depth as seen from the sun into one square map for the resting scenery, and into a second
 * one that is patched from the first and gets the moving casters on top. Update first lets Cover
 * choose the square and its matrix, redraws the resting map if the square or the casters changed,
 * then binds whichever map is current. Taps and Describe read the area and matrix that Cover left,
 * so they belong after Update.
 */
#include "engine/render/gpu/ShadowMap.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/batching/Batch.h"
#include "engine/render/batching/DrawList.h"
#include "engine/render/batching/Scenery.h"
#include "engine/render/gpu/GpuBatches.h"
#include "engine/render/gpu/Programs.h"

namespace {

constexpr int kSide = 1536;
constexpr float kTallestReceiver = 6;
constexpr float kSmallestArea = 24;
/// The area is this much wider than the view, so that panning seldom redraws it. Its side is a power of this too, so
/// that texels keep their place in the world and edges do not crawl.
constexpr float kMargin = 1.2f;
// A fresh area is less than 1.44 times the needed side, so this limit leaves room to zoom in
// before a redraw.
constexpr float kMostWaste = 1.8f;
/// How far above and below the area the sun looks, in world units.
constexpr float kDepthMargin = 40;
/// In texels: how far the taps spread, and how far a surface is lifted off its own shadow.
constexpr float kBlur = 1.1f;
constexpr float kLift = 1.3f;
constexpr int kSoftTaps = 2;
constexpr float kWidestSoftArea = 70;
constexpr float kLeastLift = 0.03f;
constexpr float kSlopeBias = 1.5f;
constexpr float kFlatBias = 2;
/// Texels around the triangles' bounds that they may still touch.
constexpr float kReachMargin = 2;
const Rect kWholeMap{0, 0, kSide, kSide};

}  // namespace

// Sets the scissor box but not the test. The caller turns that on after clearing or copying, so
// that those reach the rim and the triangles do not.
void ShadowMap::DepthImage::BindForDrawing() {
    if (framebuffer == 0) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
        // Sampling then compares a given depth with the stored one, and linear filtering blends
        // the outcomes of neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The rim stays clear, so that all that lies outside the area is in the sun.
    glViewport(0, 0, kSide, kSide);
    glScissor(1, 1, kSide - 2, kSide - 2);
}

void ShadowMap::Update(const DrawList& list, Scenery& scenery, Vec3 towardsSun, const Program& depthProgram,
                       GpuBatches& gpu) {
    // Comes first, as the depth program and the search for casters both use the matrix it sets.
    const bool hasMoved = Cover(list.GetViewpoint(), towardsSun);
    depthProgram.Use();
    depthProgram.Set("viewProjection", viewProjection);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kFlatBias);
    glDepthMask(GL_TRUE);

    // The kept list shares ownership of its batches, so a new batch cannot appear at an old one's
    // address and pass for unchanged.
    if (auto casters = CastersInArea(list.GetViewpoint(), scenery); hasMoved || casters != drawnCasters) {
        drawnCasters = std::move(casters);
        stale = kWholeMap;
        resting.BindForDrawing();
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        for (const std::shared_ptr<const Batch>& batch : drawnCasters) {
            gpu.Bind(batch);
            gpu.Draw(0, batch->IndexCount());
        }
        glDisable(GL_SCISSOR_TEST);
    }

    const Batch& moving = list.MovingShadowCasters();
    if (moving.IndexCount() > 0) {
        if (withMoving.framebuffer == 0) {
            stale = kWholeMap;
        }
        withMoving.BindForDrawing();
        // What moved last time is wiped off with the resting map's part there. A full copy holds up a software
        // renderer's frame for a millisecond or more.
        if (stale.width > 0 && stale.height > 0) {
            const glm::ivec2 least(stale.Min());
            const glm::ivec2 most(stale.Max());
            glBindFramebuffer(GL_READ_FRAMEBUFFER, resting.framebuffer);
            glBlitFramebuffer(least.x, least.y, most.x, most.y, least.x, least.y, most.x, most.y, GL_DEPTH_BUFFER_BIT,
                              GL_NEAREST);
        }
        // Marks what the next wipe must restore. In a picture without moving casters the mark
        // stays, because the copy keeps its old content too.
        stale = Reach(moving);
        glEnable(GL_SCISSOR_TEST);
        gpu.SendPassing(moving);
        gpu.Draw(0, moving.IndexCount());
    }
    glActiveTexture(GL_TEXTURE0 + Programs::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, moving.IndexCount() > 0 ? withMoving.texture : resting.texture);
    glActiveTexture(GL_TEXTURE0);
}

// Sides are powers of 1.2: one of about 66.2 still gets two taps, and the next, 79.5, gets one.
int ShadowMap::Taps() const {
    return area.width > kWidestSoftArea ? 1 : kSoftTaps;
}

void ShadowMap::Describe(const Program& program) const {
    program.Set("toShadow", ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * viewProjection);
    program.Set("shadowLift", std::max(kLeastLift, kLift * area.width / kSide));
    program.Set("shadowBlur", kBlur / kSide);
}

bool ShadowMap::Cover(const Viewpoint& viewpoint, Vec3 towardsSun) {
    // The projection below looks down negative z, hence the flipped axis here and the negated
    // depth there.
    const Mat4 view = glm::inverse(ComposeMatrix({}, LookRotation(-towardsSun), {1, 1, -1}));
    Bounds wanted;
    // The corners at both heights together enclose whatever is in view between them.
    for (const float height : {0.0f, kTallestReceiver}) {
        for (const Vec3& corner : viewpoint.CornersAtHeight(height)) {
            wanted.Include(view * Vec4(corner, 1));
        }
    }
    const float neededSide = std::max({wanted.Size().x, wanted.Size().y, kSmallestArea});
    if (towardsSun == sunDirection && area.Contains(wanted.min) && area.Contains(wanted.max) &&
        area.width < neededSide * kMostWaste) {
        return false;
    }

    // For a needed side of 24 the logarithms give 17.4, rounded up to 18, plus 1 is 19, and 1.2 to
    // the 19th is about 31.9. The extra step guarantees at least the full margin even when the
    // needed side is itself a power.
    const float side = std::pow(kMargin, std::ceil(std::log(neededSide) / std::log(kMargin)) + 1);
    const float texel = side / kSide;
    // Snapping to whole texels shifts the square by at most half a texel, which the margin
    // absorbs.
    const Vec2 corner = glm::round((Vec2(wanted.Center()) - side / 2) / texel) * texel;
    const float depth = -wanted.Center().z;
    const float reach = side + kDepthMargin;
    sunDirection = towardsSun;
    area = {corner.x, corner.y, side, side};
    viewProjection = glm::orthoRH_NO(area.x, area.x + side, area.y, area.y + side, depth - reach, depth + reach) * view;
    return true;
}

// Clip coordinates become texels, rounded outwards: a point at 0 lies at texel 768 and yields 766
// to 770. The cut to the map keeps the later blit inside both images.
Rect ShadowMap::Reach(const Batch& casters) const {
    Bounds bounds;
    for (const Batch::Vertex& vertex : casters.Vertices()) {
        bounds.Include(vertex.position);
    }
    const Bounds onMap = bounds.Transformed(viewProjection);
    const Vec2 least = glm::floor((Vec2(onMap.min) * 0.5f + 0.5f) * static_cast<float>(kSide) - kReachMargin);
    const Vec2 most = glm::ceil((Vec2(onMap.max) * 0.5f + 0.5f) * static_cast<float>(kSide) + kReachMargin);
    return Rect::FromMinMax(least, most).Intersection(kWholeMap);
}

std::vector<std::shared_ptr<const Batch>> ShadowMap::CastersInArea(const Viewpoint& viewpoint, Scenery& scenery) const {
    // Clip space's cube, from -1 to 1 on each axis, so one overlap test also covers depth.
    const Bounds covered = Bounds::Around({}, Vec3(2));
    std::vector<std::shared_ptr<const Batch>> casters;
    for (auto& [key, chunk] : scenery.Chunks()) {
        if (!viewpoint.GetCamera().Sees(key.layer) ||
            !covered.Overlaps(chunk.WorldBounds().Transformed(viewProjection))) {
            continue;
        }
        if (std::shared_ptr<const Batch> batch = chunk.ShadowCasters()) {
            casters.push_back(std::move(batch));
        }
    }
    return casters;
}
