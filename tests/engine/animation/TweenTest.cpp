/*
 * Checks easing curves, tweens, sequences, a template's tween and the camera shake by passing time
 * in fixed steps and looking at the object in between. Callbacks made by Note append to one
 * string, so comparing it shows which of them ran and in what order. A step is 1/16 second, which
 * a float holds exactly, so the times that the tests pass come out to the step.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/CameraShake.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 0.0625f;

// Time that is no multiple of kStep is rounded up to a whole step.
void Pass(float seconds) {
    for (float passed = 0; passed < seconds; passed += kStep) {
        FrameLoop::Step(kStep);
    }
}

class TweenTest : public testing::Test {
protected:
    std::function<void()> Note(const std::string& what) {
        return [this, what] { notes += what; };
    }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("Thing");
    std::string notes;
};

TEST(Ease, EveryCurveJoinsItsEnds) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        // Step stays at 0 until the very end, so just before 1 it is the one curve that has not
        // arrived.
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), ease == Ease::Step ? 0 : 1, 0.01f) << EnumName(ease);
    }
    // 1 - 0.5 * 0.5 = 0.75, and 4 * 0.25 * 0.25 * 0.25 = 0.0625; OutBack overshoots its end before
    // it settles there.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhatItFindsEvenOnAnInactiveTarget) {
    object->SetActive(false);
    const Tween tween = Tweens::LocalPosition(object, {10, 0, 0}, 1).After(0.5f).OnStart(Note("start "));
    tween.OnComplete(Note("end"));
    Pass(0.25f);
    // Moved while the delay still runs. The tween reads its start when it begins, so halfway it is
    // between 2 and 10, at 6; a start read at creation would give 5.
    object->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(notes, "");
    Pass(0.75f);
    EXPECT_FLOAT_EQ(X(), 6);
    Pass(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "start end");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ReplacingKillingAndDyingFireNothingButCompletingDoes) {
    Tweens::Position(object, {10, 0, 0}, 1).OnComplete(Note("replaced "));
    // Replaces the tween above, although that one names the world position and this one the local;
    // the earlier callback is dropped.
    Tweens::LocalPosition(object, {4, 0, 0}, 1).OnComplete(Note("moved "));
    Tweens::Scale(object, Vec3(0.5f), Vec3(1), 1).OnComplete(Note("grown"));
    // The given starting value is applied at once, before any step has run.
    EXPECT_EQ(object->LocalScale(), Vec3(0.5f));
    Tweens::Wait(object, 1).OnComplete(Note("killed ")).Kill();
    Tweens::CompleteAll(object);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    Tweens::LocalPosition(object, {}, 1).OnComplete(Note("dead"));
    Destroy(object);
    Pass(2);
    EXPECT_EQ(notes, "moved grown");
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameStandsStill) {
    Frame::SetTimeScale(0);
    Tweens::Wait(object, 0.5f).OnComplete(Note("game"));
    Tweens::Wait(object, 0.5f).InRealTime().OnComplete(Note("real"));
    Pass(1);
    EXPECT_EQ(notes, "real");
}

TEST_F(TweenTest, ASequenceRunsInOrderAndEndsWithAStepThatIsCutShort) {
    const auto thereAndBack = [&] {
        // The steps are functions, called when their turn comes. Made all at once, the second
        // tween would replace the first, as both move the same place.
        return Tweens::Sequence(object, {[&] {
                                             return Tweens::LocalPosition(object, {8, 0, 0}, 0.5f);
                                         },
                                         [&] {
                                             return Tweens::LocalPosition(object, {1, 0, 0}, 0.5f);
                                         }})
            .OnComplete(Note("done "));
    };
    thereAndBack();
    Pass(0.5f + kStep);
    EXPECT_EQ(X(), 8);
    Pass(1);
    EXPECT_EQ(X(), 1);

    thereAndBack().Complete();
    const Tween interrupted = thereAndBack();
    Pass(0.25f);
    // Replaces the sequence's running step, which ends the whole sequence without its callback.
    // The two "done" come from the full run and from Complete().
    Tweens::LocalPosition(object, {-3, 0, 0}, 0.1f);
    Pass(2);
    EXPECT_EQ(X(), -3);
    EXPECT_TRUE(interrupted.WasCutShort());
    EXPECT_EQ(notes, "done done ");
}

TEST_F(TweenTest, ATemplatesTweenSwingsAboutItsFirstPlaceHoweverOftenItIsRestarted) {
    Templates::Define("Arrow", R"(<object at="5 0 0">
        <TweenPlayer to="4 0 0" seconds="0.5" looping="BackAndForth"/></object>)");
    object = Instantiate("Arrow");
    Pass(0.75f);
    // 5 + 4 = 9 is reached after 0.5 s, and half of the way back leaves 7. The restart goes back
    // to 5 and does not take 7 as its new place.
    EXPECT_FLOAT_EQ(X(), 7);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(X(), 5);
}

/// What a look at a still screen waits for: a tween that will end and changes something, now or in a moment; not a
/// loop, a wait, a sequence between its steps, nor a fade that waits its turn for longer. A loop can be shown at its
/// start.
TEST_F(TweenTest, TellsWhatWillEndAndShowsALoopAtItsStart) {
    const auto all = [](const Managed&) { return true; };
    const struct {
        const char* what;
        std::function<Tween(SceneObject*)> start;
        bool isEnding;
    } cases[] = {
        {"a slide",
         [](SceneObject* of) {
             return Tweens::LocalPosition(of, {4, 0, 0}, 1);
         },
         true},
        {"a loop",
         [](SceneObject* of) {
             return Tweens::LocalPosition(of, {4, 0, 0}, 1).Loop(Looping::Repeat);
         },
         false},
        {"three passes",
         [](SceneObject* of) {
             return Tweens::LocalPosition(of, {4, 0, 0}, 1).Loop(Looping::Repeat, 3);
         },
         true},
        {"a wait", [](SceneObject* of) { return Tweens::Wait(of, 1); }, false},
        {"a sequence that waits",
         [](SceneObject* of) { return Tweens::Sequence(of, {[of] { return Tweens::Wait(of, 1); }}); }, false},
        {"a fade in a while", [](SceneObject* of) { return Tweens::Alpha(of, 0, 1).After(3); }, false},
        {"a fade in a moment", [](SceneObject* of) { return Tweens::Alpha(of, 0, 1).After(0.5f); }, true},
    };
    for (const auto& [what, start, isEnding] : cases) {
        const Tween tween = start(object);
        FrameLoop::Step(kStep);
        // The 1 is how many seconds ahead to look: the fade after 0.5 s counts, the one after 3 s
        // does not.
        EXPECT_EQ(Tweens::IsAnyEnding(all, 1), isEnding) << what;
        EXPECT_FALSE(Tweens::IsAnyEnding([](const Managed&) { return false; }, 1)) << what;
        tween.Kill();
        Tweens::KillAll(object);
    }

    object->SetLocalPosition({1, 0, 0});
    Tweens::LocalPosition(object, {9, 0, 0}, 1).Loop(Looping::BackAndForth);
    Pass(0.5f);
    // Half a second into the way from 1 to 9 the object is near 5. Only its place is put back to
    // 1; the loop keeps its time, so the next step is past 4 again.
    Tweens::ShowLoopsAtStart(all);
    EXPECT_EQ(X(), 1);
    FrameLoop::Step(kStep);
    EXPECT_GT(X(), 4);
}

TEST_F(TweenTest, AShakeMovesTheCameraOnlyWhileItDraws) {
    object->Add<Camera>()->SetMain(true);
    object->SetLocalPosition({1, 2, 3});
    float farthest = 0;
    // Samples the camera in the drawing stage, where the shake shows; once the step is over,
    // position and rotation must be back exactly.
    FrameLoop::Add(FrameStage::Drawing, [&] { farthest = std::max(farthest, std::abs(X() - 1)); });
    CameraShake::Start({.distance = 1, .speed = 25});
    FrameLoop::Step(kStep);
    EXPECT_EQ(object->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object->LocalRotation(), Quat());
    Pass(1);
    EXPECT_NEAR(farthest, 1, 0.01f);
    EXPECT_FALSE(CameraShake::IsShaking());
}

}  // namespace
