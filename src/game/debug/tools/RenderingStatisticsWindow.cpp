/*
 * Averages the times of recent frames and writes them to labels, next to two figures taken from
 * the frame counter. OnFrame feeds each real frame time to AddFrameTime, which keeps a queue and
 * its running sum in step. The window registers itself in a per-run slot that Instance reads; with
 * the debug switch off it destroys itself instead.
 */
#include "game/debug/tools/RenderingStatisticsWindow.h"

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/measuring/FrameCounter.h"
#include "game/debug/DebugSwitch.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr const char* kNotAvailable = "N/A";

struct ShownWindow {
    Ref<RenderingStatisticsWindow> window;
};

}  // namespace

RenderingStatisticsWindow* RenderingStatisticsWindow::Instance() {
    const Ref<RenderingStatisticsWindow>& window = PerRun<ShownWindow>().window;
    return window ? window.Get() : nullptr;
}

void RenderingStatisticsWindow::DeclareFields(Fields& fields) {
    fields.Add("fpsLabel", fpsLabel);
    fields.Add("frozenFramesLabel", frozenFramesLabel);
    fields.Add("timePerFrameLabel", timePerFrameLabel);
    fields.Add("worstHalfDecileFpsLabel", worstHalfDecileFpsLabel);
}

void RenderingStatisticsWindow::OnCreated() {
    if (!DebugSwitch::IsOn()) {
        Destroy(Object());
        return;
    }
    PerRun<ShownWindow>().window = this;
    // Hidden only after registering, so Instance can find the window and show it.
    Object()->SetActive(false);
}

void RenderingStatisticsWindow::OnDestroyed() {
    // A window that never took the slot must not empty it for the one that did.
    if (Instance() == this) {
        PerRun<ShownWindow>().window = {};
    }
}

bool RenderingStatisticsWindow::IsShown() const {
    return Object()->IsActiveSelf();
}

void RenderingStatisticsWindow::SetShown(bool shown) {
    Object()->SetActive(shown);
}

void RenderingStatisticsWindow::OnFrame() {
    AddFrameTime(Frame::RealDelta());
}

void RenderingStatisticsWindow::AddFrameTime(float seconds) {
    frameTimes.push_back(seconds);
    frameTimesSum += seconds;
    // The 101st time pushes out the oldest, and the sum is adjusted without adding up the whole
    // queue again.
    if (frameTimes.size() > static_cast<std::size_t>(MAX_FRAME_TIME_COUNT)) {
        frameTimesSum -= frameTimes.front();
        frameTimes.pop_front();
    }
    const auto count = static_cast<float>(frameTimes.size());
    timePerFrameLabel->SetPlainText(fmt::format("{:.2f} ms", frameTimesSum / count * kMillisecondsPerSecond));
    // Frames over total time, not a mean of rates: 0.01 s and 0.03 s give 2 / 0.04 = 50.00, with
    // 20.00 ms per frame.
    fpsLabel->SetPlainText(fmt::format("{:.2f}", count / frameTimesSum));
    if (const FrameCounter* counter = FrameCounter::Instance()) {
        frozenFramesLabel->SetPlainText(fmt::format("{:.5f}", counter->GetFrozenFramesPercentage()));
        worstHalfDecileFpsLabel->SetPlainText(
            fmt::format("{:.2f}", counter->GetAverageFpsForWorstTimeSlice(WORST_TIME_SLICE)));
    } else {
        frozenFramesLabel->SetPlainText(kNotAvailable);
        worstHalfDecileFpsLabel->SetPlainText(kNotAvailable);
    }
}
