/*
 * Keeps a list of voices for each source and moves them along by real time, so that a sound ends
 * or loops on time even when nothing can be heard. Play and PlayOnce only add a voice through
 * Start. Tick then has KeepHeard give it a speaker voice or update its volume, advances its time
 * and drops it at its end. A speakerVoice of 0 means unheard, so a silenced voice is simply handed
 * to the speakers again by a later tick.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Speakers.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Ticking.h"
#include "engine/templates/Fields.h"

#include <algorithm>

namespace {

// Listeners stand in the order in which they were enabled, so when the last one is disabled the
// one before it takes over.
struct EnabledListeners {
    std::vector<SoundListener*> all;
    float masterVolume = 1;
};

}  // namespace

SoundListener* SoundListener::Current() {
    const std::vector<SoundListener*>& all = PerRun<EnabledListeners>().all;
    return all.empty() ? nullptr : all.back();
}

float SoundListener::MasterVolume() {
    return PerRun<EnabledListeners>().masterVolume;
}

void SoundListener::SetMasterVolume(float volume) {
    PerRun<EnabledListeners>().masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundListener::OnEnabled() {
    PerRun<EnabledListeners>().all.push_back(this);
}

void SoundListener::OnDisabled() {
    std::erase(PerRun<EnabledListeners>().all, this);
}

void SoundSource::DeclareFields(Fields& fields) {
    fields.Add("sound", sound);
    fields.Add("volume", volume);
    fields.Add("muted", muted);
    fields.Add("loop", loops);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
    fields.Operation("PlaySound", &SoundSource::Play);
}

void SoundSource::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

void SoundSource::OnDisabled() {
    Stop();
}

void SoundSource::OnPauseChanged(bool paused) {
    if (paused) {
        std::ranges::for_each(voices, Silence);
    }
}

void SoundSource::SetSound(Sound* value) {
    if (value != sound) {
        StopOwnSound();
        sound = value;
    }
}

void SoundSource::Play() {
    // Only Pause sets this flag, and only on the source's own sound, so this never resumes
    // something from PlayOnce.
    if (const auto paused = std::ranges::find_if(voices, &Voice::paused); paused != voices.end()) {
        paused->paused = false;
        return;
    }
    StopOwnSound();
    Start({.sound = sound, .isOwnSound = true});
}

void SoundSource::Pause() {
    if (const auto own = std::ranges::find_if(voices, &Voice::isOwnSound); own != voices.end()) {
        own->paused = true;
        Silence(*own);
    }
}

void SoundSource::Stop() {
    // The voices hold the numbers by which the speakers are stopped, so they must be silenced
    // before the list is cleared.
    std::ranges::for_each(voices, Silence);
    voices.clear();
    Ticking<SoundSource>::Leave(this);
}

void SoundSource::PlayOnce(Sound* once, float volumeScale) {
    Start({.sound = once, .volumeScale = volumeScale});
}

bool SoundSource::IsPlaying() const {
    return !std::ranges::all_of(voices, &Voice::paused);
}

void SoundSource::SetVolume(float value) {
    volume = Clamp01(value);
}

void SoundSource::SetRollOff(float min, float max) {
    minDistance = min;
    maxDistance = max;
}

float SoundSource::HeardVolume() const {
    if (muted) {
        return 0;
    }
    const float master = SoundListener::MasterVolume();
    const SoundListener* listener = SoundListener::Current();
    if (!listener || maxDistance <= minDistance) {
        return master * volume;
    }
    const float distance = glm::distance(Object()->Position(), listener->Object()->Position());
    // The ends are swapped so that nearness counts: with min 2, max 10 and distance 4 the factor
    // is (4 - 10) / (2 - 10) = 0.75.
    return master * volume * InverseLerp(maxDistance, minDistance, distance);
}

void SoundSource::Tick() {
    for (Voice& voice : voices) {
        if (voice.paused) {
            continue;
        }
        KeepHeard(voice);
        voice.time += Frame::RealDelta();
        if (voice.time < voice.sound->Length()) {
            continue;
        }
        const bool goesOn = voice.isOwnSound && loops;
        // When the two agree, the mixer repeats or ends the sound by itself. If looping was
        // switched on meanwhile, the next tick must start a looping channel; if it was switched
        // off, the channel would repeat on after its voice is erased.
        if (goesOn != voice.speakerLoops) {
            Silence(voice);
        }
        if (goesOn) {
            // The overshoot is kept: 2.01 seconds into a sound of 2 seconds becomes 0.01.
            voice.time = Repeat(voice.time, voice.sound->Length());
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.time >= voice.sound->Length(); });
    if (voices.empty()) {
        Ticking<SoundSource>::Leave(this);
    }
}

/// It is first heard at the next tick, by when the caller has had its say on volume and looping.
void SoundSource::Start(Voice voice) {
    // Tick reads the voice's sound without a check, so a null one must not get into the list.
    if (voice.sound && IsActiveAndEnabled()) {
        voices.push_back(std::move(voice));
        Ticking<SoundSource>::Join(this);
    }
}

void SoundSource::StopOwnSound() {
    if (const auto own = std::ranges::find_if(voices, &Voice::isOwnSound); own != voices.end()) {
        Silence(*own);
        voices.erase(own);
    }
}

void SoundSource::KeepHeard(Voice& voice) const {
    if (!Speakers::IsOpen() || FrameLoop::IsPaused()) {
        return;
    }
    const float heard = HeardVolume() * voice.volumeScale;
    if (voice.speakerVoice != 0) {
        Speakers::SetVolume(voice.speakerVoice, heard);
        return;
    }
    voice.speakerLoops = voice.isOwnSound && loops;
    // If this gives 0, as when no channel is free, the next tick tries again from the time reached
    // by then.
    voice.speakerVoice = Speakers::Start(*voice.sound, voice.time, voice.speakerLoops, heard);
}

void SoundSource::Silence(Voice& voice) {
    Speakers::Stop(std::exchange(voice.speakerVoice, 0));
}
