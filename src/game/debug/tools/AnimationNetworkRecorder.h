#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class StateAnimator;
class ValueSlider;

/// Records what the animator of its object, or of one below it, shows, and lets the developer step back through it:
/// a "Pause" button while it records; then "Prev", "Play", "Next", "Print" and a time line to drag.
class AnimationNetworkRecorder : public Component {
public:
    static constexpr int FrameCount = 500;
    static constexpr float STEP_SECONDS = 0.03f;
    /// Between the time line and the screen's edges, both together.
    static constexpr int TIME_LINE_MARGIN = 10;

    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return isRecording; }
    /// The full-path hash of the animator's state on each recorded frame, the oldest first.
    const std::vector<int>& Samples() const { return samples; }
    StateAnimator* Animator() const;

    void OnPause() { StopRecording(); }
    void OnPrev();
    void OnPlay() { StartRecording(); }
    void OnNext();
    /// Walks the samples into a text, which is shown nowhere.
    void OnPrint();
    const std::string& Printed() const { return printed; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// The staged figure is made when its own component starts, so it may come after this one.
    bool FindAnimator();
    void OnTimeLineDragged(float value);
    void ShowControls();

    Ref<StateAnimator> m_Animator;
    bool isRecording = false;
    float m_TimeLinePixelSize = 0;
    std::vector<int> samples;

    Ref<SceneObject> pauseButton;
    Ref<SceneObject> playbackButtons;
    Ref<ValueSlider> timeLine;
    bool isShowingTime = false;
    std::string printed;
};
