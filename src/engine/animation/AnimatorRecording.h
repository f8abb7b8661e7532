#pragma once

#include <deque>
#include <optional>

/// The last frames that an animator showed, each its state and the point of it, to be stepped back through. What a
/// caller may rely on:
///  - It keeps frames only between Start and Stop, and at most the number given to Start: the oldest go first.
///  - Times are seconds of the animator's own clock since the recording started.
///  - Play-back needs a stopped recording with frames; its time stays between the start time and the stop time.
class AnimatorRecording {
public:
    struct Frame {
        float seconds = 0;
        int stateHash = 0;
        float normalizedTime = 0;
    };

    /// Forgets what was kept, ends a play-back, and records from now on.
    void Start(int frameCount);
    void Stop();
    bool IsRecording() const { return isRecording; }
    /// Only while recording.
    void Add(float deltaSeconds, int stateHash, float normalizedTime);
    const std::deque<Frame>& Frames() const { return frames; }

    /// Starts at the start time. Nothing while recording or with no frame.
    void StartPlayback();
    void StopPlayback() { isPlayingBack = false; }
    bool IsPlayingBack() const { return isPlayingBack; }

    /// The time of the oldest frame kept; 0 with none.
    float StartTime() const;
    /// The time of the newest frame kept when the recording stopped, or is now; 0 with none.
    float StopTime() const;
    float PlaybackTime() const { return playbackTime; }
    void SetPlaybackTime(float seconds);
    /// The newest frame at or before the play-back time; none with no frame.
    std::optional<Frame> FrameAtPlaybackTime() const;

private:
    std::deque<Frame> frames;
    std::size_t capacity = 0;
    float recordedSeconds = 0;
    float playbackTime = 0;
    bool isRecording = false;
    bool isPlayingBack = false;
};
