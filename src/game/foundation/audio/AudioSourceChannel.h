/*
 * Links one SoundSource to one channel, so that a change to the channel's volume or mute reaches
 * sources that are already playing.
 */
#pragma once

#include <vector>

#include "engine/audio/SoundSource.h"
#include "game/foundation/audio/AudioChannelType.h"

/// Ties a source on its object to a channel, for as long as that source exists.
class AudioSourceChannel : public Component {
public:
    static std::vector<AudioSourceChannel*> AllChannels();
    static void SetVolumeToChannel(AudioChannelType channel, float volume);
    static void SetMuteToChannel(AudioChannelType channel, bool mute);

    // Only records the link. The channel's current volume and mute are not applied here; the
    // caller sets them.
    void Track(SoundSource* source, AudioChannelType channel);
    SoundSource* Source() const { return audioSource; }
    AudioChannelType ChannelType() const { return channelType; }

    void SetVolume(float volume);
    void SetMute(bool mute);
    void Pause();
    void Play();
    void Stop();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    AudioChannelType channelType = AudioChannelType::Music;
    // Becomes null when the source is destroyed, which is how OnFrame notices.
    Ref<SoundSource> audioSource;
};
