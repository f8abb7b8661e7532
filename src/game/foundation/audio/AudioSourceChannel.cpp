/*
 * Carries channel-wide changes to the individual sources. Components enter a shared list when
 * created and leave it when destroyed, and the static setters walk that list for the matching
 * channel. The instance methods pass calls on to the tracked source and do nothing once it is
 * gone.
 */
#include "game/foundation/audio/AudioSourceChannel.h"

#include "engine/base/PerRun.h"

namespace {

// Holds plain pointers, so OnDestroyed must remove each one before it dangles.
struct TrackedSources {
    std::vector<AudioSourceChannel*> allChannels;
};

}  // namespace

std::vector<AudioSourceChannel*> AudioSourceChannel::AllChannels() {
    // Returns a copy, so components may come or go while a caller loops over it.
    return PerRun<TrackedSources>().allChannels;
}

void AudioSourceChannel::SetVolumeToChannel(AudioChannelType channel, float volume) {
    for (AudioSourceChannel* tracked : AllChannels()) {
        if (tracked->channelType == channel) {
            tracked->SetVolume(volume);
        }
    }
}

void AudioSourceChannel::SetMuteToChannel(AudioChannelType channel, bool mute) {
    for (AudioSourceChannel* tracked : AllChannels()) {
        if (tracked->channelType != channel || !tracked->audioSource) {
            continue;
        }
        tracked->SetMute(mute);
        if (mute) {
            tracked->Stop();
        } else if (tracked->audioSource->Loops()) {
            // Only looping sounds start again; a sound that was meant to play once stays stopped.
            tracked->Play();
        }
    }
}

void AudioSourceChannel::Track(SoundSource* source, AudioChannelType channel) {
    audioSource = source;
    channelType = channel;
}

void AudioSourceChannel::SetVolume(float volume) {
    if (audioSource) {
        audioSource->SetVolume(volume);
    }
}

void AudioSourceChannel::SetMute(bool mute) {
    if (audioSource) {
        audioSource->SetMuted(mute);
    }
}

void AudioSourceChannel::Pause() {
    if (audioSource) {
        audioSource->Pause();
    }
}

void AudioSourceChannel::Play() {
    if (audioSource) {
        audioSource->Play();
    }
}

void AudioSourceChannel::Stop() {
    if (audioSource) {
        audioSource->Stop();
    }
}

void AudioSourceChannel::OnCreated() {
    PerRun<TrackedSources>().allChannels.push_back(this);
}

void AudioSourceChannel::OnFrame() {
    if (!audioSource) {
        // The source is gone, so the component has no more use. One that was never given a source
        // goes the same way, so Track has to be called before the first OnFrame.
        Destroy(this);
    }
}

void AudioSourceChannel::OnDestroyed() {
    std::erase(PerRun<TrackedSources>().allChannels, this);
}
