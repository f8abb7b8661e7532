#pragma once

#include "engine/animation/Property.h"
#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

#include <optional>
#include <string>

/// A tween that a template holds. It plays whenever it is enabled, unless `playOnEnable` is off. Positions and angles
/// are added to what the object had at first, and scales multiply it; `from` may be left out.
///
///     <TweenPlayer property="Position" to="0 12 0" seconds="0.5" ease="InOutSine" looping="BackAndForth"/>
///     <TweenPlayer property="Rotation" to="0 360 0" seconds="4" looping="Repeat"/>
class TweenPlayer : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// From the start.
    void Play();
    /// From the end.
    void PlayBackwards();
    void Stop();
    /// Stops, and shows the start.
    void Rewind();
    bool IsPlaying() const { return tween.IsRunning(); }

    float Duration() const { return seconds; }
    void SetDuration(float value) { seconds = value; }
    void SetDelay(float value) { delay = value; }

    void OnEnabled() override;
    void OnDisabled() override;

    Event<> FinishedEvent;

private:
    void Run(float fromProgress, float toProgress);
    void FindEnds();
    Vec4 Resolve(const std::string& text, Vec4 rest) const;
    void Show(float progress);
    void Finish();

    AnimatedProperty property = AnimatedProperty::Position;
    std::string from;
    std::string to;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Looping looping = Looping::Once;
    bool realTime = false;
    bool playOnEnable = true;
    OperationCall onFinished;

    std::optional<Vec4> start;
    Vec4 end;
    Tween tween;
};
