/*
 * Keeps a bounded history of animator frames and a cursor for looking back into it. Start sets the
 * capacity, Add stamps each frame with a running clock, and StartPlayback puts the cursor on the
 * oldest frame after Stop.
 */
#include "engine/animation/AnimatorRecording.h"

#include <algorithm>

void AnimatorRecording::Start(int frameCount) {
    frames.clear();
    capacity = static_cast<std::size_t>(std::max(frameCount, 0));
    recordedSeconds = 0;
    playbackTime = 0;
    isPlayingBack = false;
    // With a capacity of 0 recording stays off, so Add never pops from an empty deque.
    isRecording = capacity > 0;
}

void AnimatorRecording::Stop() {
    isRecording = false;
}

void AnimatorRecording::Add(float deltaSeconds, int stateHash, float normalizedTime) {
    if (!isRecording) {
        return;
    }
    recordedSeconds += std::max(deltaSeconds, 0.0f);
    // The clock runs on while old frames drop: with capacity 2, three steps of 0.5 s leave 1.0 and
    // 1.5.
    if (frames.size() == capacity) {
        frames.pop_front();
    }
    frames.push_back({recordedSeconds, stateHash, normalizedTime});
}

void AnimatorRecording::StartPlayback() {
    if (isRecording || frames.empty()) {
        return;
    }
    isPlayingBack = true;
    playbackTime = StartTime();
}

float AnimatorRecording::StartTime() const {
    return frames.empty() ? 0 : frames.front().seconds;
}

float AnimatorRecording::StopTime() const {
    return frames.empty() ? 0 : frames.back().seconds;
}

void AnimatorRecording::SetPlaybackTime(float seconds) {
    playbackTime = std::clamp(seconds, StartTime(), StopTime());
}

std::optional<AnimatorRecording::Frame> AnimatorRecording::FrameAtPlaybackTime() const {
    if (frames.empty()) {
        return std::nullopt;
    }
    // The clock never falls, so the frames are sorted for this search. With frames at 1.0 and 1.5,
    // a cursor at 1.2 gives 1.0.
    const auto after = std::ranges::upper_bound(frames, playbackTime, {}, &Frame::seconds);
    return after == frames.begin() ? frames.front() : *std::prev(after);
}
