/*
 * Follows components through creation, enabling, start, frames, pause and destruction by having
 * them write each hook into a shared diary. A test builds objects from templates or by hand, steps
 * the frame loop, and compares the diary with the exact order it expects. Taking the diary also
 * empties it, so each check covers what happened since the one before. Creation and enabling are
 * heard at once, while start and frame wait for a step.
 */
#include <gmock/gmock.h>

#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string>& Diary() {
    return PerRun<std::vector<std::string>>();
}

std::vector<std::string> Heard() {
    // Leaves an empty diary behind. Some tests call this just to drop the entries of their
    // preparations.
    return std::exchange(Diary(), {});
}

/// Notes each hook with its object's name and its own field, and may be told to act in one.
class Cook : public Component {
public:
    void DeclareFields(Fields& fields) override {
        // Declared fields can be given as attributes in a template, as in dish="soup". The
        // callbacks below aren't declared, so a test sets them from code.
        fields.Add("dish", dish);
        fields.Add("opens", opens);
    }

    std::string dish = "none";
    Template opens;
    std::function<void(Cook&)> onCreated;
    std::function<void(Cook&)> onStarted;

private:
    void OnCreated() override {
        // The note comes before any action, so whatever the callback or the opened template causes
        // is listed after it.
        Note("created " + dish);
        if (onCreated) {
            onCreated(*this);
        }
        // Stays false unless the template names something to open. The opened object goes through
        // its own created and enabled inside this hook.
        if (opens) {
            Instantiate(opens);
        }
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override {
        Note("started " + dish);
        if (onStarted) {
            onStarted(*this);
        }
    }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "paused" : "resumed"); }

    void Note(const std::string& hook) { Diary().push_back(Object()->Name() + " " + hook); }
};

/// Has no per-frame hook, so it is never listed for one.
class Idle : public Component {
    void OnStarted() override { Diary().push_back(Object()->Name() + " idle started"); }
};

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        // The names given here are the element names that the templates below use.
        RegisterComponent<Cook>("Cook");
        RegisterComponent<Idle>("Idle");
    }
};

TEST_F(LifecycleTest, FieldsAreSetBeforeCreatedAndACallerMaySetMoreBeforeStarted) {
    Templates::Define("Soup", R"(<object name="pot"><Cook dish="soup"/></object>)");
    Cook* cook = Instantiate<Cook>("Soup");
    EXPECT_THAT(Heard(), ElementsAre("pot created soup", "pot enabled"));
    // Instantiating has already run created, but started waits for the step, so it sees the new
    // value.
    cook->dish = "stew";
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("pot started stew", "pot frame"));
}

TEST_F(LifecycleTest, AnInactiveObjectWaitsForActivation) {
    SceneObject* shelf = SceneObject::Create("shelf");
    shelf->SetActive(false);
    Templates::Define("Jar", R"(<object name="jar"><Cook/><Idle/></object>)");
    SceneObject* jar = Instantiate("Jar", shelf);
    FrameLoop::Step();
    EXPECT_THAT(Heard(), IsEmpty());

    shelf->SetActive(true);
    // Activating the parent makes up for the hooks that the jar missed, at once and in the usual
    // order.
    EXPECT_THAT(Heard(), ElementsAre("jar created none", "jar enabled"));
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("jar started none", "jar idle started", "jar frame"));
    jar->SetActive(false);
    jar->SetActive(true);
    FrameLoop::Step();
    // Switching off and on again brings a second enabled but no second started.
    EXPECT_THAT(Heard(), ElementsAre("jar disabled", "jar enabled", "jar frame"));
}

TEST_F(LifecycleTest, ADisabledComponentIsCreatedButNeitherEnabledStartedNorDisabled) {
    Templates::Define("Cold", R"(<object name="oven"><Cook enabled="false"/></object>)");
    SceneObject* oven = Instantiate("Cold");
    FrameLoop::Step();
    oven->SetActive(false);
    // The object is active, so the component is created. Deactivating the object brings no
    // disabled, because it was never enabled.
    EXPECT_THAT(Heard(), ElementsAre("oven created none"));

    oven->SetActive(true);
    oven->Get<Cook>()->SetEnabled(true);
    // It is disabled again before the step, so it neither starts nor gets a frame. Destroying it
    // later brings no second disabled.
    oven->Get<Cook>()->SetEnabled(false);
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("oven enabled", "oven disabled"));
    DestroyNow(oven);
    EXPECT_THAT(Heard(), ElementsAre("oven destroyed"));
}

TEST_F(LifecycleTest, AHookMayOpenOtherObjectsWhichStartInTheOrderOfEnabling) {
    Templates::Define("Side", R"(<object name="side"><Cook dish="salad"/></object>)");
    Templates::Define("Main", R"(<object name="main"><Cook dish="roast" opens="Side"/></object>)");
    Instantiate("Main");
    // The side dish is opened inside the main object's created hook, so it is enabled before the
    // main object is.
    EXPECT_THAT(Heard(), ElementsAre("main created roast", "side created salad", "side enabled", "main enabled"));
    FrameLoop::Step();
    // Starts follow the order of enabling, side first, but frames follow the order of creation,
    // main first.
    EXPECT_THAT(Heard(), ElementsAre("side started salad", "main started roast", "main frame", "side frame"));
}

TEST_F(LifecycleTest, AnEarlierHookThatDeactivatesOrDestroysSparesTheRestTheirCreated) {
    for (const bool destroy : {false, true}) {
        Templates::Define("Pair", R"(<object name="pair"><Cook dish="first"/><Cook dish="second"/></object>)");
        // Held inactive so that the callback can be set before any created hook runs.
        SceneObject* pair = InstantiateInactive("Pair");
        pair->Get<Cook>()->onCreated = [destroy](Cook& cook) {
            destroy ? DestroyNow(cook.Object()) : cook.SetActive(false);
        };
        pair->SetActive(true);
        const std::vector<std::string> expected = {"pair created first", "pair destroyed"};
        // Deactivating leaves just the first entry. Destroying adds one destroyed, from the first
        // component. The second component hears nothing in either case, as it was never created.
        EXPECT_EQ(Heard(), std::vector(expected.begin(), expected.begin() + (destroy ? 2 : 1)));
        FrameLoop::Step();
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(LifecycleTest, PerFrameHooksRunInTheOrderOfCreation) {
    SceneObject* early = SceneObject::Create("early");
    SceneObject* late = SceneObject::Create("late");
    // The components are added in the opposite order to their objects, which shows that it is the
    // component's creation that counts.
    late->Add<Cook>();
    early->Add<Cook>();
    FrameLoop::Step();
    Heard();
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("late frame", "early frame"));
}

TEST_F(LifecycleTest, AComponentDestroyedAtTheFrameEndIsFoundUntilThen) {
    SceneObject* stove = SceneObject::Create("stove");
    const Ref<Cook> cook = stove->Add<Cook>();
    FrameLoop::Step();
    Heard();
    // Destruction waits for the end of the frame, so the component can still be found and gets one
    // more frame.
    Destroy(cook.Get());
    EXPECT_EQ(stove->Get<Cook>(), cook.Get());
    EXPECT_TRUE(cook);
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("stove frame", "stove disabled", "stove destroyed"));
    EXPECT_FALSE(cook);
    EXPECT_EQ(stove->Get<Cook>(), nullptr);

    const Ref<Cook> other = stove->Add<Cook>();
    DestroyNow(other.Get());
    EXPECT_FALSE(other);
    // The reference tests false once its component is destroyed, yet the fields can still be read
    // through it.
    EXPECT_EQ(other->dish, "none");
    EXPECT_EQ(stove->Get<Cook>(), nullptr);
}

TEST_F(LifecycleTest, PauseAndResumeReachEveryComponentThatWasCreated) {
    SceneObject::Create("a")->Add<Cook>();
    // Its object is active, so this component was created before it was disabled, and it hears the
    // pause too.
    SceneObject::Create("b")->Add<Cook>()->SetEnabled(false);
    Heard();
    FrameLoop::SetPaused(true);
    // Pausing when already paused is no change, and so adds nothing to the diary.
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(false);
    EXPECT_THAT(Heard(), ElementsAre("a paused", "b paused", "a resumed", "b resumed"));
}

}  // namespace
