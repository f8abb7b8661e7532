/*
 * FadeInMusic hands the deck a completion that calls PlayMusic, so the new clip starts once the
 * old one is silent. OnCreated opens the deck first; OnStarted then picks a default at random
 * unless something already plays.
 */
#include "game/foundation/audio/BgMusicPlayer.h"

#include "engine/templates/Fields.h"
#include "game/foundation/utils/RandomUtils.h"

void BgMusicPlayer::FadeInMusic(Sound* clip) {
    deck.FadeOut(Bind(this, [this, next = Ptr<Sound>(clip)] { PlayMusic(next); }));
}

void BgMusicPlayer::FadeInDefaultMusic() {
    FadeInMusic(Utils::RandomUtils::PickRandom(defaultAudioClips));
}

void BgMusicPlayer::DeclareFields(Fields& fields) {
    fields.Add("defaultAudioClips", defaultAudioClips);
}

void BgMusicPlayer::OnCreated() {
    RegisterInstance();
    deck.Open(Object());
}

void BgMusicPlayer::OnStarted() {
    if (!BgAudioSource()->IsPlaying()) {
        FadeInDefaultMusic();
    }
}

void BgMusicPlayer::OnDestroyed() {
    RemoveInstance();
    deck.Close();
}
