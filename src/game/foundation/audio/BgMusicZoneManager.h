#pragma once

#include <vector>

#include "game/foundation/audio/MusicDeck.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class BgMusicZoneManager;

/// An area with music of its own. It sits beside a TriggerVolume, somewhere under the manager.
class BgMusicZone : public Component {
public:
    Sound* GetMusicAudioClip() const;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnEntered();
    void OnLeft();

    std::vector<Ptr<Sound>> bgAudioClips;
    Ref<BgMusicZoneManager> manager;
};

/// Plays the music of the zone that was entered last, unless a script has put on its own.
class BgMusicZoneManager : public Utils::SingletonBehaviour<BgMusicZoneManager> {
public:
    void OnZoneEnter(BgMusicZone* zone);
    void OnZoneExit(BgMusicZone* zone);
    void PlayOverridenMusic(Sound* clip);
    void StopOverridenMusic();
    SoundSource* BgAudioSource() const { return deck.Source(); }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Null while there is none, or while the override plays.
    BgMusicZone* WantedZone() const;
    void PlayFirstActiveZone();
    Task WaitToSetNewActiveZone(Ref<BgMusicZone> zone);
    void FadeInMusic();
    void OnCompleteFadeOut();
    void UnloadOverrideMusic();

    MusicDeck deck;
    /// The most recently entered first.
    std::vector<Ref<BgMusicZone>> activeZones;
    Ref<BgMusicZone> musicPlayingZone;
    Ptr<Sound> overrideMusic;
};
