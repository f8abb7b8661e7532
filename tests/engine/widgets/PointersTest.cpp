/*
 * Checks which object a pointer hits and which messages follow from a press, drag, release, wheel
 * or hover. Most tests build overlapping widgets, inject input through the fixture and compare
 * what spies heard, in order; others put the question straight to the hit test, the tap point or
 * the survey. A spy on a separate world object stands behind the interface and receives what no
 * widget takes. Since Take empties a spy, the order of the expectations matters within a test.
 */
#include "engine/widgets/Pointers.h"

#include "InterfaceFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace {

class PointersTest : public InterfaceFixture {
protected:
    // The world member is initialised before this body runs, so its object already exists when it
    // is named as the fall-through.
    PointersTest() { Pointers::SetFallThrough(world.Object()); }

    // An empty name means that no widget was hit. The fall-through object is not reported here,
    // though it would receive the press.
    std::string HitAt(Vec2 point) const {
        const SceneObject* hit = Pointers::HitTest(Pixels(point));
        return hit ? hit->Name() : "";
    }

    PointerSpy& world = *SceneObject::Create("World")->Add<PointerSpy>();
};

TEST_F(PointersTest, TapsComeAfterTheReleaseAndNeverAfterADrag) {
    Build("<object name='A' from='UI/Kit/GreenButton'/>");
    PointerSpy& button = Spy("A");
    Tap({90, 20});
    EXPECT_EQ(button.Take(), "down up click ");
    // A drag ends before its release is told, and no click follows.
    Drag({0, 0}, {40, 0});
    EXPECT_EQ(button.Take(), "down drag end up ");
    EXPECT_EQ(world.Take(), "");

    // A button that cannot be used lets the tap through to the world instead of swallowing it.
    Get<Button>("A").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(button.Take(), "");
    EXPECT_EQ(world.Take(), "down up click ");

    // With the root deaf to input, not even the fall-through object hears the tap.
    root.SetHandlesInput(false);
    Tap({300, 0});
    EXPECT_EQ(world.Take(), "");
}

// The widgets are all centred on one point, so a step to the right leaves the smaller ones behind.
// At 20 Front, which reaches 10, is out, and Deep wins by its depth of 9 although Late comes after
// it. At 40 Deep, which reaches 30, is out too, and Late beats Early by its place in the
// hierarchy. At 90 Early alone is left.
TEST_F(PointersTest, PanelDepthBeatsWidgetDepthWhichBeatsHierarchy) {
    Build(R"(<object name="Front" at="0 0"><Panel depth="2"/><Widget size="20" tappable="true"/></object>
             <object name="Deep"><Widget size="60" depth="9" tappable="true"/></object>
             <object name="Early"><Panel/><Widget size="200" tappable="true"/></object>
             <object name="Late"><Widget size="100" tappable="true"/></object>)");
    EXPECT_EQ(HitAt({0, 0}), "Front");
    EXPECT_EQ(HitAt({20, 0}), "Deep");
    EXPECT_EQ(HitAt({40, 0}), "Late");
    EXPECT_EQ(HitAt({90, 0}), "Early");

    // A panel made inside a raised menu is not left behind it.
    top->Get<Panel>()->SetDepth(40);
    EXPECT_EQ(HitAt({90, 0}), "Early");
    EXPECT_EQ(Get<Panel>("Early").StartingRenderQueue(), top->Get<Panel>()->StartingRenderQueue());
}

/// A change made after the interface was walked, with no frame since, and where a press in the middle then goes.
struct Change {
    std::string_view what;
    std::function<void()> make;
    std::string_view frontmost;
};

TEST_F(PointersTest, AHitTestSeesWhatChangedSinceTheInterfaceWasWalked) {
    Templates::Define("Test/Cover", "<object name='Cover'><Widget size='50' tappable='true'/></object>");
    Templates::Define("Test/Menu",
                      "<object name='Menu'><Panel depth='5'/><Widget size='30' tappable='true'/></object>");
    // Each lambda looks its object up when it is called, so it acts on the instance that the loop
    // has just built and not on an earlier one.
    const Change changes[] = {
        {"nothing", [] {}, "Front"},
        {"a cover added", [&] { Instantiate("Test/Cover", top.Get()); }, "Cover"},
        {"a menu opened", [&] { Instantiate("Test/Menu", root.Object()); }, "Menu"},
        {"the front one disabled", [&] { Find("Front").Get<BoxCollider>()->SetEnabled(false); }, "Back"},
        {"a plain one made tappable", [&] { Find("Plain").Add<BoxCollider>(); }, "Plain"},
        {"the back one moved to the front", [&] { Find("Back").SetSiblingIndex(3); }, "Back"},
        {"the back one raised", [&] { Find("Back").Get<Widget>()->SetDepth(1); }, "Back"},
        {"a hidden one shown", [&] { Find("Hidden").SetActive(true); }, "Hidden"},
        {"the front one hidden", [&] { Find("Front").SetActive(false); }, "Back"},
        {"the front one faded out", [&] { Find("Front").Get<Panel>()->SetAlpha(0); }, "Back"},
        {"the front one destroyed", [&] { DestroyNow(&Find("Front")); }, "Back"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Build(R"(<object name="Back"><Widget size="200" tappable="true"/></object>
                 <object name="Front"><Panel/><Widget size="100" tappable="true"/></object>
                 <object name="Hidden" active="false"><Widget size="100" tappable="true"/></object>
                 <object name="Plain"><Widget size="100"/></object>)");
        // Besides checking the start, this makes the interface be walked before the change, so an
        // answer kept from that walk would show up as wrong below.
        ASSERT_EQ(HitAt({0, 0}), "Front");
        change.make();
        EXPECT_EQ(HitAt({0, 0}), change.frontmost);
        // The answer given at once must also be the one that holds after a frame.
        Run();
        EXPECT_EQ(HitAt({0, 0}), change.frontmost);
        // The menu hangs on the root and not on the built object, so it would outlive the next
        // line and cover the following case.
        DestroyNow(root.Object()->FindChild("Menu"));
        DestroyNow(top.Get());
    }
}

TEST_F(PointersTest, HitTestsShareTheFramesWalkAndFollowAClipThatMovesFromFrameToFrame) {
    Build(R"(<object name="View"><Panel clips="true" clipRegion="0 0 100 100"/>
               <object name="Inside"><Widget size="400" tappable="true"/></object>
             </object>)");
    Spy("Inside");
    // Holding the pointer keeps this walk alive, so a later one cannot take the same address and
    // pass for it in the comparison.
    const std::shared_ptr<const DrawOrder> walk = DrawOrder::Current();
    EXPECT_EQ(HitAt({0, 0}), "Inside");
    EXPECT_TRUE(Pointers::TapPoint(Find("Inside")));
    EXPECT_FALSE(Pointers::Survey().empty());
    EXPECT_EQ(DrawOrder::Current(), walk);

    // The clip, 100 wide, now spans 100 to 200, while the widget, 400 wide, spans -50 to 350. The
    // point 0 is thus still on the widget but outside the clip, and 150 is inside both.
    Find("View").SetPosition({150, 0, 0});
    Run();
    EXPECT_EQ(HitAt({0, 0}), "") << "the clip has moved away";
    EXPECT_EQ(HitAt({150, 0}), "Inside");
}

// The release still goes to the button that was pressed, so it hears its "up", but the click is
// withheld because the blocker lies over it by then.
TEST_F(PointersTest, WhatCoversAButtonDuringThePressTakesItsClickAway) {
    Build("<object name='A' from='UI/Kit/GreenButton'/><object name='Block' from='UI/Kit/Blocker' active='false'/>");
    PointerSpy& button = Spy("A");
    EXPECT_TRUE(Pointers::TapPoint(Find("Label")));
    Input::InjectPress(Pixels({0, 0}));
    Run();
    Find("Block").SetActive(true);
    Input::InjectRelease(Pixels({0, 0}));
    Run();
    EXPECT_EQ(button.Take(), "down up ");
    EXPECT_FALSE(Pointers::TapPoint(Find("A")));
}

// Two whole taps are queued before a single frame runs, and they must come out as one click. The
// replaced handler is told of the object before the button raises its own event.
TEST_F(PointersTest, OneFrameClicksOnceAndTheHandlerSeesItFirst) {
    Build("<object name='A' from='UI/Kit/GreenButton'/>");
    std::string order;
    Get<Button>("A").TappedEvent.Subscribe(top.Get(), [&] { order += "button "; });
    Pointers::ReplaceClickHandler([&](SceneObject* object) { order += object->Name() + " "; });
    for (int i = 0; i < 2; ++i) {
        Input::InjectPress(Pixels({0, 0}));
        Input::InjectRelease(Pixels({0, 0}));
    }
    Run();
    EXPECT_EQ(order, "A button ");
}

TEST_F(PointersTest, ADragCanBeHandedFromAListToTheWorld) {
    Build(
        "<object name='List' from='UI/Kit/Strip'><object name='View/Grid/A' from='UI/Kit/Cell' repeat='9'/></object>");
    const Vec2 start = Get<ScrollView>("List").ScrollPosition();
    // Both pointers are switched while A3 is still being told of the drag. The world therefore
    // hears neither the press nor the start, just the end and the release, and the list stays
    // where it was.
    Spy("A3").whenDragStarts = [&] { Pointers::Current().pressed = Pointers::Current().dragged = world.Object(); };
    Drag(Find("A3").Position(), {-200, 250});
    EXPECT_EQ(world.Take(), "end up ");
    EXPECT_EQ(Get<ScrollView>("List").ScrollPosition(), start);
    EXPECT_EQ(HitAt(Find("A5").Position()), "") << "it is clipped away";
}

TEST_F(PointersTest, AScrolledListIsPressedInItsWindowAndNotOnWhatHasScrolledAway) {
    Build(
        "<object name='List' from='UI/Kit/Strip'><object name='View/Grid/A' from='UI/Kit/Cell' repeat='9'/></object>");
    ScrollView& view = Get<ScrollView>("List");
    view.Reveal(Find("A8"), true);
    Run();
    const Rect window = view.GetPanel().WorldViewRect();
    // The view is bigger than its window once scrolled, so the point must be chosen among what is
    // still visible.
    const std::optional<Vec2> point = Pointers::TapPoint(Find("View"));
    ASSERT_TRUE(point) << "the first cell, which it used to aim at, is out of view";
    EXPECT_TRUE(window.Contains(Vec2(root.ScreenToWorld(*point)))) << "and so is all that lies beyond the window";

    const Vec2 scrolled = view.ScrollPosition();
    // A drag from that very point has to move the list, which proves that the point is usable and
    // not merely inside the window.
    Drag(Vec2(root.ScreenToWorld(*point)), Vec2(root.ScreenToWorld(*point)) + Vec2(200, 0));
    EXPECT_NE(view.ScrollPosition(), scrolled);
}

// Two fingers held at once give two presses and two releases but no click. A cancel in the same
// frame as a press acts as a release without a click, and leaves no button held.
TEST_F(PointersTest, TwoFingersAreNoTapAndLosingFocusReleases) {
    Input::InjectPress({100, 100}, 0);
    Input::InjectPress({300, 100}, 1);
    Run();
    EXPECT_EQ(Input::Touches().size(), 2U);
    Input::InjectRelease({100, 100}, 0);
    Input::InjectRelease({300, 100}, 1);
    Run(2);
    EXPECT_EQ(world.Take(), "down down up up ");
    EXPECT_TRUE(Input::Touches().empty());

    Input::InjectPress({100, 100});
    Input::Inject(InputEvent{.kind = InputEvent::Kind::Cancel});
    Run();
    EXPECT_EQ(world.Take(), "down up ");
    EXPECT_FALSE(Input::IsMouseHeld());
}

TEST_F(PointersTest, TheWheelZoomsOnlyOverTheWorldAndARightDragTurns) {
    Build("<object from='UI/Kit/Dialog'/>");
    // At 0 the pointer is over the dialog, which keeps the wheel from the game; at 500 it is
    // beside it and the step gets through.
    for (const auto& [x, steps] : {std::pair(0.0f, 0.0f), std::pair(500.0f, 1.0f)}) {
        Input::InjectMove(Pixels({x, 0}));
        Input::InjectWheel(1);
        Run();
        EXPECT_EQ(Input::WheelSteps(), steps);
    }
    Input::Inject(InputEvent{.kind = InputEvent::Kind::TurnDown, .position = {10, 10}});
    Input::InjectMove({110, 10});
    Run();
    EXPECT_GT(Input::TurnDegrees(), 0);
    EXPECT_EQ(world.Take(), "");
}

/// Notes when the mouse comes over its object and leaves it.
class HoverSpy : public Component {
public:
    void DeclareFields(Fields& fields) override { fields.Operation("OnHover", &HoverSpy::OnHover); }
    std::string Take() { return std::exchange(heard, ""); }

private:
    void OnHover(bool over) { heard += over ? "over " : "off "; }

    std::string heard;
};

// Hovering follows the frontmost object, so Under, hidden beneath Cover, hears nothing. IsOver
// asks about the place alone and is true for Under all the same.
TEST_F(PointersTest, TheMouseHoversOverWhatItWouldPressAndIsOverEvenWhatIsCovered) {
    Build(R"(<object name='A' from='UI/Kit/GreenButton'/>
             <object name='Under' at='300 0'><Widget size='50' tappable='true'/></object>
             <object name='Cover' at='300 0'><Widget size='100' tappable='true'/></object>)");
    HoverSpy& button = *Find("A").Add<HoverSpy>();
    HoverSpy& under = *Find("Under").Add<HoverSpy>();
    Input::InjectMove(Pixels({0, 0}));
    Run();
    EXPECT_TRUE(Pointers::IsOver(Find("A")));
    Input::InjectMove(Pixels({300, 0}));
    Run();
    EXPECT_EQ(button.Take(), "over off ");
    EXPECT_FALSE(Pointers::IsOver(Find("A")));
    EXPECT_EQ(under.Take(), "");
    EXPECT_TRUE(Pointers::IsOver(Find("Under")));
}

// Three buttons carry a text, but the one at 5000 is far off the screen, so two lines are
// expected. The covered button does not drop out of the texts.
TEST_F(PointersTest, TextsAreTheLabelsOfTheSurveyInItsOrder) {
    Build(R"(<object name='A' from='UI/Kit/GreenButton' literal='Yes'/>
             <object name='B' from='UI/Kit/GreenButton' literal='No' at='0 300'/>
             <object name='Away' from='UI/Kit/GreenButton' literal='Gone' at='5000 0'/>
             <object name='Cover' at='0 300'><Widget size='240' tappable='true'/></object>)");
    Spy("A");
    // Writes path, text and rectangle into one line for each sighting with a text, so that a
    // comparison of two lists checks their order and places as well.
    const auto describe = [](const std::vector<Pointers::Sighting>& sightings) {
        std::vector<std::string> lines;
        for (const Pointers::Sighting& sighting : sightings) {
            if (!sighting.text.empty()) {
                const Rect& pixels = sighting.pixels;
                lines.push_back(fmt::format("{} {} {} {} {} {}", sighting.object->Path(), sighting.text, pixels.x,
                                            pixels.y, pixels.width, pixels.height));
            }
        }
        return lines;
    };
    const std::vector<Pointers::Sighting> survey = Pointers::Survey();
    const std::vector<Pointers::Sighting> texts = Pointers::Texts();
    EXPECT_THAT(describe(survey), testing::SizeIs(2));
    EXPECT_EQ(describe(texts), describe(survey));
    EXPECT_TRUE(std::ranges::any_of(survey, &Pointers::Sighting::isTappable));
    EXPECT_FALSE(std::ranges::any_of(texts, &Pointers::Sighting::isTappable));
}

// The hook runs once a frame, so two frames make two calls, and the frame after its owner is
// destroyed adds none. What is destroyed is the spy itself, so world must not be used after that.
TEST_F(PointersTest, TheCustomHookEndsWithItsOwner) {
    int calls = 0;
    Pointers::SetCustomInput(&world, [&] { ++calls; });
    Run(2);
    DestroyNow(&world);
    Run();
    EXPECT_EQ(calls, 2);
}

}  // namespace
