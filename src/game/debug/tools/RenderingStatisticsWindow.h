#pragma once

#include <deque>

#include "engine/scene/Component.h"

class Label;

/// The frame rate and time of the last 100 frames, and the frame counter's frozen frames and worst slices. It starts
/// hidden; the debug menu shows it.
class RenderingStatisticsWindow : public Component {
public:
    static constexpr int MAX_FRAME_TIME_COUNT = 100;
    static constexpr float WORST_TIME_SLICE = 0.05f;

    /// Null while there is none.
    static RenderingStatisticsWindow* Instance();
    bool IsShown() const;
    void SetShown(bool shown);
    /// Adds one frame's time and shows the figures.
    void AddFrameTime(float seconds);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    Ref<Label> fpsLabel;
    Ref<Label> frozenFramesLabel;
    Ref<Label> timePerFrameLabel;
    Ref<Label> worstHalfDecileFpsLabel;
    std::deque<float> frameTimes;
    float frameTimesSum = 0;
};
