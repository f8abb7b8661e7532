/*
 * Checks that the camera's conversions between world and screen undo each other and agree with its
 * matrices. One test repeats this for a perspective, an orthographic and an off-centre lens; the
 * other fixes the directions of the axes and the sign of depth.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace {

TEST(Camera, PointsRaysAndTheMatricesAgreeForEveryLens) {
    const std::vector<void (*)(Camera&)> lenses = {
        [](Camera&) {},
        [](Camera& camera) { camera.SetOrthographic(true); },
        [](Camera& camera) { camera.SetFrustum(-0.1f, 0.4f, -0.3f, 0.1f); },
    };
    Screen::SetSize(1000, 400);
    const Vec3 point(1.5f, 0.5f, -1);
    for (const auto& fit : lenses) {
        Camera* camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->Object()->SetPosition({-10, 12, -10});
        camera->Object()->SetEuler({40, 45, 0});
        fit(*camera);

        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3);
        const Ray ray = camera->RayThroughScreen(onScreen);
        // The ray is followed for as far as the point lies from its origin, and must end at the
        // point.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3);
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and scaled to pixels: 0 across
        // becomes 500 on this screen.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(onScreen)), 0.05);
    }
}

TEST(Camera, XRunsRightAndYUpAndWhatIsBehindHasANegativeDepth) {
    Camera* camera = SceneObject::Create("Camera")->Add<Camera>();
    const Vec3 seen = camera->WorldToViewport({1, 1, 10});
    EXPECT_GT(seen.x, 0.5f);
    EXPECT_GT(seen.y, 0.5f);
    // Depth is in world units, not squeezed into 0 to 1.
    EXPECT_EQ(seen.z, 10);
    EXPECT_EQ(camera->WorldToViewport({0, 0, -3}).z, -3);
}

}  // namespace
