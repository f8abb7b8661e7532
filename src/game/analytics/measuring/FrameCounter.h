#pragma once

#include <string>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

/// Records how long the frames of play take, and reports them at a pause or when it has enough.
class FrameCounter : public Utils::SingletonBehaviour<FrameCounter> {
public:
    static constexpr float FROZEN_FRAME_THRESHOLD = 0.7f;
    static constexpr int MAX_FRAME_COUNT = 18000;
    static constexpr int MIN_FRAME_COUNT_FOR_EVENT = 300;

    FrameCounter() { frameTimes.reserve(MAX_FRAME_COUNT); }

    void Record(float seconds);
    float GetAverageFps() const { return FrameCount() / frameTimesSum; }
    float GetAverageTimePerFrame() const { return frameTimesSum / FrameCount(); }
    float GetFrozenFramesPercentage() const;
    /// Over the slowest frames that together take up this fraction of the time.
    float GetAverageFpsForWorstTimeSlice(float fraction) const;

    void OnStarted() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;

private:
    float FrameCount() const { return static_cast<float>(frameTimes.size()); }
    void OnGameLoaded() { isRunning = true; }
    void OnSceneLoaded(const std::string& sceneName);
    Task SkipOneFrame();
    void Report();

    /// The longest first.
    std::vector<float> frameTimes;
    float frameTimesSum = 0;
    int frozenFrameCount = 0;
    bool isRunning = false;
};
