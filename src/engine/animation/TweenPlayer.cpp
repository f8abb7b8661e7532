/*
 * Plays one property of its object between two ends given as text. Play and PlayBackwards tween a
 * progress between 0 and 1, and Show turns that into a value; the ends are worked out once, before
 * anything is shown.
 */
#include "engine/animation/TweenPlayer.h"

#include "engine/base/DataError.h"
#include "engine/templates/Fields.h"

void TweenPlayer::DeclareFields(Fields& fields) {
    fields.Add("property", property);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("seconds", seconds);
    fields.Add("delay", delay);
    fields.Add("ease", ease);
    fields.Add("looping", looping);
    fields.Add("realTime", realTime);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("onFinished", onFinished);
    fields.Operation("Play", &TweenPlayer::Play);
    fields.Operation("PlayBackwards", &TweenPlayer::PlayBackwards);
}

void TweenPlayer::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void TweenPlayer::OnDisabled() {
    Stop();
}

void TweenPlayer::Play() {
    Run(0, 1);
}

void TweenPlayer::PlayBackwards() {
    Run(1, 0);
}

void TweenPlayer::Stop() {
    tween.Kill();
}

void TweenPlayer::Rewind() {
    Stop();
    FindEnds();
    Show(0);
}

// FindEnds has to come first, because Number calls Show before it returns and Show dereferences
// `start`. The tween itself stays linear: Show applies the ease, so playing backwards retraces the
// same curve.
void TweenPlayer::Run(float fromProgress, float toProgress) {
    FindEnds();
    tween = Tweens::Number(this, "progress", fromProgress, toProgress, seconds, Bind(this, &TweenPlayer::Show))
                .After(delay)
                .InRealTime(realTime)
                .Loop(looping)
                .OnComplete(Bind(this, &TweenPlayer::Finish));
}

// Resolved only once, so that replays do not add up: from a height of 10, a `to` of "0 12 0" means
// 22 each time. `start` marks the work as done and is set last, so text that throws is tried again
// next time.
void TweenPlayer::FindEnds() {
    if (start) {
        return;
    }
    const Vec4 rest = ReadProperty(*Object(), property);
    end = Resolve(to, rest);
    start = Resolve(from, rest);
}

Vec4 TweenPlayer::Resolve(const std::string& text, Vec4 rest) const {
    if (text.empty()) {
        return rest;
    }
    Vec4 change;
    if (!ParsePropertyValue(text, property, change)) {
        throw DataError("TweenPlayer: \"" + text + "\" is no " + EnumName(property));
    }
    return Overlay(property, rest, change);
}

void TweenPlayer::Show(float progress) {
    WriteProperty(*Object(), property, glm::mix(*start, end, Eased(ease, progress)));
}

void TweenPlayer::Finish() {
    FinishedEvent.Fire();
    onFinished.Invoke();
}
