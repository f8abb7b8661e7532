/*
 * Drives the wheel's motion without a screen, frame by frame, from the finger's drag to the stop.
 * A drag gives the wheel its momentum, the release caps or boosts it, and further steps slow it
 * down until the spin counts or proves too short. Random factors are passed in, so that each run
 * can be repeated.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/promotions/wheel/menus/DailyRewardWheel.h"

namespace {

using Outcome = DailyRewardWheel::Outcome;

/// Lets the wheel go at that speed and runs it until it settles; the frames it took, or -1 after a minute of frames.
int CoastUntilSettled(DailyRewardWheel& wheel, float releaseSpeed, bool autoSpin, float random, Outcome& outcome) {
    constexpr int kMostFrames = 60 * 60;
    wheel.StartDrag(0);
    // The momentum runs against the change of the finger's angle, so a move to minus the speed
    // gives a positive one. The step has to come before the release, since it turns the move into
    // momentum.
    wheel.FollowFinger(-releaseSpeed);
    wheel.Step(false);
    wheel.Release(autoSpin, random);
    for (int frame = 1; frame <= kMostFrames; ++frame) {
        outcome = wheel.Step(false).outcome;
        if (outcome != Outcome::Turning) {
            return frame;
        }
    }
    return -1;
}

TEST(DailyRewardWheelTest, TheSlotUnderTheNeedleFollowsTheWheelsAngle) {
    // Angle 0 shows slot 5, and every further 36 degrees lower the slot by one: 72 gives 3 and 180
    // gives 0. The edges at 18 and 342 degrees fall to the neighbours 4 and 6.
    const std::vector<std::pair<float, int>> cases{{0, 5},   {36, 4},  {180, 0}, {18, 4},
                                                   {162, 0}, {342, 6}, {359, 5}, {72, 3}};
    for (const auto& [angle, slot] : cases) {
        EXPECT_EQ(DailyRewardWheel::SlotIndexAt(angle), slot) << "at " << angle << " degrees";
    }
}

TEST(DailyRewardWheelTest, TheFingersAngleIsMeasuredFromTheScreensUp) {
    const Vec2 centre{100, 100};
    // Screen y grows downwards, so a smaller y is up. The angle grows anticlockwise, with 90 to
    // the left.
    EXPECT_FLOAT_EQ(DailyRewardWheel::TouchAngle({100, 50}, centre), 0);
    EXPECT_FLOAT_EQ(DailyRewardWheel::TouchAngle({50, 100}, centre), 90);
    EXPECT_FLOAT_EQ(DailyRewardWheel::TouchAngle({100, 150}, centre), 180);
    EXPECT_FLOAT_EQ(DailyRewardWheel::TouchAngle({150, 100}, centre), 270);
}

TEST(DailyRewardWheelTest, EveryReleaseFromTheSlowestToTheFastestComesToAStop) {
    // The upper end is the capped speed of 19 times the largest factor tested, 1.2.
    for (float speed = 10; speed <= 22.8f; speed += 0.1f) {
        for (const float random : {1.0f, 1.2f}) {
            DailyRewardWheel wheel;
            Outcome outcome = Outcome::Turning;
            EXPECT_GT(CoastUntilSettled(wheel, speed, true, random, outcome), 0) << "released at " << speed;
            EXPECT_EQ(outcome, Outcome::Counted) << "released at " << speed;
            EXPECT_LT(std::abs(wheel.Momentum()), DailyRewardWheel::momentumThreshold * 2);
        }
    }
}

TEST(DailyRewardWheelTest, AWeakReleaseIsBoostedOnlyWithAutoSpin) {
    DailyRewardWheel boosted;
    Outcome outcome = Outcome::Turning;
    CoastUntilSettled(boosted, 3, true, 1.1f, outcome);
    EXPECT_EQ(outcome, Outcome::Counted);

    DailyRewardWheel weak;
    // The same push of 3 as above, without the boost, ends as too short.
    CoastUntilSettled(weak, 3, false, 1.1f, outcome);
    EXPECT_EQ(outcome, Outcome::TooShort);
}

TEST(DailyRewardWheelTest, AFastReleaseIsCappedWithItsSign) {
    DailyRewardWheel wheel;
    wheel.StartDrag(0);
    wheel.FollowFinger(25);
    wheel.Step(false);
    // While the finger drags, the momentum is not capped. The release limits it to 19, keeps the
    // minus and only then applies the factor, which gives -22.8.
    EXPECT_FLOAT_EQ(wheel.Momentum(), -25);
    wheel.Release(true, 1.2f);
    EXPECT_FLOAT_EQ(wheel.Momentum(), -19 * 1.2f);
}

TEST(DailyRewardWheelTest, CrossingTheSeamIsNoLeapOfAWholeTurn) {
    DailyRewardWheel wheel;
    wheel.StartDrag(358);
    wheel.FollowFinger(2);
    wheel.Step(false);
    // The kept formula gives 360 - 358 - 2 = 0 rather than the 356 that the finger seemed to travel.
    EXPECT_FLOAT_EQ(wheel.Momentum(), 0);
}

}  // namespace
