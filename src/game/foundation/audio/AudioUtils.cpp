/*
 * Keeps a volume and a mute switch for each channel and applies them to sounds. PlayAudio ties a
 * source to its channel through an AudioSourceChannel, so later SetVolume and SetMute calls reach
 * it. PlayOneShot makes no such link and looks only at the mute switch when it starts. All of the
 * state lives in one AudioState per run.
 */
#include "game/foundation/audio/AudioUtils.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/audio/AudioSourceChannel.h"

namespace Utils::AudioUtils {
namespace {

constexpr float kMinDistance = 10;
constexpr float kMaxDistance = 80;

struct ChannelSettings {
    float volume = 1;
    bool isMuted = false;
};

struct AudioState {
    std::map<AudioChannelType, ChannelSettings> channelSettings;
    Ref<SoundSource> oneShotAudioSource;
};

ChannelSettings& SettingsOf(AudioChannelType channel) {
    // The index operator creates a missing entry, so a channel starts at full volume and unmuted.
    return PerRun<AudioState>().channelSettings[channel];
}

SoundSource* SourceOf(SceneObject* object) {
    SoundSource* source = object->Get<SoundSource>();
    return source ? source : AddDefaultAudioSource(object);
}

}  // namespace

float GetVolume(AudioChannelType channel) {
    return SettingsOf(channel).volume;
}

void SetVolume(float volume, AudioChannelType channel) {
    Log::Info("set vol {} = {}", EnumName(channel), volume);
    const float clamped = Clamp01(volume);
    // Stores the new value and compares it with the old one in one step, so the sources are
    // visited only on a real change. After 1.5, stored as 1, a call with 1.2 changes nothing.
    if (std::exchange(SettingsOf(channel).volume, clamped) != clamped) {
        AudioSourceChannel::SetVolumeToChannel(channel, clamped);
    }
}

bool GetMute(AudioChannelType channel) {
    return SettingsOf(channel).isMuted;
}

void SetMute(bool mute, AudioChannelType channel) {
    if (std::exchange(SettingsOf(channel).isMuted, mute) != mute) {
        AudioSourceChannel::SetMuteToChannel(channel, mute);
    }
}

void SetOtherVolumes(const Sound* excludedClip, float volume) {
    // Reaches the channels that have an entry so far. The excluded clip's channel gets the new
    // volume too; only the sources playing that clip keep theirs.
    for (auto& [channel, settings] : PerRun<AudioState>().channelSettings) {
        settings.volume = volume;
    }
    for (AudioSourceChannel* tracked : AudioSourceChannel::AllChannels()) {
        if (tracked->Source() && tracked->Source()->GetSound() != excludedClip) {
            tracked->SetVolume(GetVolume(tracked->ChannelType()));
        }
    }
}

void PlayAudio(SoundSource* source, Sound* clip, AudioChannelType channel) {
    if (!clip) {
        return;
    }
    SetAudioSourceChannel(source, channel);
    source->SetSound(clip);
    source->SetVolume(GetVolume(channel));
    source->SetMuted(GetMute(channel));
    // Clip, volume and mute are set even on a muted channel, so that unmuting can start a looping
    // source with the right sound.
    if (!GetMute(channel)) {
        source->Play();
    }
}

void PlayAudio(SceneObject* object, Sound* clip, AudioChannelType channel) {
    PlayAudio(SourceOf(object), clip, channel);
}

void PlayOneShot(SoundSource* source, Sound* clip, AudioChannelType channel) {
    if (!GetMute(channel)) {
        source->PlayOnce(clip);
    }
}

void PlayOneShot(SceneObject* object, Sound* clip, AudioChannelType channel) {
    PlayOneShot(SourceOf(object), clip, channel);
}

void PlayOneShot(Sound* clip, AudioChannelType channel) {
    Ref<SoundSource>& shared = PerRun<AudioState>().oneShotAudioSource;
    const SoundListener* listener = SoundListener::Current();
    // The shared source sits on the listener's object. A new one is added when the old one is gone
    // or the listener is now on another object.
    if (listener && (!shared || shared->Object() != listener->Object())) {
        shared = AddDefaultAudioSource(listener->Object());
    }
    // Still empty if there has been no listener yet; the sound is then dropped.
    if (shared) {
        PlayOneShot(shared.Get(), clip, channel);
    }
}

SoundSource* AddDefaultAudioSource(SceneObject* object) {
    auto* source = object->Add<SoundSource>();
    source->SetRollOff(kMinDistance, kMaxDistance);
    return source;
}

SoundSource* CreateAudioSource(SceneObject* object) {
    return object ? AddDefaultAudioSource(object) : nullptr;
}

AudioSourceChannel* GetAudioSourceChannel(const SoundSource* source) {
    // An object can carry several sources, each with its own component, so the match is by source
    // and not by object.
    for (AudioSourceChannel* tracked : source->Object()->GetAll<AudioSourceChannel>()) {
        if (tracked->Source() == source) {
            return tracked;
        }
    }
    return nullptr;
}

AudioSourceChannel* SetAudioSourceChannel(SoundSource* source, AudioChannelType channel) {
    // Reuses the source's component if it has one. A second component would leave the source
    // following two channels at once.
    AudioSourceChannel* tracked = GetAudioSourceChannel(source);
    if (!tracked) {
        tracked = source->Object()->Add<AudioSourceChannel>();
    }
    tracked->Track(source, channel);
    // Makes sure the channel has an entry, since SetOtherVolumes walks only those; existing
    // settings stay as they are.
    PerRun<AudioState>().channelSettings.try_emplace(channel);
    return tracked;
}

TaskWait WaitForAudioSourceToStop(Ref<SoundSource> source) {
    // The lambda holds its own reference, which turns null if the source is destroyed, so the wait
    // ends then too.
    return Until([source] { return !source || !source->IsPlaying(); });
}

}  // namespace Utils::AudioUtils
