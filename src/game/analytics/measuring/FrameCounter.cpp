/*
 * Collects frame durations during play and condenses them into one performance event. The loader's
 * GameLoadedEvent switches recording on and the loading scene switches it off. Sending a report
 * clears the figures, so each event covers its own batch of frames.
 */
#include "game/analytics/measuring/FrameCounter.h"

#include <algorithm>

#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"

namespace {

constexpr float kWorstHalfDecile = 0.05f;
constexpr float kPercent = 100;

}  // namespace

void FrameCounter::Record(float seconds) {
    // Keeps the list in falling order, which GetAverageFpsForWorstTimeSlice relies on: 0.02 put
    // into {0.05, 0.01} lands between the two.
    frameTimes.insert(std::upper_bound(frameTimes.begin(), frameTimes.end(), seconds, std::greater()), seconds);
    frameTimesSum += seconds;
    frozenFrameCount += seconds >= FROZEN_FRAME_THRESHOLD ? 1 : 0;
    if (frameTimes.size() == MAX_FRAME_COUNT) {
        Report();
    }
}

float FrameCounter::GetFrozenFramesPercentage() const {
    return static_cast<float>(frozenFrameCount) / FrameCount() * kPercent;
}

float FrameCounter::GetAverageFpsForWorstTimeSlice(float fraction) const {
    float frames = 0;
    float seconds = 0;
    // The frame that crosses the limit still counts whole. With times of 0.5, 0.3 and 0.2 and a
    // fraction of 0.4, the first frame already passes 0.4 seconds, so the result is 1 / 0.5 = 2.
    for (auto time = frameTimes.begin(); time != frameTimes.end() && seconds <= fraction * frameTimesSum; ++time) {
        ++frames;
        seconds += *time;
    }
    return frames / seconds;
}

void FrameCounter::OnStarted() {
    Scenes::LoadedEvent().Subscribe(this, &FrameCounter::OnSceneLoaded);
    if (LoadingOptimizer* loader = LoadingOptimizer::Instance()) {
        loader->GameLoadedEvent.Subscribe(this, &FrameCounter::OnGameLoaded);
    }
}

void FrameCounter::OnFrame() {
    if (isRunning) {
        Record(Frame::RealDelta());
    }
}

void FrameCounter::OnPauseChanged(bool paused) {
    if (isRunning && paused) {
        Report();
    } else if (isRunning) {
        // The first frame after a pause may carry the time away in its real delta, and would pass
        // for a frozen frame.
        StartTask(SkipOneFrame());
    }
}

void FrameCounter::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == GameConstants::LOADING_SCENE_NAME) {
        // A SkipOneFrame that is still waiting would switch recording back on in the loading
        // scene.
        StopAllTasks();
        isRunning = false;
    }
}

Task FrameCounter::SkipOneFrame() {
    isRunning = false;
    co_await NextFrame();
    isRunning = true;
}

void FrameCounter::Report() {
    // A batch that is too small is kept and goes on growing after the pause. This return also
    // keeps the averages below from dividing by an empty count.
    if (frameTimes.size() < MIN_FRAME_COUNT_FOR_EVENT) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::renderingPerformance, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::averageFps, GetAverageFps());
    event.AddParam(AnalyticsEventParameter::frozenFramesPercentage, GetFrozenFramesPercentage());
    event.AddParam(AnalyticsEventParameter::worstHalfDecileAverageFps,
                   GetAverageFpsForWorstTimeSlice(kWorstHalfDecile));
    event.Send();
    frameTimes.clear();
    frozenFrameCount = 0;
    frameTimesSum = 0;
}
