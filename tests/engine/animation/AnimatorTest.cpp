/*
 * Checks the state animator, its recording, the clip player and the loading of their XML by
 * running the frame loop in steps of 1/16 second. A Diary on the object collects entries from
 * state behaviours and from the events of states and clips, which reach it by name; comparing its
 * whole text checks both which entries came and in what order. The lengths in the XML are
 * multiples of the step, so expected times can be counted in steps.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "engine/templates/XmlAssets.h"

#include <gtest/gtest.h>

namespace {

void Steps(int count) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::Step(0.0625f);
    }
}

class Diary : public Component {
public:
    // Makes Write callable by name, which both Send and the call="Write" attributes in the XML
    // rely on.
    void DeclareFields(Fields& fields) override { fields.Operation("Write", &Diary::Write); }
    void Write(const std::string& entry) { text += entry + " "; }
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

class Reporter : public StateBehaviour {
public:
    void DeclareFields(Fields& fields) override { fields.Add("as", name); }
    void OnEnter(StateAnimator& animator, const StateInfo&) override { Write(animator, "+" + name); }
    // The animator already names the next state while the old one is being left, so going from
    // Idle to Hop gives "-idle>Hop".
    void OnLeave(StateAnimator& animator, const StateInfo&) override {
        Write(animator, "-" + name + ">" + animator.CurrentStateName());
    }

private:
    static void Write(StateAnimator& animator, const std::string& entry) { animator.Object()->Send("Write", entry); }

    std::string name;
};

class AnimatorTest : public testing::Test {
protected:
    // Reporter is registered before the controller is built, because the XML names it. After one
    // step the diary is emptied, so that Idle's first entry does not show up in the tests.
    AnimatorTest() {
        RegisterStateBehaviour<Reporter>("Reporter");
        animator->SetController(NewController());
        Steps(1);
        diary->Take();
    }

    // Hop takes 8 steps and Sit 4. Idle gives no length and takes its speed from a parameter; the
    // tests count on one second and, until Speed is set, on a speed of 1.
    static Ptr<MotionController> NewController() {
        return MotionController::FromXml(XmlElement::Parse(R"(<controller>
            <state name="Idle" loop="true" speed="Speed"><Reporter as="idle"/></state>
            <state name="Hop" length="0.5" then="Idle"><Reporter as="hop"/><event at="0.5" call="Write" with="top"/></state>
            <state name="Sit" length="0.25"><Reporter as="sit"/><exit to="Hop" when="Startled"/></state>
        </controller>)"));
    }

    SceneObject* object = SceneObject::Create("Actor");
    Diary* diary = object->Add<Diary>();
    StateAnimator* animator = object->Add<StateAnimator>();
};

TEST_F(AnimatorTest, TheNewestSwitchWinsAndATriggerRestartsItsOwnState) {
    animator->Trigger("Sit");
    animator->Trigger("Hop");
    Steps(1);
    // The step that makes the switch enters the state at 0 and does not move it on; the two after
    // it bring Hop to 2/8.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    Steps(2);
    animator->Trigger("Hop");
    // One step restarts Hop, eight play it out and two are left for Idle. "top" comes once, since
    // the first Hop was cut off at 0.25, before its event at 0.5.
    Steps(11);
    EXPECT_EQ(diary->Take(), "-idle>Hop +hop -hop>Hop +hop top -hop>Idle +idle ");

    animator->Trigger("Sit");
    // Starts behind the event at 0.5, so no "top" follows. The name with the layer in front finds
    // the same state.
    animator->Force("BASE_LAYER.Hop", 0.999f);
    Steps(3);
    EXPECT_EQ(diary->Take(), "-idle>Hop +hop -hop>Idle +idle ");
}

TEST_F(AnimatorTest, TimeGrowsPastOneAndParametersSteerIt) {
    animator->SetFloat(StateAnimator::Hash("Speed"), 2);
    animator->Trigger("Nonsense");
    // 16 steps are one second, which at speed 2 makes two passes of Idle; the unknown trigger has
    // left the state alone.
    Steps(16);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2);

    animator->Force("Sit", 0, 0.25f);
    Steps(1);
    EXPECT_TRUE(animator->IsInTransition());
    Steps(8);
    EXPECT_FALSE(animator->IsInTransition());
    // Eight steps after it was entered, Sit with its 4 steps stands at 8/4: it has no "then" to go
    // to, and its time is not held at 1 though it does not loop.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2);
    animator->SetBool(StateAnimator::Hash("Startled"), true);
    Steps(2);
    EXPECT_TRUE(animator->CurrentState().IsNamed("Hop"));
    EXPECT_EQ(animator->Behaviours<Reporter>().size(), 3U);
}

TEST_F(AnimatorTest, SwitchingOffAndSwappingTheControllerLoseNothing) {
    Steps(4);
    animator->SetInt(1, 7);
    animator->Trigger("Sit");
    object->SetActive(false);
    animator->SetController(NewController());
    Steps(3);
    object->SetActive(true);
    // The four steps before the switch-off make 4/16: neither the three steps while inactive nor
    // the new controller has moved or restarted Idle. The trigger has waited too and takes effect
    // at the next step.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
    Steps(1);
    EXPECT_EQ(diary->Take(), "-idle>Sit +sit ");
    EXPECT_EQ(animator->GetInt(1), 7);
}

TEST_F(AnimatorTest, ARecordingKeepsTheLastTicksAndPlaysThemBackWhileTheStatesStandStill) {
    animator->StartRecording(5);
    Steps(3);
    animator->Trigger("Hop");
    Steps(5);
    animator->StopRecording();
    Steps(2);
    const AnimatorRecording& recording = animator->Recording();
    ASSERT_EQ(recording.Frames().size(), 5U) << "the idle ticks went first";
    // Of eight ticks the last five are kept: tick 4 at 4/16 s, where Hop began, to tick 8 at 8/16
    // s, where it has reached 4/8.
    EXPECT_FLOAT_EQ(recording.StartTime(), 0.25f);
    EXPECT_FLOAT_EQ(recording.StopTime(), 0.5f);
    EXPECT_EQ(recording.Frames().front().stateHash, StateAnimator::Hash("Hop"));
    EXPECT_FLOAT_EQ(recording.Frames().back().normalizedTime, 0.5f);
    diary->Take();

    animator->StartPlayback();
    EXPECT_FLOAT_EQ(animator->PlaybackTime(), 0.25f);
    // The ticks lie at 0.25, 0.3125, 0.375 and so on, so 0.4 falls back to 0.375, where Hop was
    // two steps in, at 2/8.
    animator->SetPlaybackTime(0.4f);
    EXPECT_FLOAT_EQ(recording.FrameAtPlaybackTime()->normalizedTime, 0.25f) << "the newest tick at or before it";
    animator->SetPlaybackTime(9);
    EXPECT_FLOAT_EQ(animator->PlaybackTime(), 0.5f);
    animator->Trigger("Sit");
    Steps(4);
    EXPECT_EQ(diary->Take(), "") << "no state is entered or left, and no event is sent";
    // The live state's own time: 0.5 at the end of the recording plus the two steps after it,
    // untouched by the four steps of playback.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.75f);

    animator->StopPlayback();
    Steps(1);
    EXPECT_EQ(diary->Take(), "-hop>Sit +sit ");
    animator->StartPlayback();
    // Recording anew ends the playback and drops the old frames, which the reference taken above
    // shows at once.
    animator->StartRecording(5);
    EXPECT_FALSE(recording.IsPlayingBack());
    EXPECT_TRUE(recording.Frames().empty());
}

TEST(Figure, ReturnsToRestWhatTheNextMotionDoesNotMove) {
    auto* animator = Instantiate<StateAnimator>("Kit/Figure");
    ASSERT_TRUE(animator);
    const SceneObject* leg = animator->Object()->FindDescendant("LeftLeg");
    animator->Trigger("Sit");
    Steps(2);
    EXPECT_GT(AngleBetween(leg->LocalRotation(), Quat()), 45);
    animator->Trigger("Idle");
    Steps(5);
    EXPECT_EQ(leg->LocalRotation(), Quat());
}

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        object->SetLocalPosition({10, 0, 0});
        // The keys count from where the object stood, so slide runs from x = 10 to 14. The end
        // event is listed first, yet the diary expects events in the order of their times.
        Add(R"(<clip name="slide" length="0.5"><position keys="0; 4 0 0" ease="Linear"/>
               <event at="1" call="Write" with="end"/><event at="0" call="Write" with="start"/></clip>)");
        Add(R"(<clip name="beat" length="0.25" loop="true"><event at="0.5" call="Write" with="beat"/></clip>)");
    }

    void Add(std::string_view xml) {
        const Ptr<MotionClip> clip = MotionClip::FromXml(XmlElement::Parse(xml));
        player->AddClip(clip->name, clip);
    }

    SceneObject* object = SceneObject::Create("Box");
    Diary* diary = object->Add<Diary>();
    ClipPlayer* player = object->Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, PlaysQueuesLoopsAndRewinds) {
    player->Play("beat");
    Steps(5);
    player->Queue("slide");
    // A pass of beat takes 4 steps, so its second one ends 3 steps after Queue. That leaves 4 of
    // slide's 8 steps, which is halfway: 10 + 2 = 12.
    Steps(7);
    EXPECT_TRUE(player->IsPlaying("slide"));
    EXPECT_FLOAT_EQ(object->LocalPosition().x, 12);
    Steps(4);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object->LocalPosition().x, 14);
    EXPECT_EQ(diary->Take(), "beat beat start end ");

    player->Rewind();
    player->Sample();
    EXPECT_EQ(object->LocalPosition().x, 10);
}

TEST_F(ClipPlayerTest, NobodyWaitsForAMissingClipOrAHiddenPlayer) {
    EXPECT_FALSE(player->Play("missing"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Length("missing"), 0);
    player->Play();
    object->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->Play());
}

/// A loop that holds its object somewhere and swings it about that place rests there, not where it stood before; a
/// clip that plays once comes to an end, and a loop only when something queued waits for it.
TEST_F(ClipPlayerTest, ALoopRestsAtItsKeysWithoutItsSwingAndEndsOnlyForWhatIsQueued) {
    Add(R"(<clip name="hover" length="1" loop="true"><position keys="0 3 0" swing="0 2 0" phase="0.25"/></clip>)");
    player->Play("hover");
    Steps(3);
    EXPECT_TRUE(player->IsPlayingForEver());
    player->ShowAtRest();
    // The x of 10 is the object's own place and the 3 comes from the keys, with the swing left
    // out.
    EXPECT_EQ(object->LocalPosition(), Vec3(10, 3, 0));
    Steps(1);
    EXPECT_NE(object->LocalPosition(), Vec3(10, 3, 0));

    player->Queue("slide");
    EXPECT_TRUE(player->IsPlayingToAnEnd());
    player->Play("slide");
    EXPECT_TRUE(player->IsPlayingToAnEnd());
    EXPECT_FALSE(player->IsPlayingForEver());
}

TEST(MotionAssets, AllLoadAndSlipsAreRejected) {
    for (const std::string& path : XmlAssets::AllPaths("animations", "clip")) {
        EXPECT_TRUE(MotionClip::Load(path)) << path;
    }
    for (const std::string& path : XmlAssets::AllPaths("animations", "controller")) {
        EXPECT_TRUE(MotionController::Load(path)) << path;
    }
    // In turn: a length of zero, an element that is not accepted, a key that is no number, keys
    // whose times run backwards and a misspelt attribute.
    for (const char* xml : {R"(<clip length="0"/>)", R"(<clip><size/></clip>)", R"(<clip><scale keys="big"/></clip>)",
                            R"(<clip><scale keys="1: 1; 0: 2"/></clip>)", R"(<clip lenght="2"/>)"}) {
        EXPECT_THROW(MotionClip::FromXml(XmlElement::Parse(xml)), DataError) << xml;
    }
    EXPECT_THROW(MotionController::FromXml(XmlElement::Parse(R"(<controller><state name="A" then="B"/></controller>)")),
                 DataError);
}

}  // namespace
