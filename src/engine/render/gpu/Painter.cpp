/*
 * Paints the draw lists of several cameras, in order, into one picture. PaintInto counts the mesh
 * calls of all lists first, because they decide where drawing goes: up to the last mesh it goes to
 * the unsmoothed or the multisampled target, then FinishMeshes moves the picture to the final
 * target, where the remaining quads are drawn directly. PaintCamera walks one list, and Prepare
 * sets the program, texture, buffers and GL state before each draw. `programInUse` spares repeated
 * uniforms, and must be cleared whenever other code may have changed the program or the uniforms
 * are out of date.
 */
#include "engine/render/gpu/Painter.h"

#include <GLES3/gl3.h>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/batching/Scenery.h"
#include "engine/scene/Frame.h"

namespace {

using Blend = Shader::Blend;

constexpr float kUsualWaveScale = 3;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

Lighting LightingFor(const Viewpoint& viewpoint) {
    if (!viewpoint.GetCamera().IsOverlay()) {
        return Sunlight::Current();
    }
    // Turning the direction with the viewpoint keeps the light fixed relative to the view, however
    // an overlay camera is turned. The vector is not of unit length; PaintInto normalizes it.
    return {.towardsSun = viewpoint.Rotation() * Vec3(-0.25f, 0.65f, -0.7f),
            .sun = {0.30f, 0.27f, 0.21f},
            .sky = {0.78f, 0.79f, 0.84f},
            .bounce = {0.82f, 0.74f, 0.66f},
            .hasShadows = false};
}

void Switch(GLenum capability, bool isOn) {
    if (isOn) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// Whether text or a picture is drawn before a mesh that comes after it, as in a menu that shows a building.
bool HasQuadsBelowMeshes(const std::vector<DrawList>& lists) {
    // This carries over from list to list, since a quad of an earlier camera also lies below the
    // meshes of a later one.
    bool hasQuads = false;
    for (const DrawList& list : lists) {
        for (const DrawList::Call& call : list.Calls()) {
            if (call.isMesh && hasQuads) {
                return true;
            }
            hasQuads = hasQuads || !call.isMesh;
        }
    }
    return false;
}

void ClearDepth() {
    // A clear obeys the scissor and the depth mask, and the call before may have left a clip on or
    // depth writing off. Without these two lines old depth would survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ClearColor(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    // The target holds premultiplied colours, so white at alpha 0.5 is cleared to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DescribeWaves(const Material& water, const Program& program) {
    const Vec4 ownDrift = Vec4(0.05f, 0.08f, -0.06f, 0.04f) * Frame::Time();
    const float scale = water.GetFloat("_WaveScale");
    // The shader multiplies the phases by a full turn, so whole numbers make no difference to its
    // sines. Keeping the fraction alone stops precision from fading as time grows.
    program.Set("wavePhases", glm::fract(water.GetVector("_WaveOffset") + ownDrift));
    // The shader divides by this scale, so zero must not reach it.
    program.Set("waveScale", scale > 0 ? scale : kUsualWaveScale);
}

}  // namespace

const RenderTarget& Painter::Paint(const std::vector<Camera*>& cameras, int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    return PaintInto(cameras, false);
}

void Painter::PaintWindow(const std::vector<Camera*>& cameras, int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Comparing addresses tells whether the picture is already in the window; if it is not, it
    // still has to be copied there.
    if (const RenderTarget& painted = PaintInto(cameras, true); &painted != &window) {
        painted.CopyToWindow();
    }
}

const RenderTarget& Painter::PaintInto(const std::vector<Camera*>& cameras, bool mayUseWindow) {
    Scenery& scenery = PerRun<Scenery>();
    scenery.Update();
    std::vector<DrawList> lists;
    meshCallsLeft = 0;
    for (const Camera* camera : cameras) {
        // The sum runs over all cameras: with 3 meshes in one and 2 in the next, the picture moves
        // once, after the fifth. With none, BindTarget picks the final target from the start.
        meshCallsLeft += lists.emplace_back(Viewpoint(*camera, width, height), scenery).MeshCallCount();
    }
    isSmoothedAfter = !HasQuadsBelowMeshes(lists);
    // The window has no depth, which only meshes need, and a multisampled picture cannot be copied to it when their
    // formats differ.
    target = mayUseWindow && isSmoothedAfter ? &window : &finished;

    batches.BeginPicture();
    textures.DropUnused();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // These factors suit premultiplied colours: the source is added as it is, without being
    // weighed by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    target->Bind(width, height);
    // PaintCamera clears the colour for cameras that are not overlays, so without one at the front
    // the previous picture would show through.
    if (cameras.empty() || cameras.front()->IsOverlay()) {
        BindTarget();
        ClearColor(Color::Clear());
    }
    for (const DrawList& list : lists) {
        lighting = LightingFor(list.GetViewpoint());
        lighting.towardsSun = Normalized(lighting.towardsSun);
        if (lighting.hasShadows && list.MeshCallCount() > 0) {
            // The shadow pass uses a program of its own, so it has to run before PaintCamera binds
            // the target and forgets the program in use.
            shadows.Update(list, scenery, lighting.towardsSun, programs.Get({.isDepthOnly = true}), batches);
        }
        PaintCamera(list);
    }
    return *target;
}

void Painter::PaintCamera(const DrawList& list) {
    const Camera& camera = list.GetViewpoint().GetCamera();
    BindTarget();
    if (!camera.IsOverlay()) {
        ClearColor(camera.Background());
    }
    // The next camera's batch replaces this one, so the whole list has to be drawn before the next
    // is sent.
    batches.SendPassing(list.OwnBatch());
    // The view and the light can differ from those of the last camera, so the uniforms must be set
    // again even if the program stays the same.
    programInUse = nullptr;

    const DrawList::Call* lastMesh = nullptr;
    for (const DrawList::Call& call : list.Calls()) {
        // The meshes of one menu must not poke through those of the menu above it.
        if (call.isMesh && (!lastMesh || (camera.IsOverlay() && lastMesh->host != call.host))) {
            ClearDepth();
        }
        Prepare(call, list.GetViewpoint());
        batches.Draw(call.firstIndex, call.indexCount);
        if (!call.isMesh) {
            continue;
        }
        lastMesh = &call;
        if (--meshCallsLeft == 0) {
            FinishMeshes();
        }
    }
}

void Painter::Prepare(const DrawList::Call& call, const Viewpoint& viewpoint) {
    const Surface& surface = call.surface;
    // This comes first because DescribeWaves writes its uniforms into the program that is current.
    UseProgram(surface, viewpoint);
    if (surface.water) {
        DescribeWaves(*surface.water, *programInUse);
    }
    if (surface.texture) {
        textures.Bind(*surface.texture);
    }
    if (call.batch) {
        batches.Bind(call.batch);
    } else {
        batches.BindPassing();
    }

    Switch(GL_BLEND, surface.blend != Blend::Opaque || call.host);
    Switch(GL_DEPTH_TEST, surface.testsDepth);
    // Transparent surfaces test depth if asked to but leave none, so that they do not hide what is
    // drawn behind them later. Cutouts do write it.
    glDepthMask(surface.blend != Blend::Transparent);
    Switch(GL_CULL_FACE, call.isMesh);
    // Signs and markers win against the surface that they lie on.
    Switch(GL_POLYGON_OFFSET_FILL, call.isMesh && surface.blend != Blend::Opaque);
    glPolygonOffset(-1, -2);
    Switch(GL_SCISSOR_TEST, call.clip.has_value());
    if (call.clip) {
        const Rect pixels = viewpoint.ToPixels(*call.clip);
        const int left = RoundToInt(pixels.x);
        const int bottom = RoundToInt(pixels.y);
        // Both edges are rounded before they are subtracted, so that clips which touch share an
        // edge: 10.4 to 20.6 becomes left 10 and width 11, where rounding the width itself would
        // give 10.
        glScissor(left, bottom, RoundToInt(pixels.Max().x) - left, RoundToInt(pixels.Max().y) - bottom);
    }
}

void Painter::UseProgram(const Surface& surface, const Viewpoint& viewpoint) {
    const Program& program = programs.Get({.isTextured = surface.texture != nullptr,
                                           .isCutout = surface.blend == Blend::Cutout,
                                           .isLit = surface.isLit,
                                           .shadowTaps = surface.isLit && lighting.hasShadows ? shadows.Taps() : 0,
                                           .isWater = surface.water != nullptr});
    // Within one camera the view and the light stay the same, so a program still in use already
    // has the right values. Those of water are set for each call in Prepare.
    if (programInUse == &program) {
        return;
    }
    programInUse = &program;
    program.Use();
    program.Set("viewProjection", viewpoint.ViewProjection());
    if (surface.isLit) {
        program.Set("towardsSun", lighting.towardsSun);
        program.Set("sun", Rgb(lighting.sun));
        program.Set("sky", Rgb(lighting.sky));
        program.Set("bounce", Rgb(lighting.bounce));
        shadows.Describe(program);
    }
}

void Painter::BindTarget() {
    if (meshCallsLeft == 0) {
        target->Bind(width, height);
    } else {
        (isSmoothedAfter ? unsmoothed : multisampled).Bind(width, height);
    }
}

void Painter::FinishMeshes() {
    if (!isSmoothedAfter) {
        // In this case the target is `finished`, since the window is chosen only for pictures that
        // are smoothed afterwards.
        multisampled.CopyTo(finished);
        return;
    }
    target->Bind(width, height);
    smoothing.Draw(unsmoothed, width, height);
    // Smoothing leaves its own program bound, so the next call must bind and describe its program
    // again. The other state it changes is set by Prepare for each call anyway.
    programInUse = nullptr;
}
