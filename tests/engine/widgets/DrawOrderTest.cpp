/*
 * Builds small trees of widgets, asks for the current draw order and compares its entries as text.
 * A walk that someone still holds must stay as it was, while a new one must show each change made
 * since, even one that leaves the tree alone.
 */
#include "engine/widgets/DrawOrder.h"

#include "InterfaceFixture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <functional>

namespace {

using DrawOrderTest = InterfaceFixture;

/// The objects of a walk's entries, back to front, with how each is drawn.
std::string Walked(const DrawOrder& order) {
    // Entries without a widget are left out, and so is the object named "Test". The alpha is
    // written by std::to_string with six decimals, hence "1.000000" in the expected texts.
    std::string walked;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        if (entry.widget && entry.object->Name() != "Test") {
            walked += entry.object->Name() + (entry.greyed ? " grey" : "") + " " + std::to_string(entry.alpha) + "; ";
        }
    }
    return walked;
}

TEST_F(DrawOrderTest, AHoldKeepsItsWalkWhileTheInterfaceIsWalkedAnewFrameAfterFrame) {
    Build(R"(<object name="A"><Widget size="50"/></object>
             <object name="B"><Widget size="50"/></object>)");
    const std::shared_ptr<const DrawOrder> held = DrawOrder::Current();
    const std::string seen = Walked(*held);
    for (int frame = 0; frame < 8; ++frame) {
        // Even frames put A behind B in the list and odd ones bring it back. The eighth and last
        // is odd, so the order ends as it began.
        Find("A").SetSiblingIndex(frame % 2 == 0 ? 1 : 0);
        Run();
        DrawOrder::Current();
        DrawOrder::Invalidate();
        // The held walk is still alive, so a new one cannot have its address, and equal pointers
        // would mean that it was used again.
        EXPECT_NE(DrawOrder::Current(), held);
    }
    EXPECT_EQ(Walked(*held), seen);
    EXPECT_EQ(Walked(*DrawOrder::Current()), seen) << "A is back where it was";
    Find("A").SetSiblingIndex(1);
    Run();
    EXPECT_NE(Walked(*DrawOrder::Current()), seen);
    EXPECT_EQ(Walked(*held), seen);
}

/// A change between two frames that leaves the tree and the components as they were.
struct StillChange {
    std::string_view what;
    std::function<void(SceneObject& a)> make;
    std::string walked;
};

TEST_F(DrawOrderTest, TheWalksOfAStillTreeAskEachObjectWhatItIsNow) {
    // The first row must stay first, since its text is also what each round expects to see before
    // its change.
    const StillChange changes[] = {
        {"nothing", [](SceneObject&) {}, "A 1.000000; B 1.000000; "},
        {"faded", [](SceneObject& a) { a.Get<Panel>()->SetAlpha(0.5f); }, "A 0.500000; B 1.000000; "},
        {"greyed", [](SceneObject& a) { a.Get<Widget>()->SetGreyed(true); }, "A grey 1.000000; B 1.000000; "},
        {"hidden unannounced", [](SceneObject& a) { Lifecycle::SetActiveSilently(a, false); }, "B 1.000000; "},
    };
    for (const StillChange& change : changes) {
        SCOPED_TRACE(change.what);
        Build(R"(<object name="A"><Panel/><Widget size="50"/></object>
                 <object name="B"><Widget size="50"/></object>)");
        // A walk is made before the change, so the one after it could wrongly repeat old values.
        Run();
        ASSERT_EQ(Walked(*DrawOrder::Current()), changes[0].walked);
        change.make(Find("A"));
        Run();
        EXPECT_EQ(Walked(*DrawOrder::Current()), change.walked);
        // Each round builds its own A and B, and those of the last round would otherwise turn up
        // in the next walk.
        DestroyNow(top.Get());
    }
}

TEST_F(DrawOrderTest, AWidgetKeepsToTheRoomOfTheWidgetAboveItEvenWhenThatIsDisabled) {
    Build(R"(<object name="Frame"><Widget size="200 100" padding="10" enabled="false"/>
               <object name="Holder"><object name="Inside"><Widget anchor="Fill"/></object></object>
             </object>)");
    DrawOrder::Current();
    // The padding of 10 on each side leaves 180 by 80 of the 200 by 100. Holder has no widget and
    // is passed over. Were the disabled one passed over as well, the size would come from further
    // up and could change with the screen below.
    EXPECT_EQ(Get<Widget>("Inside").Size(), Vec2(180, 80));
    Screen::SetSize(1440, 1080);
    Run();
    EXPECT_EQ(Get<Widget>("Inside").Size(), Vec2(180, 80));
}

}  // namespace
