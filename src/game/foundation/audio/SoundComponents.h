#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "game/foundation/audio/AudioChannelType.h"

/// Clips of which one is played at random. The groups on one object are told apart by their ids.
class AudioClipGroup : public Component {
public:
    const std::string& Id() const { return id; }
    Sound* PickRandom() const;
    void PlayAudioClip();

    void DeclareFields(Fields& fields) override;

private:
    std::string id;
    AudioChannelType channelType = AudioChannelType::Music;
    std::vector<Ptr<Sound>> audioClips;
};

/// Plays its clips one after another, after whatever the source is playing, and then removes itself.
class QueuedAudioClips : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override { StartTask(WaitToPlayNextAudio()); }

private:
    Task WaitToPlayNextAudio();

    AudioChannelType channelType = AudioChannelType::Music;
    Ref<SoundSource> audioSource;
    std::vector<Ptr<Sound>> queuedAudioClips;
    bool loopLastOne = false;
};

/// Fades a source to silence, and then removes itself.
class AudioFadeOut : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

    Ref<SoundSource> fadeOutAudioSource;
    bool destroyAudioSourceOnComplete = true;
    float duration = 1;

private:
    void OnFadedOut();
};

/// Plays a clip whenever its object is shown, and can turn all other sounds down meanwhile.
class PlaySoundOnEnable : public Component {
public:
    static constexpr float LOW_VOLUME = 0.25f;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { RestoreOtherVolumes(); }

private:
    void RestoreOtherVolumes();

    Ptr<Sound> audioClip;
    AudioChannelType channelType = AudioChannelType::Music;
    bool scaleOthers = false;
    bool shouldBePlaying = false;
};

/// Plays one of its clips whenever its object is shown.
class PlayRandomSoundOnEnable : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    std::vector<Ptr<Sound>> audioClips;
    AudioChannelType channelType = AudioChannelType::Music;
};

/// Plays a clip once, at the end of its first frame.
class PlaySoundOnEndOfFrame : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    Task PlayAtEndOfFrame();

    Ptr<Sound> audioClip;
    AudioChannelType channelType = AudioChannelType::Music;
};
