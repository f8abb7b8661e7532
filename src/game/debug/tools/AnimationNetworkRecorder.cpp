/*
 * Switches an animator between recording and playback and shows the controls that fit the mode.
 * While recording, the animator keeps its own recording and each frame also adds the current
 * state's hash to the samples. Stepping and dragging move the animator's playback time, whereas
 * printing reads the samples. The controls are brought up to date on every mode change and every
 * frame.
 */
#include "game/debug/tools/AnimationNetworkRecorder.h"

#include <fmt/format.h>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"

void AnimationNetworkRecorder::DeclareFields(Fields& fields) {
    fields.Add("pauseButton", pauseButton);
    fields.Add("playbackButtons", playbackButtons);
    fields.Add("timeLine", timeLine);
    fields.Operation("OnPause", &AnimationNetworkRecorder::OnPause);
    fields.Operation("OnPrev", &AnimationNetworkRecorder::OnPrev);
    fields.Operation("OnPlay", &AnimationNetworkRecorder::OnPlay);
    fields.Operation("OnNext", &AnimationNetworkRecorder::OnNext);
    fields.Operation("OnPrint", &AnimationNetworkRecorder::OnPrint);
}

StateAnimator* AnimationNetworkRecorder::Animator() const {
    return m_Animator ? m_Animator.Get() : nullptr;
}

void AnimationNetworkRecorder::OnStarted() {
    samples.clear();
    if (timeLine) {
        timeLine->ChangedEvent.Subscribe(this, &AnimationNetworkRecorder::OnTimeLineDragged);
    }
    // If no animator is found yet, OnFrame keeps looking and starts recording on the frame that
    // finds one.
    if (FindAnimator()) {
        StartRecording();
    }
    ShowControls();
}

void AnimationNetworkRecorder::OnDestroyed() {
    if (timeLine) {
        timeLine->ChangedEvent.Unsubscribe(this, &AnimationNetworkRecorder::OnTimeLineDragged);
    }
}

bool AnimationNetworkRecorder::FindAnimator() {
    if (!m_Animator) {
        // An animator on the object itself is preferred to one below it, and one already found is
        // kept.
        StateAnimator* own = Object()->Get<StateAnimator>();
        m_Animator = own ? own : Object()->GetInChildren<StateAnimator>(Inactive::Include);
    }
    return static_cast<bool>(m_Animator);
}

void AnimationNetworkRecorder::StartRecording() {
    isRecording = true;
    samples.clear();
    if (StateAnimator* animator = Animator()) {
        // Playback is ended before recording begins, and StopRecording makes the opposite switch
        // in the same way: the old mode ends first.
        animator->StopPlayback();
        animator->StartRecording(FrameCount);
    }
    ShowControls();
}

void AnimationNetworkRecorder::StopRecording() {
    isRecording = false;
    if (StateAnimator* animator = Animator()) {
        animator->StopRecording();
        animator->StartPlayback();
    }
    ShowControls();
}

void AnimationNetworkRecorder::OnFrame() {
    if (!Animator() && FindAnimator()) {
        StartRecording();
    }
    StateAnimator* animator = Animator();
    if (isRecording && animator) {
        // The list levels off at 499 entries, one less than FrameCount: at 499 the oldest is
        // dropped before the new one is added. Testing for equality is enough because the list
        // grows by one at a time from empty.
        if (std::ssize(samples) == FrameCount - 1) {
            samples.erase(samples.begin());
        }
        samples.push_back(animator->CurrentState().fullPathHash);
    }
    ShowControls();
}

void AnimationNetworkRecorder::OnPrev() {
    if (StateAnimator* animator = Animator()) {
        animator->SetPlaybackTime(animator->PlaybackTime() - STEP_SECONDS);
    }
}

void AnimationNetworkRecorder::OnNext() {
    if (StateAnimator* animator = Animator()) {
        animator->SetPlaybackTime(animator->PlaybackTime() + STEP_SECONDS);
    }
}

void AnimationNetworkRecorder::OnPrint() {
    printed.clear();
    for (const int sample : samples) {
        printed += fmt::format("{} ", sample);
    }
}

void AnimationNetworkRecorder::OnTimeLineDragged(float value) {
    StateAnimator* animator = Animator();
    // Ignores the changes that ShowControls makes itself; otherwise showing the time would set it
    // again.
    if (isShowingTime || isRecording || !animator) {
        return;
    }
    const AnimatorRecording& recording = animator->Recording();
    // Maps the slider's 0 to 1 onto the recording: with a start of 2 s, a stop of 12 s and a value
    // of 0.25, playback goes to 4.5 s. ShowControls does the reverse.
    animator->SetPlaybackTime(recording.StartTime() + value * (recording.StopTime() - recording.StartTime()));
}

void AnimationNetworkRecorder::ShowControls() {
    if (pauseButton) {
        pauseButton->SetActive(isRecording);
    }
    if (playbackButtons) {
        playbackButtons->SetActive(!isRecording);
    }
    if (!timeLine) {
        return;
    }
    timeLine->Object()->SetActive(!isRecording);
    // Its template keeps it the screen's width less the margin.
    if (const Widget* widget = timeLine->Object()->Get<Widget>()) {
        m_TimeLinePixelSize = widget->Width();
    }
    const StateAnimator* animator = Animator();
    if (isRecording || !animator) {
        return;
    }
    const AnimatorRecording& recording = animator->Recording();
    const float span = recording.StopTime() - recording.StartTime();
    isShowingTime = true;
    // An empty recording has no span, so the slider rests at 0 instead of dividing by zero.
    timeLine->SetValue(span > 0 ? (animator->PlaybackTime() - recording.StartTime()) / span : 0);
    isShowingTime = false;
}
