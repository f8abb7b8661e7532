#pragma once

#include <vector>

#include "game/foundation/audio/MusicDeck.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// Plays the default background music, or a track that a menu asks for in its place.
class BgMusicPlayer : public Utils::SingletonBehaviour<BgMusicPlayer> {
public:
    /// Fades out what is playing first.
    void FadeInMusic(Sound* clip);
    void FadeInDefaultMusic();
    void PlayMusic(Sound* clip) { deck.FadeIn(clip); }
    SoundSource* BgAudioSource() const { return deck.Source(); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::vector<Ptr<Sound>> defaultAudioClips;
    MusicDeck deck;
};
