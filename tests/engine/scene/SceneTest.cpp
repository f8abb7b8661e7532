/*
 * Exercises objects and scenes as a whole: hooks through a life, destruction from within a hook,
 * messages, parenting, the scene revision and scene loading. Witnesses write their hooks into a
 * diary, and a test may tie a reaction to one expected line to interfere at just that moment.
 * Objects come to life while they are instantiated, so reactions have to be set before that. The
 * tests then compare the diary, or the state of the objects, with what they expect.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lines are what was heard. Reactions are keyed by a full line, such as "a created", and get the
// object that wrote it.
struct Diary {
    std::vector<std::string> lines;
    std::map<std::string, std::function<void(SceneObject&)>> reactions;
};

std::vector<std::string> Heard() {
    return std::exchange(PerRun<Diary>().lines, {});
}

void When(const std::string& line, std::function<void(SceneObject&)> reaction) {
    // A second reaction for the same line replaces one that is still waiting.
    PerRun<Diary>().reactions[line] = std::move(reaction);
}

/// Writes each of its hooks into the diary.
class Witness : public Component {
public:
    // Makes the method reachable by name, so that sending "Bump" to the object calls it.
    void DeclareFields(Fields& fields) override { fields.Operation("Bump", &Witness::Bump); }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }
    // Counts in the sender's own variable, so that the test can read how many receivers there
    // were.
    void Bump(int* count) { ++*count; }

    void Note(const std::string& hook) {
        Diary& diary = PerRun<Diary>();
        diary.lines.push_back(Object()->Name() + " " + hook);
        // The reaction is taken out of the map before it runs, so it fires once. It may cause
        // further notes or set new reactions, as the extracted node keeps the running function
        // alive.
        if (auto reaction = diary.reactions.extract(diary.lines.back())) {
            reaction.mapped()(*Object());
        }
    }
};

/// Hears "Bump" as a witness does, and meanwhile adds a witness to its object and destroys its victim.
class Meddler : public Component {
public:
    void DeclareFields(Fields& fields) override { fields.Operation("Bump", &Meddler::Bump); }

    Ref<Component> victim;

private:
    // Changes the object's list of components while the message is still going round it. It counts
    // itself first.
    void Bump(int* count) {
        ++*count;
        DestroyNow(victim.Get());
        Object()->Add<Witness>();
    }
};

class SceneTest : public testing::Test {
protected:
    void SetUp() override { RegisterComponent<Witness>("Witness"); }

    // Parent "a" and child "b" each carry a witness. Unless a reaction steps in, both are created
    // and enabled before this returns.
    static SceneObject* Family() {
        Templates::Define("Family", R"(<object name="a"><Witness/><object name="b"><Witness/></object></object>)");
        return Instantiate("Family");
    }
};

TEST_F(SceneTest, HooksRunInOrderThroughALife) {
    const Ref<SceneObject> family = Family();
    EXPECT_THAT(Heard(), ElementsAre("a created", "a enabled", "b created", "b enabled"));
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("a started", "b started", "a frame", "b frame"));

    family->Get<Witness>()->SetEnabled(false);
    FrameLoop::Step();
    family->Get<Witness>()->SetEnabled(true);
    Destroy(family);
    // Asking twice destroys once: the diary below has a single destroyed for each object.
    Destroy(family);
    EXPECT_EQ(Scenes::Find("a/b"), family->Child(0));
    FrameLoop::Step();
    // The re-enabled witness isn't started again. At the frame's end the parent is disabled and
    // destroyed before the child is.
    EXPECT_THAT(Heard(), ElementsAre("a disabled", "b frame", "a enabled", "a frame", "b frame", "a disabled",
                                     "a destroyed", "b disabled", "b destroyed"));
    EXPECT_FALSE(family);
}

TEST_F(SceneTest, WhatWasNeverActiveHearsNothing) {
    // Deactivating the parent in its first hook keeps the child from ever being active, so the
    // child hears neither created nor destroyed. The parent was created but not enabled, so it
    // hears destroyed without disabled.
    When("a created", [](SceneObject& object) { object.SetActive(false); });
    const Ref<SceneObject> family = Family();
    DestroyNow(family);
    EXPECT_THAT(Heard(), ElementsAre("a created", "a destroyed"));
    EXPECT_FALSE(family);
    // The name can still be read through the reference after the object is gone.
    EXPECT_EQ(family->Name(), "a");
}

TEST_F(SceneTest, AHookMayDestroyItsOwnObject) {
    When("a created", [](SceneObject& object) { DestroyNow(&object); });
    Family();
    FrameLoop::Step();
    // Destroyed comes from inside the created hook, and the enabled that would have followed is
    // dropped, as is everything for the child.
    EXPECT_THAT(Heard(), ElementsAre("a created", "a destroyed"));
    EXPECT_THAT(RootObjects(), IsEmpty());
}

TEST_F(SceneTest, AChildTakenOutWhileItsParentDiesSurvives) {
    // The parent hears destroyed before its children are taken down, so a child moved to the root
    // at this point is spared.
    When("a destroyed", [](SceneObject& object) { object.Child(0)->SetParent(nullptr); });
    DestroyNow(Family());
    Heard();
    FrameLoop::Step();
    EXPECT_THAT(Heard(), ElementsAre("b started", "b frame"));
}

TEST_F(SceneTest, AFailureEndsOneHookAndNamesTheObject) {
    When("b started", [](SceneObject&) { throw std::runtime_error("burnt"); });
    Family();
    FrameLoop::Step();
    // The failed start doesn't cost the component its frame in the same step.
    EXPECT_EQ(Heard().back(), "b frame");
    EXPECT_THAT(Log::TakeFailures(), ElementsAre(HasSubstr("a/b failed: burnt")));
}

TEST_F(SceneTest, MessagesReachDisabledComponentsAndMayChangeTheirArgument) {
    SceneObject* family = Family();
    // Now "a" has two witnesses, one of them disabled, and both count. The witness of child "b"
    // would make it three, so the message stays with the object it is sent to.
    family->Add<Witness>()->SetEnabled(false);
    int count = 0;
    EXPECT_TRUE(family->Send("Bump", &count));
    EXPECT_FALSE(family->Send("Nobody"));
    EXPECT_EQ(count, 2);
}

TEST_F(SceneTest, AMessageSkipsTheComponentsThatAReceiverDestroysAndMissesThoseItAdds) {
    // Few components, and more than a message keeps off the heap.
    for (const int witnesses : {3, 40}) {
        SceneObject* object = SceneObject::Create("crowd");
        auto* meddler = object->Add<Meddler>();
        for (int i = 0; i < witnesses; ++i) {
            object->Add<Witness>();
        }
        // The list is the meddler and then the witnesses, so index 2 is the second witness, which
        // the message hasn't reached when the meddler destroys it.
        meddler->victim = object->ComponentList()[2];
        int count = 0;
        EXPECT_TRUE(object->Send("Bump", &count));
        // With three witnesses, the meddler and the two left make 3. The witness added on the way
        // isn't counted.
        EXPECT_EQ(count, witnesses) << witnesses;
        // One meddler, plus the witnesses less the victim, plus the one added: 1 + 3 - 1 + 1 = 4.
        EXPECT_EQ(object->ComponentList().size(), witnesses + 1U);
    }
}

TEST_F(SceneTest, ReparentingKeepsLocalOrWorldValues) {
    SceneObject* table = SceneObject::Create("table");
    table->SetLocalPosition({10, 0, 0});
    table->SetLocalEuler({0, 90, 0});
    table->SetLocalScale(Vec3(2));
    SceneObject* plate = SceneObject::Create("plate");
    plate->SetLocalPosition({0, 0, 1});

    plate->SetParent(table);
    // The table's scale makes the step along z 2 long, its quarter turn about y points it along x,
    // and its position adds 10. By default the local values are kept, so the plate moves in the
    // world.
    EXPECT_LT(glm::distance(plate->Position(), Vec3(12, 0, 0)), 1e-4);
    plate->SetParent(nullptr, Keep::World);
    // With the world values kept, the former world position, turn and scale become the local ones.
    EXPECT_LT(glm::distance(plate->LocalPosition(), Vec3(12, 0, 0)), 1e-4);
    EXPECT_NEAR(plate->LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(plate->LocalScale(), Vec3(2));
    // An object can't be put under its own child, which would close a ring.
    EXPECT_THROW(table->SetParent(SceneObject::Create("leg", table)), std::logic_error);
}

TEST_F(SceneTest, TheSceneRevisionMovesWithWhatAWalkOfTheSceneCouldSee) {
    SceneObject* table = SceneObject::Create("table");
    SceneObject* plate = SceneObject::Create("plate", table);
    // Built, as a template's copy is, before it is placed in the scene.
    const Ptr<SceneObject> loose = Make<SceneObject>("loose");
    const Ptr<SceneObject> looseChild = Make<SceneObject>("child");
    Lifecycle::Adopt(*loose, *looseChild);
    // The rows run in order and build on one another. The cup made first gives the plate a sibling
    // to change places with, and the plate leaves the table before the table is destroyed.
    const struct {
        std::string_view what;
        std::function<void()> make;
        bool moves;
    } changes[] = {
        {"an object made", [&] { SceneObject::Create("cup", table); }, true},
        {"renamed", [&] { plate->SetName("dish"); }, true},
        {"re-ordered", [&] { plate->SetSiblingIndex(1); }, true},
        {"re-parented", [&] { plate->SetParent(nullptr); }, true},
        {"hidden", [&] { plate->SetActive(false); }, true},
        {"shown without a hook", [&] { Lifecycle::SetActiveSilently(*plate, true); }, true},
        {"shown without a hook again", [&] { Lifecycle::SetActiveSilently(*plate, true); }, false},
        {"a component added", [&] { plate->Add<Witness>(); }, true},
        {"a component disabled", [&] { plate->Get<Witness>()->SetEnabled(false); }, true},
        {"a component destroyed", [&] { DestroyNow(plate->Get<Witness>()); }, true},
        {"moved",
         [&] {
             // A position isn't part of what the revision tracks, so code that relies on it won't
             // notice movement.
             plate->SetLocalPosition({1, 2, 3});
         },
         false},
        {"hidden without a hook out of the scene", [&] { Lifecycle::SetActiveSilently(*looseChild, false); }, false},
        {"an object destroyed", [&] { DestroyNow(table); }, true},
    };
    for (const auto& change : changes) {
        const std::uint64_t before = SceneObject::SceneRevision();
        change.make();
        // Compares just for a difference, so one change may raise the revision by more than one.
        EXPECT_EQ(SceneObject::SceneRevision() != before, change.moves) << change.what;
    }
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesAllButTheSurvivors) {
    Templates::DefineScene("kitchen", R"(<scene><object name="cook"><Witness/></object></scene>)");
    Scenes::KeepAcrossScenes(SceneObject::Create("survivor"));
    const Ref<SceneObject> family = Family();
    // The subscriber is the survivor, which was made first and is still there when the scenes
    // change.
    Scenes::LoadedEvent().Subscribe(RootObjects().front(), [](const std::string& name) {
        EXPECT_EQ(PerRun<Diary>().lines.back(), "cook enabled");
        // Drops the family's hooks and the cook's first ones, so that the final check starts with
        // the scene's name.
        PerRun<Diary>().lines = {name};
    });

    const Ptr<SceneLoad> load = Scenes::LoadInBackground("kitchen", false);
    FrameLoop::Step();
    FrameLoop::Step();
    EXPECT_TRUE(family);
    // Without leave to activate, the load stops at this mark and the old scene lives on, however
    // often the loop steps.
    EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);

    load->AllowActivation();
    FrameLoop::Step();
    // Runs after the quit hooks but before the objects are taken down, as "flushed" between "cook
    // quit" and "cook disabled" shows.
    FrameLoop::AddAfterPauseOrQuit([] { PerRun<Diary>().lines.push_back("flushed"); });
    EXPECT_FALSE(family);
    EXPECT_TRUE(Scenes::Find("survivor"));
    FrameLoop::Quit();
    EXPECT_THAT(Heard(), ElementsAre("kitchen", "cook started", "cook frame", "cook quit", "flushed", "cook disabled",
                                     "cook destroyed"));
}

}  // namespace
