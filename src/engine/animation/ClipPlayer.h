#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/animation/Poser.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

/// Plays named clips on its object, one at a time. A missing clip counts as finished, and so does every clip of a
/// player that is disabled or inactive, so that nobody waits for ever. A finished clip leaves its last pose.
///
///     <ClipPlayer clips="Kit/Bob" playOnEnable="true"/>
///     <ClipPlayer clips="card_appear=Kit/PopIn, card_discard=Kit/PopOut" set="GiftBox"/>
class ClipPlayer : public Component {
public:
    /// A clip and the name it goes by here: "Kit/PopIn", or "appear=Kit/PopIn".
    struct Entry {
        std::string name;
        Ptr<MotionClip> clip;
    };

    void DeclareFields(Fields& fields) override;

    void AddClip(std::string_view name, MotionClip* clip);
    MotionClip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    std::vector<std::string> ClipNames() const;
    /// The field `clip`, or else the first one's name. An empty name stands for this clip in every operation below.
    std::string DefaultClipName() const;
    void SetDefaultClipName(std::string_view name) { defaultName = name; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Shows the clip's first pose at once and drops the queue; a clip that is already playing just plays on. Without
    /// such a clip nothing changes, and the answer is false.
    bool Play(std::string_view name = {});
    /// Plays it after what is playing or queued. A looping clip gives way at the end of its pass.
    bool Queue(std::string_view name);
    /// Leaves the pose as it is.
    void Stop();
    /// Moves the clip that plays, or played last, back to its start.
    void Rewind() { SetNormalizedTime(0); }
    /// Shows the clip that plays, or played last, or the default one, at the current time.
    void Sample();
    /// Stops, and shows that moment of a clip.
    void Sample(std::string_view name, float normalizedTime);

    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const;
    /// It plays a clip that comes to an end: one that plays once, or a loop that gives way to a queued clip.
    bool IsPlayingToAnEnd() const;
    /// It plays a loop that nothing queued is waiting for, and so never stops of itself.
    bool IsPlayingForEver() const { return playing && !IsPlayingToAnEnd(); }
    /// Shows the clip that plays at the start of a pass and without its swing, where a loop rests, until its next
    /// frame.
    void ShowAtRest() { poser.ShowAtRest(); }
    /// The clip that plays, or played last.
    const std::string& CurrentClipName() const { return current.name; }
    /// Seconds; 0 for a missing clip.
    float Length(std::string_view name = {}) const;
    /// In passes, so it grows past 1 while a clip loops.
    float NormalizedTime() const { return time; }
    void SetNormalizedTime(float value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    void OnEnabled() override;
    void OnDisabled() override;

    /// The frame's animation stage calls this.
    void Tick();

private:
    std::string Resolve(std::string_view name) const;
    void Select(const std::string& name);
    void Begin(const std::string& name);
    void PlayNamed(const std::string& name) { Play(name); }

    std::vector<Entry> clips;
    std::string setPath;
    std::string defaultName;
    bool playOnEnable = false;
    bool realTime = false;
    float speed = 1;

    Entry current;
    std::vector<std::string> queue;
    bool playing = false;
    float time = 0;
    float eventsSentUpTo = 0;
    Poser poser;
};

bool ParseField(std::string_view text, ClipPlayer::Entry& entry);
