/*
 * Components that play, queue or fade sounds as their template fields tell them. Most act from a
 * lifecycle hook, while AudioClipGroup waits to be called, and those that play a clip pass their
 * own channel type to PlayAudio. QueuedAudioClips and AudioFadeOut do one job and then destroy
 * themselves. PlaySoundOnEnable can also lower the other sounds, and remembers that in a flag
 * until it has put them back.
 */
#include "game/foundation/audio/SoundComponents.h"

#include "engine/animation/Tween.h"
#include "engine/templates/Fields.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/utils/CollectionUtils.h"
#include "game/foundation/utils/RandomUtils.h"

using Utils::AudioUtils::PlayAudio;

Sound* AudioClipGroup::PickRandom() const {
    return Utils::RandomUtils::PickRandom(audioClips);
}

void AudioClipGroup::PlayAudioClip() {
    PlayAudio(Object(), PickRandom(), channelType);
}

void AudioClipGroup::DeclareFields(Fields& fields) {
    fields.Add("id", id);
    fields.Add("channelType", channelType);
    fields.Add("audioClips", audioClips);
}

void QueuedAudioClips::DeclareFields(Fields& fields) {
    fields.Add("channelType", channelType);
    fields.Add("audioSource", audioSource);
    fields.Add("queuedAudioClips", queuedAudioClips);
    fields.Add("loopLastOne", loopLastOne);
}

Task QueuedAudioClips::WaitToPlayNextAudio() {
    while (!queuedAudioClips.empty()) {
        // The wait stands at the head of the loop, so the first clip also lets a sound already on
        // the source finish. After the last clip has started there is no further wait, and the
        // component goes while that clip still plays.
        if (audioSource && audioSource->GetSound()) {
            co_await Utils::AudioUtils::WaitForAudioSourceToStop(audioSource);
        }
        // The source can be destroyed or switched off during the wait; the clips still queued are
        // then dropped.
        if (!audioSource || !audioSource->IsEnabled()) {
            break;
        }
        PlayAudio(audioSource.Get(), Utils::ArrayUtils::Shift(queuedAudioClips), channelType);
        // Shift has already taken out the clip just started, so an empty queue means that it is
        // the last. Of three clips, the first two leave the loop flag alone and the third sets it
        // to loopLastOne.
        if (queuedAudioClips.empty()) {
            audioSource->SetLoops(loopLastOne);
        }
    }
    Destroy(this);
}

void AudioFadeOut::DeclareFields(Fields& fields) {
    fields.Add("fadeOutAudioSource", fadeOutAudioSource);
    fields.Add("destroyAudioSourceOnComplete", destroyAudioSourceOnComplete);
    fields.Add("duration", duration);
}

void AudioFadeOut::OnStarted() {
    SoundSource* source = fadeOutAudioSource;
    Tweens::Number(source, "volume", fadeOutAudioSource->Volume(), 0, duration, Bind(source, &SoundSource::SetVolume))
        .OnComplete(Bind(this, &AudioFadeOut::OnFadedOut));
}

void AudioFadeOut::OnFadedOut() {
    fadeOutAudioSource->Stop();
    // A source that is kept stays stopped at volume 0, so whoever uses it next has to raise the
    // volume.
    if (destroyAudioSourceOnComplete) {
        Destroy(fadeOutAudioSource);
    }
    Destroy(this);
}

void PlaySoundOnEnable::DeclareFields(Fields& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("channelType", channelType);
    fields.Add("scaleOthers", scaleOthers);
}

void PlaySoundOnEnable::OnEnabled() {
    if (!audioClip) {
        return;
    }
    PlayAudio(Object(), audioClip, channelType);
    if (scaleOthers) {
        Utils::AudioUtils::SetOtherVolumes(audioClip, LOW_VOLUME);
        shouldBePlaying = true;
    }
}

void PlaySoundOnEnable::OnFrame() {
    if (!shouldBePlaying) {
        return;
    }
    // The clip can end while the object stays shown, so its end is looked for each frame. A source
    // that has gone counts as ended.
    const auto* source = Object()->Get<SoundSource>();
    if (!source || !source->IsPlaying()) {
        RestoreOtherVolumes();
    }
}

void PlaySoundOnEnable::RestoreOtherVolumes() {
    // The flag is cleared as it is read, so the volumes are restored once even if the clip ends
    // and the object is hidden later. Hiding an object that never lowered them changes nothing.
    if (std::exchange(shouldBePlaying, false)) {
        Utils::AudioUtils::SetOtherVolumes(audioClip, 1);
    }
}

void PlayRandomSoundOnEnable::DeclareFields(Fields& fields) {
    fields.Add("audioClips", audioClips);
    fields.Add("channelType", channelType);
}

void PlayRandomSoundOnEnable::OnEnabled() {
    if (!audioClips.empty()) {
        PlayAudio(Object(), Utils::RandomUtils::PickRandom(audioClips), channelType);
    }
}

void PlaySoundOnEndOfFrame::DeclareFields(Fields& fields) {
    fields.Add("audioClip", audioClip);
    fields.Add("channelType", channelType);
}

void PlaySoundOnEndOfFrame::OnStarted() {
    if (audioClip) {
        StartTask(PlayAtEndOfFrame());
    }
}

Task PlaySoundOnEndOfFrame::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    PlayAudio(Object(), audioClip, channelType);
}
