/*
 * Checks how XML sound recipes become samples and how a source plays them. Recipes are sampled
 * directly, without a scene. Playback is driven by hand through the frame loop, so a sound is
 * expected to run out after a known number of steps, not after real time.
 */
#include "engine/audio/SoundSource.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Xml.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

Ptr<Sound> SoundFrom(std::string_view xml) {
    return Sound::FromXml(XmlElement::Parse(xml), "Test");
}

Ptr<Sound> OneSecondOfA() {
    // Beat and release add up to one second, 0.9 + 0.1, which the pitch and timing checks rely on.
    return SoundFrom(R"(<sound beat="0.9"><sine notes="A4" release="0.1"/></sound>)");
}

void Pass(int tenths) {
    for (int i = 0; i < tenths; ++i) {
        FrameLoop::Step(0.1f);
    }
}

TEST(Sound, ANoteHasItsPitchAndBadRecipesAreRejected) {
    const auto samples = OneSecondOfA()->Samples();
    int rises = 0;
    for (std::size_t i = 1; i < samples->size(); ++i) {
        // Counts climbs through zero, one per wave, so a second of A4 gives about 440.
        rises += (*samples)[i - 1] < 0 && (*samples)[i] >= 0;
    }
    EXPECT_NEAR(rises, 440, 2);

    for (const char* xml : {"<sound/>", R"(<sound><tuba notes="C2"/></sound>)", R"(<sound><sine notes="H4"/></sound>)",
                            R"(<sound><sine notes="C4:0"/></sound>)", R"(<sound><sine notes="C4:1e9"/></sound>)"}) {
        EXPECT_THROW(SoundFrom(xml), DataError) << xml;
    }
}

TEST(Sound, EveryRecipeIsHeardAndJoinsUpWithoutAClick) {
    ASSERT_FALSE(Sound::AllPaths().empty());
    for (const std::string& path : Sound::AllPaths()) {
        Sound* sound = Sound::Load(path);
        ASSERT_TRUE(sound) << path;
        const auto samples = sound->Samples();
        EXPECT_GT(std::ranges::max(*samples), 1000) << path;
        // A looped sound jumps from its last sample to its first, so the two must lie close
        // together.
        EXPECT_LT(std::abs(samples->front() - samples->back()), 1500) << path;
    }
}

TEST(Sound, APieceOfMusicIsMadeOffTheMainThreadAndAnEffectAtOnce) {
    const Ptr<Sound> effect = OneSecondOfA();
    // Compares the pointers, so both calls must hand out the same list.
    EXPECT_EQ(effect->SamplesIfReady(), effect->Samples());

    const auto piece = [] { return SoundFrom(R"(<sound beat="0.5" beats="16"><sine notes="C4 E4 G4 C5"/></sound>)"); };
    const Ptr<Sound> music = piece();
    EXPECT_FALSE(music->SamplesIfReady());
    std::shared_ptr<const Sound::SampleList> made;
    while (!(made = music->SamplesIfReady())) {
        std::this_thread::yield();
    }
    // The contents are compared here, since the second piece has a list of its own; the next line
    // compares pointers.
    EXPECT_EQ(*made, *piece()->Samples());
    EXPECT_EQ(music->Samples(), made);

    // Unloading while it is being made, or asking for it at once, loses nothing.
    const Ptr<Sound> again = piece();
    EXPECT_FALSE(again->SamplesIfReady());
    again->Unload();
    EXPECT_EQ(*again->Samples(), *made);
}

TEST(SoundSource, EndsOnTimeWithOrWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Game time stands still, yet the sound must still run out.
    Frame::SetTimeScale(0);
    auto* source = SceneObject::Create("Radio")->Add<SoundSource>();
    source->SetSound(OneSecondOfA());
    for (const bool withDevice : {false, true}) {
        ASSERT_TRUE(!withDevice || Speakers::Open());
        source->SetLoops(false);
        source->Play();
        Pass(5);
        source->Pause();
        Pass(20);
        source->Play();
        // The two seconds paused do not count: 0.5 + 0.4 leaves 0.1 s to play, and the next two
        // steps pass the end.
        Pass(4);
        EXPECT_TRUE(source->IsPlaying());
        Pass(2);
        EXPECT_FALSE(source->IsPlaying());

        source->Play();
        source->SetLoops(true);
        Pass(35);
        EXPECT_TRUE(source->IsPlaying());
        source->Stop();
        // Looping is still on here, but PlayOnce must end after its one second.
        source->PlayOnce(OneSecondOfA());
        Pass(11);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST(SoundSource, FadesWithDistanceFromTheListener) {
    SceneObject::Create("Ears")->Add<SoundListener>();
    auto* source = SceneObject::Create("Fountain")->Add<SoundSource>();
    source->SetVolume(0.5f);
    source->SetRollOff(10, 80);
    // Full volume up to 10, silence from 80, linear between: at 45, 0.5 * (80 - 45) / (80 - 10) =
    // 0.25.
    for (const auto& [distance, volume] : {std::pair(5.0f, 0.5f), {45.0f, 0.25f}, {90.0f, 0.0f}}) {
        source->Object()->SetPosition({distance, 0, 0});
        EXPECT_FLOAT_EQ(source->HeardVolume(), volume);
    }
}

}  // namespace
