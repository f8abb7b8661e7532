/*
 * Zones report trigger entry and exit to the manager, which lists them newest first and plays a
 * random clip of the front one. An override clears the playing zone and holds zone changes back
 * until it is stopped. Both kinds of change go through FadeInMusic, and the clip is chosen only
 * when the fade-out completes, from the state at that moment.
 */
#include "game/foundation/audio/BgMusicZoneManager.h"

#include "engine/physics/TriggerVolume.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/CollectionUtils.h"
#include "game/foundation/utils/RandomUtils.h"

namespace {

/// So that merely crossing a zone does not change the music.
constexpr float kZoneSettleSeconds = 1;

}  // namespace

Sound* BgMusicZone::GetMusicAudioClip() const {
    return Utils::RandomUtils::PickRandom(bgAudioClips);
}

void BgMusicZone::DeclareFields(Fields& fields) {
    fields.Add("bgAudioClips", bgAudioClips);
}

void BgMusicZone::OnCreated() {
    manager = Object()->GetInParents<BgMusicZoneManager>();
    if (auto* trigger = Object()->Get<TriggerVolume>()) {
        trigger->EnteredEvent.Subscribe(this, &BgMusicZone::OnEntered);
        trigger->LeftEvent.Subscribe(this, &BgMusicZone::OnLeft);
    }
}

void BgMusicZone::OnEntered() {
    manager->OnZoneEnter(this);
}

void BgMusicZone::OnLeft() {
    manager->OnZoneExit(this);
}

void BgMusicZoneManager::OnZoneEnter(BgMusicZone* zone) {
    // Entering A and then B gives [B, A], so B is wanted; leaving B makes A the front again, while
    // leaving A would keep B.
    activeZones.insert(activeZones.begin(), zone);
    PlayFirstActiveZone();
}

void BgMusicZoneManager::OnZoneExit(BgMusicZone* zone) {
    ListExtension::RemoveFirst(activeZones, [zone](const BgMusicZone* active) { return active == zone; });
    PlayFirstActiveZone();
}

void BgMusicZoneManager::PlayOverridenMusic(Sound* clip) {
    UnloadOverrideMusic();
    overrideMusic = clip;
    musicPlayingZone = nullptr;
    FadeInMusic();
}

void BgMusicZoneManager::StopOverridenMusic() {
    if (!overrideMusic) {
        return;
    }
    UnloadOverrideMusic();
    // PlayOverridenMusic cleared musicPlayingZone, so a wanted zone starts here without the
    // settling pause, and with no zone the fade ends in silence.
    if (WantedZone()) {
        PlayFirstActiveZone();
    } else {
        FadeInMusic();
    }
}

void BgMusicZoneManager::OnCreated() {
    RegisterInstance();
    deck.Open(Object());
}

void BgMusicZoneManager::OnDestroyed() {
    RemoveInstance();
    deck.Close();
    UnloadOverrideMusic();
}

BgMusicZone* BgMusicZoneManager::WantedZone() const {
    return overrideMusic || activeZones.empty() ? nullptr : activeZones.front().Get();
}

void BgMusicZoneManager::PlayFirstActiveZone() {
    BgMusicZone* zone = WantedZone();
    // Leaving the last zone lets its music play on. A wait that is still pending fails its own
    // check later.
    if (!zone) {
        return;
    }
    // Stepping from A into B and back within the second ends the wait for B here, and A plays on
    // without a fade.
    StopAllTasks();
    if (zone != musicPlayingZone) {
        StartTask(WaitToSetNewActiveZone(zone));
    }
}

Task BgMusicZoneManager::WaitToSetNewActiveZone(Ref<BgMusicZone> zone) {
    if (musicPlayingZone) {
        co_await Seconds(kZoneSettleSeconds);
    }
    // During the pause the zone may have gone, been left or given way to an override, so it is
    // tested again.
    if (zone && zone == WantedZone() && zone != musicPlayingZone) {
        musicPlayingZone = zone;
        FadeInMusic();
    }
}

void BgMusicZoneManager::FadeInMusic() {
    deck.FadeOut(Bind(this, &BgMusicZoneManager::OnCompleteFadeOut));
}

void BgMusicZoneManager::OnCompleteFadeOut() {
    if (overrideMusic) {
        deck.FadeIn(overrideMusic);
    } else {
        deck.FadeIn(musicPlayingZone ? musicPlayingZone->GetMusicAudioClip() : nullptr);
    }
}

void BgMusicZoneManager::UnloadOverrideMusic() {
    if (overrideMusic) {
        overrideMusic->Unload();
        overrideMusic = nullptr;
    }
}
