/*
 * Plays one clip at a time and keeps a queue of names to follow it. Play and Queue end in Begin,
 * which selects the clip, sets the start time and joins the ticking list. From then on Tick
 * advances the time, shows the pose, moves on to the next queued clip or stops, and sends the
 * events that were passed. Time counts in passes of the clip, not in seconds.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Text.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Ticking.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>

bool ParseField(std::string_view text, ClipPlayer::Entry& entry) {
    const std::vector<std::string> halves = Split(text, '=');
    entry.clip = halves.empty() ? nullptr : MotionClip::Load(Trim(halves.back()));
    if (entry.clip) {
        // Without a name of its own the entry takes the clip's, so "Kit/PopIn" is played as
        // "PopIn".
        entry.name = halves.size() > 1 ? Trim(halves.front()) : entry.clip->name;
    }
    return entry.clip;
}

void ClipPlayer::DeclareFields(Fields& fields) {
    fields.Add("clips", clips);
    fields.Add("set", setPath);
    fields.Add("clip", defaultName);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("realTime", realTime);
    fields.Add("speed", speed);
    fields.Operation("PlayClip", &ClipPlayer::PlayNamed);
}

void ClipPlayer::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void ClipPlayer::OnDisabled() {
    Stop();
}

void ClipPlayer::AddClip(std::string_view name, MotionClip* clip) {
    // A replaced entry moves to the end, which can change the first name that DefaultClipName
    // falls back on.
    std::erase_if(clips, [&](const Entry& entry) { return entry.name == name; });
    clips.push_back({std::string(name), clip});
}

MotionClip* ClipPlayer::FindClip(std::string_view name) const {
    const std::string wanted = Resolve(name);
    if (const auto found = std::ranges::find(clips, wanted, &Entry::name); found != clips.end()) {
        return found->clip;
    }
    // Listed clips come first, then the set: "Open" in the set "GiftBox" is looked up as
    // "GiftBox/Open".
    return setPath.empty() ? nullptr : MotionClip::Load(setPath + "/" + wanted);
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : clips) {
        names.push_back(entry.name);
    }
    if (!setPath.empty()) {
        for (const MotionClip* clip : MotionClip::LoadSet(setPath)) {
            names.push_back(clip->name);
        }
    }
    return names;
}

std::string ClipPlayer::DefaultClipName() const {
    if (!defaultName.empty()) {
        return defaultName;
    }
    const std::vector<std::string> names = ClipNames();
    return names.empty() ? std::string() : names.front();
}

bool ClipPlayer::Play(std::string_view name) {
    if (!HasClip(name) || !IsActiveAndEnabled()) {
        return false;
    }
    queue.clear();
    if (!IsPlaying(name)) {
        Begin(Resolve(name));
    }
    return true;
}

bool ClipPlayer::Queue(std::string_view name) {
    if (!playing || !HasClip(name)) {
        // With nothing playing this starts the clip at once. For a missing clip Play returns false
        // before it touches the queue, so the current clip goes on undisturbed.
        return Play(name);
    }
    queue.push_back(Resolve(name));
    return true;
}

void ClipPlayer::Stop() {
    playing = false;
    queue.clear();
    Ticking<ClipPlayer>::Leave(this);
}

void ClipPlayer::Sample() {
    if (!current.clip) {
        Select(DefaultClipName());
    }
    poser.Show(current.clip && current.clip->loops ? Repeat(time, 1) : Clamp01(time));
}

void ClipPlayer::Sample(std::string_view name, float normalizedTime) {
    Stop();
    Select(Resolve(name));
    SetNormalizedTime(normalizedTime);
    // Clamped even for a loop, so that 1 shows the last pose; Repeat would wrap it to the first.
    poser.Show(Clamp01(time));
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return playing && current.name == Resolve(name);
}

bool ClipPlayer::IsPlayingToAnEnd() const {
    return playing && (!current.clip->loops || !queue.empty());
}

float ClipPlayer::Length(std::string_view name) const {
    const MotionClip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::SetNormalizedTime(float value) {
    time = value;
    // SendMotionEvents leaves out its lower bound, so starting a hair earlier lets an event
    // exactly at this time still go out.
    eventsSentUpTo = JustBefore(value);
}

void ClipPlayer::Tick() {
    if (!playing) {
        return;
    }
    const MotionClip& clip = *current.clip;
    // A queued clip makes a loop finite: it then ends with the pass it is in.
    const bool repeats = clip.loops && queue.empty();
    // A loop at 2.3 ends its pass at 3; a clip that plays once ends at 1.
    const float endOfPass = clip.loops ? std::floor(time) + 1 : 1;
    // Dividing by the length turns seconds into passes: 0.1 s of a 2 s clip at speed 1 adds 0.05.
    time += (realTime ? Frame::RealDelta() : Frame::Delta()) * speed / clip.length;
    const bool finished = !repeats && (time >= endOfPass || time < 0);
    if (finished) {
        // Landing exactly on the end shows the final pose and keeps events of the next pass from
        // going out.
        time = Clamp(time, 0.0f, endOfPass);
    }
    const float from = std::exchange(eventsSentUpTo, time);
    // Copied, because Begin below resets both the time and the event mark for the next clip.
    const float to = time;

    // The player moves on before the events go out, so that their receivers are free to play or stop clips.
    poser.Show(clip.loops && !finished ? Repeat(time, 1) : Clamp01(time));
    if (finished && queue.empty()) {
        Stop();
    } else if (finished) {
        const std::string next = queue.front();
        queue.erase(queue.begin());
        Begin(next);
    }
    SendMotionEvents(clip.events, clip.loops, from, to, *Object());
}

std::string ClipPlayer::Resolve(std::string_view name) const {
    return name.empty() ? DefaultClipName() : std::string(name);
}

void ClipPlayer::Select(const std::string& name) {
    current = {name, FindClip(name)};
    poser.Use(current.clip, *Object());
}

void ClipPlayer::Begin(const std::string& name) {
    Select(name);
    // Backward play starts at the end and finishes once the time falls below 0.
    SetNormalizedTime(speed < 0 ? 1 : 0);
    playing = true;
    Ticking<ClipPlayer>::Join(this);
    poser.Show(time);
}
