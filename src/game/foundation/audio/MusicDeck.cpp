/*
 * One looping source changes tracks in two halves: FadeOut lowers the volume and calls back, and
 * FadeIn, usually run from that callback, swaps the sound and raises it again. Open must come
 * before either, as both use the source directly.
 */
#include "game/foundation/audio/MusicDeck.h"

#include "engine/animation/Tween.h"
#include "game/foundation/audio/AudioUtils.h"

namespace {

constexpr float kFadeSeconds = 1;

// Starts from the present volume, so a fade down from 0.4 also takes the full second.
Tween FadeTo(SoundSource* source, float volume) {
    return Tweens::Number(source, "volume", source->Volume(), volume, kFadeSeconds,
                          Bind(source, &SoundSource::SetVolume));
}

}  // namespace

void MusicDeck::Open(SceneObject* object) {
    source = Utils::AudioUtils::AddDefaultAudioSource(object);
    source->SetLoops(true);
    // Music is equally loud wherever the camera goes.
    source->SetRollOff(0, 0);
}

void MusicDeck::Close() {
    if (source) {
        source->Stop();
        Destroy(source);
    }
}

void MusicDeck::FadeOut(std::function<void()> then) {
    if (source->IsPlaying()) {
        FadeTo(source, 0).OnComplete(std::move(then));
    } else {
        then();
    }
}

void MusicDeck::FadeIn(Sound* clip) {
    source->Stop();
    // Otherwise unmuting the channel would bring back the last track.
    source->SetSound(nullptr);
    Utils::AudioUtils::PlayAudio(source.Get(), clip, AudioChannelType::Music);
    // FadeTo reads the current volume as its start, so the zero has to be set before it.
    source->SetVolume(0);
    FadeTo(source, 1);
}
