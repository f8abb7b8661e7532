#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

#include <vector>

/// Where sounds are heard from: usually the main camera, or the point that it looks at.
class SoundListener : public Component {
public:
    /// The one that was enabled last, or null.
    static SoundListener* Current();
    /// What every source is heard at, from 0 to 1: 1 unless the game silences itself.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Plays sounds from its object's place. They take their real time whether or not there is a sound device, and stop
/// when the source is disabled or its object switched off.
///
///     <SoundSource sound="World/Birds" loop="true" playOnEnable="true" volume="0.5"/>
class SoundSource : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Sound* GetSound() const { return sound; }
    /// Stops the sound before it, if that is another one.
    void SetSound(Sound* value);

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    /// Also stops what PlayOnce started.
    void Stop();
    /// Plays a sound over whatever else the source plays. Null plays nothing.
    void PlayOnce(Sound* once, float volumeScale = 1);
    /// Its own sound, or any from PlayOnce.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value) { muted = value; }
    bool Loops() const { return loops; }
    void SetLoops(bool value) { loops = value; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }

    /// Full volume up to `min` from the listener, falling linearly to silence at `max`. Until this is set, or when
    /// `max` is not above `min`, distance does not matter.
    void SetRollOff(float min, float max);
    /// How loud it is at the listener, from 0 to 1.
    float HeardVolume() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPauseChanged(bool paused) override;

    /// Lets the real time of one frame pass. The engine calls this.
    void Tick();

private:
    struct Voice {
        Ptr<Sound> sound;
        bool isOwnSound = false;
        float volumeScale = 1;
        float time = 0;
        bool paused = false;
        /// What the speakers know it by; 0 while it is not being heard.
        int speakerVoice = 0;
        bool speakerLoops = false;
    };

    void Start(Voice voice);
    void StopOwnSound();
    void KeepHeard(Voice& voice) const;
    static void Silence(Voice& voice);

    Ptr<Sound> sound;
    float volume = 1;
    bool muted = false;
    bool loops = false;
    bool playOnEnable = false;
    float minDistance = 0;
    float maxDistance = 0;
    std::vector<Voice> voices;
};
