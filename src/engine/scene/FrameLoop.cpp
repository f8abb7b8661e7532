/*
 * Keeps the clock and the work lists of the frame in one per-run state, and calls them in a fixed
 * order. Step advances the time before any stage runs, so that all work in a frame reads the same
 * values. Pausing and quitting run the component hooks first and then a shared list of work.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Shield.h"
#include "engine/tasks/TaskRun.h"

namespace {

constexpr float kShortestDelta = 1e-6f;
constexpr float kLongestDelta = 1;
constexpr float kDefaultFixedStep = 0.02f;
constexpr int kDefaultRate = 60;

/// A deque, because work may add more work while it runs.
using WorkList = std::deque<std::function<void()>>;

struct Loop {
    std::int64_t number = 0;
    // Held in double precision: past 100 seconds neighbouring floats are about 0.0000076 apart,
    // and adding the shortest delta would change nothing.
    double time = 0;
    double realTime = 0;
    double fixedTime = 0;
    float delta = 1.0f / kDefaultRate;
    float realDelta = 1.0f / kDefaultRate;
    float fixedStep = kDefaultFixedStep;
    float timeScale = 1;
    int targetRate = kDefaultRate;

    std::array<WorkList, static_cast<std::size_t>(FrameStage::Count)> stages;
    WorkList afterPauseOrQuit;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

Loop& State() {
    return PerRun<Loop>();
}

// The size is read anew on each turn, so work added meanwhile runs in the same pass. Appending to
// a deque leaves the running function where it is, but would invalidate iterators.
void Run(const WorkList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Shielded("A stage of the frame", nullptr, list[i]);
    }
}

void Run(FrameStage stage) {
    Run(State().stages[static_cast<std::size_t>(stage)]);
}

// After a stall of 3 seconds at a time scale of 0.5, real time advances by 3 and game time by 0.5,
// as the cap comes before the scale. A scale of 0 still yields the shortest delta, so dividing by
// it stays possible.
void AdvanceTime(Loop& loop, float realSeconds) {
    ++loop.number;
    loop.realDelta = std::max(realSeconds, kShortestDelta);
    loop.delta = std::max(std::min(loop.realDelta, kLongestDelta) * loop.timeScale, kShortestDelta);
    loop.realTime += loop.realDelta;
    loop.time += loop.delta;
}

// What is left over carries into later frames: with a step of 0.02 and game time at 0.05, two
// steps run and fixed time stops at 0.04.
void RunFixedSteps(Loop& loop, Lifecycle& lifecycle) {
    for (; loop.fixedTime + loop.fixedStep <= loop.time; loop.fixedTime += loop.fixedStep) {
        lifecycle.RunFixedStep();
    }
}

}  // namespace

std::int64_t Frame::Number() {
    return State().number;
}
float Frame::Time() {
    return static_cast<float>(State().time);
}
double Frame::PreciseTime() {
    return State().time;
}
float Frame::Delta() {
    return State().delta;
}
float Frame::RealTime() {
    return static_cast<float>(State().realTime);
}
double Frame::PreciseRealTime() {
    return State().realTime;
}
float Frame::RealDelta() {
    return State().realDelta;
}
float Frame::TimeScale() {
    return State().timeScale;
}
void Frame::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
float Frame::FixedStep() {
    return State().fixedStep;
}
// A step of 0 would keep the fixed-step loop from ever ending, so anything not above 0 selects the
// default.
void Frame::SetFixedStep(float seconds) {
    State().fixedStep = seconds > 0 ? seconds : kDefaultFixedStep;
}
int Frame::TargetRate() {
    return State().targetRate;
}
void Frame::SetTargetRate(int framesPerSecond) {
    State().targetRate = framesPerSecond > 0 ? framesPerSecond : kDefaultRate;
}

void FrameLoop::Add(FrameStage stage, std::function<void()> work) {
    State().stages[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

void FrameLoop::AddAfterPauseOrQuit(std::function<void()> work) {
    State().afterPauseOrQuit.push_back(std::move(work));
}

void FrameLoop::Step(float realSeconds) {
    Loop& loop = State();
    Lifecycle& lifecycle = Lifecycle::Instance();
    PerRun<SceneDirector>().Advance();
    AdvanceTime(loop, realSeconds);

    Run(FrameStage::Arrivals);
    Run(FrameStage::Input);
    lifecycle.RunStarts();
    RunFixedSteps(loop, lifecycle);
    lifecycle.RunFrame();
    TaskRun::ResumeDue();
    Run(FrameStage::Animation);
    lifecycle.RunLateFrame();
    Run(FrameStage::Layout);
    Run(FrameStage::Drawing);
    TaskRun::ResumeAtEndOfFrame();
    // Doomed components last until here, so that drawing and end-of-frame tasks still find them.
    lifecycle.DestroyDoomed();
    Run(FrameStage::FrameEnd);
    lifecycle.Bury();
    Managed::FreeUnowned();
}

void FrameLoop::SetPaused(bool paused) {
    // Setting the same value again runs no hooks. The new state is stored before they run, so they
    // already see it.
    if (std::exchange(State().paused, paused) == paused) {
        return;
    }
    Lifecycle::Instance().Broadcast("OnPauseChanged", [&](Component& component) { component.OnPauseChanged(paused); });
    if (paused) {
        Run(State().afterPauseOrQuit);
    }
}

bool FrameLoop::IsPaused() {
    return State().paused;
}
void FrameLoop::RequestQuit() {
    State().quitRequested = true;
}
bool FrameLoop::IsQuitRequested() {
    return State().quitRequested;
}
bool FrameLoop::IsQuitting() {
    return State().quitting;
}

void FrameLoop::Quit() {
    // The flag is set before the hooks, so a hook that calls Quit returns here instead of starting
    // over.
    if (std::exchange(State().quitting, true)) {
        return;
    }
    Lifecycle::Instance().Broadcast("OnQuit", &Component::OnQuit);
    Run(State().afterPauseOrQuit);
    Lifecycle::Instance().DestroyScene(true);
}

void FrameLoop::Shutdown() {
    Lifecycle::Instance().Abandon();
    TaskRun::StopAll();
    Lifecycle::Instance().Bury();
    // Comes last, because it also drops the clock and the work lists; the next use starts from a
    // new Loop.
    RunState::DropAll();
}
