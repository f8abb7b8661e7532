/*
 * Covers the developer's on-screen and recording tools: the console, the animation recorder, the
 * frame rate colours, debug channels and the stored A/B test choices. The console stays only while
 * DebugSwitch is on, so its main test uses a fixture that turns the switch on and off again.
 * Frames are stepped by hand with a fixed length, which makes the recorded counts exact. Channels
 * and test choices pass through preferences, and the tests write those keys before reading them
 * back.
 */
#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/base/Preferences.h"
#include "engine/base/Xml.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/DebugSwitch.h"
#include "game/debug/tools/AnimationNetworkRecorder.h"
#include "game/debug/tools/Console.h"
#include "game/debug/tools/DebugLabels.h"
#include "game/debug/tools/DebugUtils.h"
#include "game/debug/tools/ExperimentDebugMenu.h"
#include "game/foundation/settings/Prefs.h"
#include "tests/support/FoundationTesting.h"

using testing::ElementsAre;

namespace {

/// Keeps the developer's tools for one test.
class DebugToolsTest : public testing::Test {
protected:
    // The switch is on before a test body adds a console, and goes off afterwards so that tests
    // outside this fixture find it off.
    DebugToolsTest() { DebugSwitch::SetOn(true); }
    ~DebugToolsTest() override { DebugSwitch::SetOn(false); }
};

TEST_F(DebugToolsTest, TheConsoleShowsFromItsFirstLineAndKeepsItsLast200) {
    auto* console = SceneObject::Create("Console")->Add<Console>();
    EXPECT_FALSE(console->Object()->IsActiveSelf());
    console->Log("1");
    EXPECT_TRUE(console->Object()->IsActiveSelf());
    // With the line logged before the loop this makes 202 lines: "1" twice, then "2" to "201".
    // Keeping 200 drops both of the first, which leaves "2" in front.
    for (int line = 1; line <= 201; ++line) {
        console->Log(std::to_string(line));
    }
    ASSERT_EQ(console->TextBuffer().size(), 200U);
    EXPECT_EQ(console->TextBuffer().front(), "2");
    console->LogError("burnt");
    EXPECT_EQ(console->TextBuffer().back(), "[FF0000]burnt[-]");
    EXPECT_EQ(Console::Instance(), console);
}

// The recorder is added before there is anything to record, and must find the animator on a child
// made later. It then goes through recording, paused playback and back to normal play.
TEST(AnimationRecorderTest, RecordsTheFigureMadeAfterItThenStepsBackThroughWhatItShowed) {
    SceneObject* staged = SceneObject::Create("Ada");
    auto* recorder = staged->Add<AnimationNetworkRecorder>();
    FrameLoop::Step(0.02f);
    EXPECT_EQ(recorder->Animator(), nullptr);

    SceneObject* figure = SceneObject::Create("Figure", staged);
    auto* animator = figure->Add<StateAnimator>();
    animator->SetController(MotionController::FromXml(
        XmlElement::Parse(R"(<controller><state name="Wave" loop="true" length="2"/></controller>)")));
    // More frames than the recording holds, so the oldest ones have been dropped by the time the
    // counts are checked.
    for (int frame = 0; frame < 600; ++frame) {
        FrameLoop::Step(0.02f);
    }
    ASSERT_EQ(recorder->Animator(), animator);
    EXPECT_TRUE(recorder->IsRecording());
    ASSERT_EQ(recorder->Samples().size(), 499U);
    // Samples are hashes of the state's full path, with the layer's name in front of the state's.
    EXPECT_EQ(recorder->Samples().back(), StateAnimator::Hash("BASE_LAYER.Wave"));
    EXPECT_EQ(animator->Recording().Frames().size(), 500U);

    // Pausing switches to playback at the oldest frame kept. A step back is held there, and two
    // steps forward come to 0.06 seconds, further than two frames of 0.02.
    recorder->OnPause();
    EXPECT_TRUE(animator->Recording().IsPlayingBack());
    const float start = animator->Recording().StartTime();
    EXPECT_FLOAT_EQ(animator->PlaybackTime(), start);
    recorder->OnPrev();
    EXPECT_FLOAT_EQ(animator->PlaybackTime(), start) << "not before the first recorded frame";
    recorder->OnNext();
    recorder->OnNext();
    EXPECT_FLOAT_EQ(animator->PlaybackTime(), start + 0.06f);
    FrameLoop::Step(0.02f);
    EXPECT_EQ(recorder->Samples().size(), 499U) << "nothing is sampled while it plays back";
    recorder->OnPrint();
    EXPECT_FALSE(recorder->Printed().empty());

    // Returning to play throws the samples away, so a later pause can't step through old ones.
    recorder->OnPlay();
    EXPECT_FALSE(animator->Recording().IsPlayingBack());
    EXPECT_TRUE(recorder->Samples().empty());
}

// Without the switch the component removes itself as it is added, so the pointer returned by Add
// isn't kept.
TEST(DebugToolsWithoutTheSwitchTest, TheConsoleTakesItselfAway) {
    SceneObject* object = SceneObject::Create("Console");
    object->Add<Console>();
    EXPECT_EQ(Console::Instance(), nullptr);
}

// Green starts at exactly 30, and 29.99 still has the colour in between.
TEST(DebugLabelsTest, TheFrameRateIsRedThenYellowThenGreen) {
    EXPECT_EQ(DebugText::ColorFor(9.5f), Color::Red());
    EXPECT_NE(DebugText::ColorFor(29.99f), Color::Green());
    EXPECT_NE(DebugText::ColorFor(29.99f), Color::Red());
    EXPECT_EQ(DebugText::ColorFor(30), Color::Green());
}

// ANALYTICS is present with or without a stored list, and storing it as well doesn't double it.
TEST(DebugChannelsTest, TheChannelsComeFromThePreferencesWithAnalyticsOnce) {
    Preferences::SetInt("CHANNELS_NUMBER", 2);
    Preferences::SetString("CHANNEL_0", "ANALYTICS");
    Preferences::SetString("CHANNEL_1", "MARKET");
    DebugUtils::ReadChannels();
    EXPECT_THAT(DebugUtils::Channels(), ElementsAre("ANALYTICS", "MARKET"));
    // The count decides how many keys are read. Without it the two channel keys still stored are
    // ignored.
    Preferences::Remove("CHANNELS_NUMBER");
    DebugUtils::ReadChannels();
    EXPECT_THAT(DebugUtils::Channels(), ElementsAre("ANALYTICS"));
    // Adding IO a second time changes nothing, so two channels are written and IO replaces MARKET
    // under CHANNEL_1.
    DebugUtils::AddChannel("IO");
    DebugUtils::TryAddChannel("IO");
    DebugUtils::WriteChannels();
    EXPECT_EQ(Preferences::GetInt("CHANNELS_NUMBER"), 2);
    EXPECT_EQ(Preferences::GetString("CHANNEL_1"), "IO");
}

// Of the two stored values just the text one is kept, as 3 names no variant. Delivering the
// parameters makes them active and ends the need for an update.
TEST(DebugAbTestPlatformTest, DeliversWhatWasStoredAndIgnoresWhatIsNoObject) {
    Prefs::SetValue(DebugAbTestPlatform::PREF_NAME, R"({"BiggerOrders":"Large","Odd":3})");
    DebugAbTestPlatform stored;
    ASSERT_TRUE(stored.NewAbTestParameters());
    EXPECT_EQ(stored.NewAbTestParameters()->size(), 1U);
    EXPECT_TRUE(stored.ShouldUpdateAbTests());
    stored.UpdateAbTests({});
    EXPECT_EQ(stored.GetActiveVariant("BiggerOrders"), "Large");
    EXPECT_FALSE(stored.ShouldUpdateAbTests());

    // An array, broken text and empty text all leave the platform without parameters, and none of
    // them throws.
    for (const char* bad : {"[1, 2]", "not json", ""}) {
        Prefs::SetValue(DebugAbTestPlatform::PREF_NAME, bad);
        DebugAbTestPlatform ignored;
        EXPECT_FALSE(ignored.NewAbTestParameters()) << bad;
    }
    DebugAbTestPlatform chooser;
    // An empty choice is stored as an empty object, which differs from having nothing stored.
    chooser.SetNewAbTestParameters({});
    EXPECT_EQ(Prefs::GetString(DebugAbTestPlatform::PREF_NAME), "{}");
    Prefs::DeleteKey(DebugAbTestPlatform::PREF_NAME);
}

}  // namespace
