#include <benchmark/benchmark.h>

#include "game/promotions/wheel/menus/DailyRewardWheel.h"

namespace {

/// One frame of the daily wheel as it coasts, needle and pegs included: a release at 19 degrees a frame is run until
/// it settles, and then again.
void DailyWheelStep(benchmark::State& state) {
    DailyRewardWheel wheel;
    int frames = 0;
    for (auto _ : state) {
        if (frames == 0) {
            wheel.StartDrag(0);
            wheel.FollowFinger(-19);
            wheel.Step(false);
            wheel.Release(true, 1.1f);
        }
        const DailyRewardWheel::Frame frame = wheel.Step(false);
        benchmark::DoNotOptimize(frame);
        frames = frame.outcome == DailyRewardWheel::Outcome::Turning ? frames + 1 : 0;
    }
}
BENCHMARK(DailyWheelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
