#pragma once

#include <functional>

#include "engine/audio/SoundSource.h"

/// A looping source on the music channel that fades from one track to the next.
class MusicDeck {
public:
    void Open(SceneObject* object);
    void Close();

    SoundSource* Source() const { return source; }
    /// Calls `then` once the music is silent: at once when none plays.
    void FadeOut(std::function<void()> then);
    /// Starts the clip from silence. Null only stops the music.
    void FadeIn(Sound* clip);

private:
    Ref<SoundSource> source;
};
