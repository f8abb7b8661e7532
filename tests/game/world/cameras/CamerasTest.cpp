/*
 * Drives a camera rig by wheel, fingers, scripted moves, animations and followed actors, and
 * checks where it ends up. The rig is built from a template with its two followers switched off,
 * so that MoveCamera steers until a test hands over. Input is injected and then takes effect in
 * the frames that are run. The results are read as a distance to the ground point in view, a yaw,
 * and counts of moves started and completed.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Pointers.h"
#include "game/world/cameras/CameraShakes.h"
#include "game/world/cameras/CameraUtils.h"
#include "game/world/cameras/FollowCameras.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"

class CamerasTest : public testing::Test, public Managed {
protected:
    CamerasTest() {
        Templates::Define("Rig", R"(<object at="3 15 4" turn="30 45 0"><Camera main="true" fieldOfView="10"/>
            <MoveCamera/><FollowAnimationCamera enabled="false"/><FollowGameActorCamera enabled="false"/></object>)");
        camera = Instantiate<MoveCamera>("Rig");
        Pointers::Start();
        Run(1);
        // Subscribing after the first frame keeps whatever the rig raises while settling out of
        // the counts.
        GameCamera::OnCameraMoveStart().Subscribe(this, [this] { ++starts; });
        GameCamera::OnCameraMoveCompleted().Subscribe(this, [this] { ++completions; });
    }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            FrameLoop::Step();
        }
    }
    /// Puts the second finger there, seen from the first.
    static void Spread(float pixels, float degrees) {
        // The first finger stays where it is, so the pixels given are the whole distance between
        // the two.
        const float angle = degrees * kDegreesToRadians;
        Input::InjectMove(kFirstFinger + Vec2(std::cos(angle), std::sin(angle)) * pixels, 1);
        Run(1);
    }
    // The view has to meet the ground, as the focused point is used without asking whether there
    // is one.
    float Distance() const { return glm::distance(camera->Object()->Position(), *camera->GetFocusedGroundPoint()); }
    float Yaw() const { return camera->Object()->Euler().y; }

    static inline const Vec2 kFirstFinger{200, 200};
    Ref<MoveCamera> camera;
    int starts = 0;
    int completions = 0;
};

TEST_F(CamerasTest, TheWheelZoomsInStepsWithinTheRange) {
    EXPECT_NEAR(Distance(), 130, 0.01);
    for (const auto& [direction, limit] : {std::pair(1.0f, 30), std::pair(-1.0f, 230)}) {
        // Twelve turns are more than the range has room for in either direction, so the distance
        // ends on the limit, 30 or 230. The further 90 frames let the smooth zoom arrive.
        for (int turn = 0; turn < 12; ++turn) {
            Input::InjectWheel(direction);
            Run(1);
        }
        Run(90);
        EXPECT_NEAR(Distance(), limit, 0.01);
    }
    EXPECT_LT(glm::distance(*camera->GetFocusedGroundPoint(), Vec3(3, 0, 4)), 0.01);
}

// Four pixels of spread are worth one unit of distance: 100 to 180 takes 130 down to 110, and 900
// would lead to 110 - 720 / 4 = -70, which is held at 30. The turn to 25 degrees changes nothing;
// at 35 just the 10 degrees since then are applied, giving 45 + 10 = 55, so the view does not jump
// when the threshold is passed.
TEST_F(CamerasTest, TwoFingersZoomAtOnceAndTurnOnlyPastTheThreshold) {
    Input::InjectPress(kFirstFinger, 0);
    Input::InjectPress(kFirstFinger + Vec2(100, 0), 1);
    Run(1);
    Spread(180, 15);
    EXPECT_NEAR(Distance(), 110, 0.01);
    Spread(900, 25);
    EXPECT_NEAR(Distance(), 30, 0.01);
    EXPECT_NEAR(Yaw(), 45, 0.01);
    Spread(900, 35);
    EXPECT_NEAR(Yaw(), 55, 0.01);
}

TEST_F(CamerasTest, OnlyAMoveThatArrivesCompletes) {
    // The angles are added to the present ones: yaw 45 + 90 = 135 and pitch 30 + 10 = 40. With no
    // duration the move is complete when the call returns, before a frame has run.
    camera->CenterZoomRotate(10, 10, 50, 90, 10, 0);
    EXPECT_EQ(std::pair(starts, completions), std::pair(2, 1));
    EXPECT_LT(glm::distance(camera->Object()->Euler(), Vec3(40, 135, 0)), 0.01);

    // From x = 10 to 90 is 80 units, which at a speed of 10 would take 8 seconds; the limit of 2
    // given last is returned instead. The next move replaces this one after five frames, so starts
    // rise by two and completions by one.
    EXPECT_FLOAT_EQ(camera->CenterAndZoomWithSpeed(90, 10, 50, 10, 2), 2);
    Run(5);
    camera->CenterZoomRotate(-5, 7, {}, {}, {}, 0.5f);
    Run(150);
    EXPECT_EQ(std::pair(starts, completions), std::pair(4, 2));
    EXPECT_LT(glm::distance(*camera->GetFocusedGroundPoint(), Vec3(-5, 0, 7)), 0.01);
    EXPECT_NEAR(Distance(), 50, 0.01);
}

// What is left of the fling or the wheel's zoom would carry the camera past its goal during the 60
// frames. A move without duration and a timed one both have to cancel them.
TEST_F(CamerasTest, AMoveStopsAFlingAndAZoomThatWereUnderWay) {
    for (const float seconds : {0.0f, 0.2f}) {
        camera->momentumSpeed = Vec3(1, 0, -1);
        Input::InjectWheel(1);
        Run(1);
        camera->CenterZoomRotate(6, 2, 60, {}, {}, seconds);
        Run(60);
        EXPECT_LT(glm::distance(*camera->GetFocusedGroundPoint(), Vec3(6, 0, 2)), 0.01) << seconds;
        EXPECT_NEAR(Distance(), 60, 0.01) << seconds;
    }
}

TEST_F(CamerasTest, AnAnimationBorrowsTheCameraAndGivesItBack) {
    Templates::Define("Flight", R"(<object at="0 20 0" turn="60 0 0">
        <ClipPlayer clips="Kit/Pause" playOnEnable="true"/></object>)");
    auto* follower = camera->Object()->Get<FollowAnimationCamera>();
    follower->FollowAnimation("Flight", false);
    Run(2);
    EXPECT_TRUE(follower->IsPlaying());
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->Object()->Position(), Vec3(0, 20, 0));

    // Enabling the mover ends the flight. The one root object left is the rig itself, and yaw and
    // distance return to what they were before.
    camera->SetEnabled(true);
    Run(90);
    EXPECT_EQ(RootObjects().size(), 1U);
    EXPECT_NEAR(Yaw(), 45, 0.01);
    EXPECT_NEAR(Distance(), 130, 0.01);
}

TEST_F(CamerasTest, FollowingEndsWithTheActor) {
    SceneObject* actor = SceneObject::Create("Actor");
    auto* follower = camera->Object()->Get<FollowGameActorCamera>();
    follower->FollowGameActor(*actor->Add<Component>());
    Run(1);
    // The actor stands at the origin, so the position is the follower's plain offset.
    EXPECT_EQ(camera->Object()->Position(), Vec3(-68, 60, -68));
    DestroyNow(actor);
    Run(1);
    EXPECT_FALSE(follower->IsEnabled());
}

// The listener is at the origin: a shake 120 units away is not felt and one at 55 is. The second
// half wants exact equality, since a shake that left a remainder would make the camera drift a
// little each time.
TEST_F(CamerasTest, ShakesAreFeltNearbyAndLeaveTheCameraInPlace) {
    SceneObject::Create("Listener")->Add<CameraShakeListener>();
    auto* source = SceneObject::Create("Giant")->Add<CameraShakeSource>();
    source->Object()->SetPosition({120, 0, 0});
    source->Shake();
    EXPECT_FALSE(CameraShake::IsShaking());
    source->Object()->SetPosition({55, 0, 0});
    source->Shake();
    EXPECT_TRUE(CameraShake::IsShaking());

    const Vec3 before = camera->Object()->Position();
    Utils::CameraUtils::ShakeCamera(Vec3(1), 0.5f);
    Run(40);
    EXPECT_EQ(camera->Object()->Get<CameraShakeSimple>(), nullptr);
    EXPECT_EQ(camera->Object()->Position(), before);
}
