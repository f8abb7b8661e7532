/*
 * Runs the sound code in small scenes and reads back what each source plays and how loud. The
 * tests move time on with FrameLoop::Step and RunFor, and the seconds they give are chosen to land
 * inside a fade or past its end. Channels, single sounds and queues come first, followed by
 * background music and ambience, which depend on where the focus stands.
 */
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/audio/BgMusicZoneManager.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/audio/SoundComponents.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/settings/SettingManager.h"
#include "game/world/cameras/FollowCameraFocus.h"
#include "tests/support/FoundationTesting.h"

namespace {

using namespace FoundationTesting;
using namespace Utils::AudioUtils;
using enum AudioChannelType;

// The sound is read only while the source plays, so an idle source gives "nothing" whatever it
// played before.
std::string Playing(const SoundSource* source) {
    return source->IsPlaying() ? source->GetSound()->Name() : "nothing";
}

// Each call makes its own object, so several sources can play side by side and be followed
// separately.
SoundSource* PlayLong(AudioChannelType channel, bool loops) {
    SoundSource* source = AddDefaultAudioSource(SceneObject::Create("Source"));
    source->SetLoops(loops);
    PlayAudio(source, Sound::Load("Music/Town"), channel);
    return source;
}

TEST(AudioTest, TheSwitchesStopSoundsAndOnlyLoopsComeBack) {
    SoundSource* music = PlayLong(Music, true);
    SoundSource* loop = PlayLong(Environment, true);
    SoundSource* once = PlayLong(Environment, false);
    // Music alone is switched on before the manager appears. After the first frame the sounds of
    // the other channels are stopped, and a new one on Vocals does not start either.
    Prefs::SetValue(BasePrefName::music, true);
    auto* settings = SceneObject::Create("Settings")->Add<SettingManager>();
    FrameLoop::Step();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(loop->IsPlaying() || once->IsPlaying() || PlayLong(Vocals, true)->IsPlaying());

    // Switching sound on resumes what loops. A sound meant to play once is not taken up again.
    settings->SetSound(true);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FALSE(once->IsPlaying());

    // A volume below zero is held at 0, and it applies to the named channel alone.
    SetVolume(-1, Environment);
    EXPECT_EQ(loop->Volume(), 0);
    EXPECT_EQ(music->Volume(), 1);
}

TEST(AudioTest, PlacelessSoundsPlayAtTheListener) {
    Instantiate("Audio/GameSounds");
    // With no listener built yet, the first call has nowhere to play and must pass quietly. The
    // second finds the listener and plays through a source on the listener's own object.
    PlayOneShot(GameSounds::Instance()->collectCoin, UI_Collect);
    SceneObject* listener = Build("<SoundListener/>");
    PlayOneShot(GameSounds::Instance()->collectCoin, UI_Collect);
    EXPECT_TRUE(listener->Get<SoundSource>()->IsPlaying());
}

TEST(AudioTest, AJingleTurnsTheOthersDownWhileItPlays) {
    SoundSource* music = PlayLong(Music, true);
    SceneObject* jingle =
        Build("<PlaySoundOnEnable audioClip='Reward/Coin' channelType='UI_Menu' scaleOthers='true'/>");
    // Other sources drop to a quarter of their volume while the jingle keeps its own at 1. Three
    // seconds outlast it, and the music has to return to exactly 1.
    EXPECT_EQ(music->Volume(), 0.25f);
    EXPECT_EQ(jingle->Get<SoundSource>()->Volume(), 1);
    RunFor(3);
    EXPECT_EQ(music->Volume(), 1);
}

TEST(AudioTest, QueuedClipsPlayInTurnAndTheLastLoopsUntilFadedOut) {
    SceneObject* object = Build(
        "<SoundSource/><QueuedAudioClips audioSource='@.' loopLastOne='true' "
        "queuedAudioClips='Reward/Coin, Reward/Gem'/>");
    // Held as a Ref because the fade later destroys the source, and the reference then reads as
    // empty.
    const Ref<SoundSource> source = object->Get<SoundSource>();
    FrameLoop::Step();
    EXPECT_EQ(Playing(source), "Reward/Coin");
    RunFor(6);
    EXPECT_EQ(Playing(source), "Reward/Gem");
    // The queue's component removes itself once the last clip has taken over, and that clip goes
    // on without it.
    EXPECT_FALSE(object->Get<QueuedAudioClips>());

    // When the fade is done it takes away both the source and itself, which leaves the object
    // without components.
    object->Add<AudioFadeOut>()->fadeOutAudioSource = source;
    RunFor(1.3f);
    EXPECT_FALSE(source);
    EXPECT_EQ(object->ComponentList().size(), 0);
}

TEST(AudioTest, MenuMusicFollowsTheFadeOfTheDefault) {
    auto* player = Build("<BgMusicPlayer defaultAudioClips='Music/Town'/>")->Get<BgMusicPlayer>();
    RunFor(1.2f);
    // Music changes by a fade out of one second followed by a fade in of one second. After 0.5
    // seconds the old music is at about half, with 0.06 allowed for the length of frames, and
    // after 0.5 + 1.7 = 2.2 seconds the new one has reached full volume.
    player->FadeInMusic(Sound::Load("Music/Shop"));
    RunFor(0.5f);
    EXPECT_EQ(Playing(player->BgAudioSource()), "Music/Town");
    EXPECT_NEAR(player->BgAudioSource()->Volume(), 0.5f, 0.06f);
    RunFor(1.7f);
    EXPECT_EQ(Playing(player->BgAudioSource()), "Music/Shop");
    EXPECT_EQ(player->BgAudioSource()->Volume(), 1);
}

TEST(AudioTest, AmbienceFadesWithTheCamerasDistanceFromItsArea) {
    SceneObject* focus = SceneObject::Create("Focus");
    focus->Add<FollowCameraFocus>();
    auto* source = Build("<SoundSource sound='World/Birds'/><AmbienceAudioZone size='10 1 10' fadeDistance='5'/>")
                       ->Get<SoundSource>();
    // The area reaches 5 to each side of the origin and fades over 5 more. At x = 7.5 the focus is
    // 2.5 outside, which gives 1 - 2.5 / 5 = 0.5. Distances on the two axes add up, so 1.25 + 1.25
    // gives the same. Height does not count: at 9 above the area the volume is still 1.
    const std::pair<Vec3, float> cases[] = {
        {{11, 0, 0}, 0}, {{4, 9, -4}, 1}, {{7.5, 0, 0}, 0.5}, {{-6.25, 0, 6.25}, 0.5}};
    for (const auto& [position, volume] : cases) {
        focus->SetPosition(position);
        FrameLoop::Step();
        EXPECT_FLOAT_EQ(source->Volume(), volume);
    }
}

struct MusicZoneTest : testing::Test {
    std::string HeardAfter(float seconds) {
        RunFor(seconds);
        return Playing(manager->BgAudioSource());
    }

    // The town's zone has no collider, so tests enter and leave it by hand, while the shop's at x
    // = 9 reacts to the focus being moved into it. The members below are looked up in this world
    // and must stay declared after it, because members are initialised in that order.
    SceneObject* world = Build(R"(<BgMusicZoneManager/>
        <object name="Town"><BgMusicZone bgAudioClips="Music/Town"/></object>
        <object name="Shop" at="9 0 0"><BoxCollider/><TriggerVolume/><BgMusicZone bgAudioClips="Music/Shop"/></object>
        <object name="Focus"><BoxCollider/></object>)");
    BgMusicZoneManager* manager = BgMusicZoneManager::Instance();
    BgMusicZone* town = world->FindChild("Town")->Get<BgMusicZone>();
    SceneObject* focus = world->FindChild("Focus");
};

TEST_F(MusicZoneTest, OnlyAStayInAZoneChangesTheMusic) {
    manager->OnZoneEnter(town);
    EXPECT_EQ(HeardAfter(0), "Music/Town");
    // Half a second in the shop is too short to change the music, and 2.4 seconds are enough. The
    // town is not left by any of this, so the music can return to it at the end.
    focus->SetPosition({9, 0, 0});
    RunFor(0.5f);
    focus->SetPosition({});
    EXPECT_EQ(HeardAfter(3), "Music/Town");
    focus->SetPosition({9, 0, 0});
    EXPECT_EQ(HeardAfter(2.4f), "Music/Shop");

    // An override outlasts a change of zone: the walk out of the shop is not heard until the
    // override stops.
    manager->PlayOverridenMusic(Sound::Load("World/Birds"));
    focus->SetPosition({});
    EXPECT_EQ(HeardAfter(3), "World/Birds");
    manager->StopOverridenMusic();
    EXPECT_EQ(HeardAfter(1.2f), "Music/Town");
}

TEST_F(MusicZoneTest, AnOverrideStoppedInItsFadeOutsideAllZonesLeavesSilence) {
    manager->OnZoneEnter(town);
    manager->OnZoneExit(town);
    RunFor(1.2f);
    manager->PlayOverridenMusic(Sound::Load("World/Birds"));
    RunFor(0.5f);
    // The override is stopped in the middle of its fade with no zone to return to, so the music
    // must end in silence.
    manager->StopOverridenMusic();
    EXPECT_EQ(HeardAfter(1.5f), "nothing");
    // Unmuting brings looping sounds back, so a source merely left looping after its fade would be
    // heard again here.
    SetMute(true, Music);
    SetMute(false, Music);
    EXPECT_EQ(HeardAfter(0), "nothing");
}

}  // namespace
