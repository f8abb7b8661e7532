/*
 * Times one frame with 30 or 120 walking copies of the Kit/Figure template; making the figures and
 * triggering their walk happens once, before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/RegisterAnimation.h"
#include "engine/animation/StateAnimator.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"

namespace {

void FrameWithWalkingFigures(benchmark::State& state) {
    RegisterAnimation();
    RegisterRender();
    for (int i = 0; i < state.range(); ++i) {
        Instantiate<StateAnimator>("Kit/Figure")->Trigger("Walk");
    }
    for (auto _ : state) {
        FrameLoop::Step();
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FrameWithWalkingFigures)->Arg(30)->Arg(120);

}  // namespace
