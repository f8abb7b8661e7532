/*
 * Checks the widgets themselves: anchors, windows that shrink to the screen, labels, grids and
 * stacks, scrolling lists, text entry, controls and what gets drawn. Most tests build XML, change
 * something or play input, run as many frames as the change needs, and then compare positions,
 * sizes or values worked out from the numbers in the XML. Some read a result with no frame in
 * between, to prove that it is ready at once; others count layouts, to prove that a widget comes
 * to rest. At 1280 by 720 one interface unit is one pixel, with the middle at pixel (640, 360).
 */
#include "InterfaceFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RowSharedByLabels.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// Frames given to a list or carousel to settle before its place is checked. With too few, a test
// would read it while it still moves.
constexpr int kUntilAtRest = 180;

using WidgetsTest = InterfaceFixture;

// The expected bounds come from the middle and the half extents. A quarter turn of a 10 by 4
// rectangle has the absolute columns (0, 1) and (1, 0), so the half extents are (4, 10) / 2 = (2,
// 5).
TEST(TransformRect, GivesTheBoundsOfTheMatrixsProductToTheLastBit) {
    // Compares bits and not values, since == takes 0 and -0 for equal and would miss a changed
    // sign.
    const auto bits = [](const Rect& rect) {
        return std::array{std::bit_cast<std::uint32_t>(rect.x), std::bit_cast<std::uint32_t>(rect.y),
                          std::bit_cast<std::uint32_t>(rect.width), std::bit_cast<std::uint32_t>(rect.height)};
    };
    // Turned, mirrored, squashed flat, and moved to a negative zero.
    const Mat4 matrices[] = {
        ComposeMatrix({3.25f, -7.5f, 1}, FromEuler({0, 0, 33}), {1.1f, 0.7f, 1}),
        ComposeMatrix({-0.0f, 0.1f, 0}, FromEuler({10, 20, 250}), {-2, 0.3f, 5}),
        ComposeMatrix({1e4f, -0.0f, 2}, FromEuler({0, 180, 90}), {0, 1, 1}),
        ComposeMatrix({0, 0, 0}, Quat(1, 0, 0, 0), {1, 1, 1}) *
            ComposeMatrix({0.3f, 0.6f, 0}, FromEuler({0, 0, 1}), {3, 3, 1}),
    };
    const Rect rects[] = {{0, 0, 10, 4}, {-3.3f, 7.1f, 0.01f, 123.4f}, {-0.0f, -0.0f, 0, 0}};
    for (const Mat4& matrix : matrices) {
        for (const Rect& rect : rects) {
            const Vec2 middle(matrix * Vec4(rect.Center(), 0, 1));
            // Absolute columns keep the extents positive when a matrix mirrors. A scale of 0
            // merely removes that column's share.
            const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.width + glm::abs(Vec2(matrix[1])) * rect.height) / 2.0f;
            EXPECT_EQ(bits(TransformRect(matrix, rect)), bits(Rect::FromMinMax(middle - half, middle + half)));
        }
    }
}

TEST_F(WidgetsTest, AnchorsFollowTheScreenAndKeepOffsets) {
    Build(R"(<object name="Corner" at="-5 0"><Widget size="100 40" anchor="topRight" margin="10" padding="4"/>
               <object name="Inside"><Widget anchor="Fill"/></object>
             </object>)");
    // Half the screen is 640 by 360. The margin of 10 and the offset of -5 give 640 - 10 - 5 =
    // 625, and 360 - 10 = 350.
    EXPECT_EQ(Get<Widget>("Corner").WorldRect().Max(), Vec2(625, 350));
    Screen::SetSize(1440, 1080);
    // The height stays 720 units, so a 4 to 3 screen is 960 wide and its half is 480: 480 - 10 - 5
    // = 465. The height of the corner does not change.
    EXPECT_EQ(Get<Widget>("Corner").WorldRect().Max(), Vec2(465, 350));
    Get<Widget>("Corner").SetWidth(200);
    // The padding of 4 comes off every side: 200 - 8 = 192 and 40 - 8 = 32.
    EXPECT_EQ(Get<Widget>("Inside").Size(), Vec2(192, 32));
    // A copy of an anchored object must land on the original, without its offset being applied a
    // second time.
    EXPECT_EQ(Instantiate(&Find("Corner"), top)->Position(), Find("Corner").Position());
}

TEST_F(WidgetsTest, AWideWindowShrinksToANarrowScreenAndBack) {
    Build("<object name='Wide' from='UI/Kit/Window' size='1200 600'/>");
    // This screen is 960 units wide, too narrow for a window of 1200.
    Screen::SetSize(1024, 768);
    // The cross that overhangs the corner keeps clear of the edge, not merely inside it.
    constexpr float kClearance = 8;
    EXPECT_LT(Get<Widget>("Close").WorldRect().Max().x, InterfaceRoot::ScreenRect().Max().x - kClearance);
    Screen::SetSize(1280, 720);
    // The scale must return to exactly 1, so shrinking has to start from the full size each time
    // and not from the last scale.
    EXPECT_EQ(Find("Wide").LocalScale(), Vec3(1));
}

// A window of 700 leaves just 10 units above it on a screen of 720. The window itself would fit,
// so it is the overhanging cross that forces the shrinking.
TEST_F(WidgetsTest, AWindowAsTallAsTheScreenShrinksUntilItsCrossIsWhole) {
    Screen::SetSize(1280, 720);
    Build("<object name='Tall' from='UI/Kit/Window' size='900 700'/>");
    const Rect screen = InterfaceRoot::ScreenRect();
    const Rect cross = Get<Widget>("Close").WorldRect();
    // A rectangle equals its intersection with the screen just when it lies wholly inside it.
    EXPECT_EQ(cross.Intersection(screen), cross) << "the cross reaches " << cross.Max().y << " of " << screen.Max().y;
    EXPECT_LT(Find("Tall").LocalScale().y, 1);
    Get<Widget>("Tall").SetHeight(600);
    EXPECT_EQ(Find("Tall").LocalScale(), Vec3(1)) << "a lower one is drawn at its size";
}

// The height is read straight after the text is set, with no frame between. Setting the same text
// again, running a frame and asking for the printed size must then leave the layout count alone.
TEST_F(WidgetsTest, LabelsMeasureAtOnceAndAreLaidOutOnlyOnChange) {
    Build("<object name='A' from='UI/Kit/Body' size='150 10' overflow='GrowHeight' text='Yes'/>");
    Label& label = Get<Label>("A");
    TextTable::SetLanguage("Spanish");
    EXPECT_EQ(label.Text(), "Sí");
    const float oneLine = label.Height();
    label.SetText("Crunchy garden carrots");
    EXPECT_GT(label.Height(), oneLine);

    const int layouts = label.LayoutCount();
    label.SetText("Crunchy garden carrots");
    Run();
    label.PrintedSize();
    EXPECT_EQ(label.LayoutCount(), layouts);
}

TEST_F(WidgetsTest, OnlyTheGamesOwnMarkUpColoursALabel) {
    Build("<object name='A' from='UI/Kit/Body' size='300 40' literal='[FF0000]Hot[-] pie'/>");
    Label& label = Get<Label>("A");
    // Counts the glyphs that carry a colour of their own, which tells whether mark-up was obeyed
    // or shown as letters.
    const auto coloured = [&] {
        return std::ranges::count_if(label.Layout().glyphs,
                                     [](const PlacedGlyph& glyph) { return glyph.color.has_value(); });
    };
    EXPECT_EQ(label.VisibleText(), "Hot pie");
    EXPECT_EQ(coloured(), 3) << "the template's own";
    // A name, set alone or inside a text of the tables, as players see it everywhere.
    for (const std::string typed : {"[FF0000]Ann", "Welcome, [00FF00]Bo[-]!"}) {
        label.SetText(typed);
        EXPECT_EQ(label.VisibleText(), typed);
        EXPECT_EQ(coloured(), 0) << typed;
        label.SetPlainText(typed);
        EXPECT_EQ(coloured(), 0) << typed;
    }
    // Only the 3 is coloured. Escaping keeps the brackets in the name as letters, even in a text
    // whose mark-up is obeyed.
    label.SetMarkedText("[FF0000]3[-]/" + EscapeMarkup("[00FF00]Bo"));
    EXPECT_EQ(label.VisibleText(), "3/[00FF00]Bo");
    EXPECT_EQ(coloured(), 1) << "what the game marks up itself";
}

// By name the order is A, AA, B, C, whatever the order in the XML. The inactive AA takes no cell,
// so B stands beside A at 100, and C, third of two per line, starts the next row at -50.
TEST_F(WidgetsTest, GridsSortSkipAndWrap) {
    Build(R"(<object name="Grid"><LayoutGrid cell="100 50" perLine="2" sortByName="true"/>
               <object name="C"/><object name="A"/><object name="AA" active="false"/><object name="B"/>
             </object>)");
    EXPECT_EQ(Find("A").LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(Find("B").LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(Find("C").LocalPosition(), Vec3(0, -50, 0));
}

// Neighbours stand 50 + 10 = 60 apart. Slot has a child but none that is active, so it counts as
// hollow and is skipped; Spacer has no children at all and keeps its room. With the button shown
// there are three steps from A to B, which makes 180.
TEST_F(WidgetsTest, AStackCanLeaveNoRoomForASlotWhoseButtonIsHidden) {
    Build(R"(<object name="Column"><LayoutStack direction="Vertical" gap="10" skipHollow="true" automatic="true"/>
               <object name="A"><Widget size="50 50"/><object name="Icon"/></object>
               <object name="Slot"><Widget size="50 50"/><object name="Button" active="false"/></object>
               <object name="Spacer"><Widget size="50 50"/></object>
               <object name="B"><Widget size="50 50"/><object name="Icon"/></object>
             </object>)");
    EXPECT_EQ(Find("A").LocalPosition().y - Find("Spacer").LocalPosition().y, 60) << "the hidden slot takes no room";
    EXPECT_EQ(Find("Spacer").LocalPosition().y - Find("B").LocalPosition().y, 60) << "an empty one keeps its own";
    Find("Button").SetActive(true);
    Run();
    EXPECT_EQ(Find("A").LocalPosition().y - Find("Slot").LocalPosition().y, 60) << "shown, it takes its place again";
    EXPECT_EQ(Find("A").LocalPosition().y - Find("B").LocalPosition().y, 180);
}

TEST_F(WidgetsTest, AnAutomaticLayoutClosesUpOverAnEntryHiddenWithoutItsHooks) {
    Build(R"(<object name="Row"><LayoutStack gap="10" automatic="true"/>
               <object name="A"><Widget size="50 50"/></object>
               <object name="B"><Widget size="50 50"/></object>
               <object name="C"><Widget size="50 50"/></object>
             </object>)");
    const float step = Find("B").LocalPosition().x - Find("A").LocalPosition().x;
    // No hook tells the layout of this, so it has to notice by itself in the next frame. C then
    // stands where B stood.
    Lifecycle::SetActiveSilently(Find("B"), false);
    Run();
    EXPECT_EQ(Find("C").LocalPosition().x - Find("A").LocalPosition().x, step);
}

// Holder has no widget, so its size comes from what is inside it: B counts with its 90, while the
// word below it and the inactive Flash of 300 do not. Its middle is therefore at 90 + 10 + 45 =
// 145 across and 45 up, level with A.
TEST_F(WidgetsTest, ABareHolderInAStackIsMeasuredByItsButtonNotByTheWordHangingBelowIt) {
    Build(R"(<object name="Row"><LayoutStack pivot="BottomLeft" gap="10"/>
               <object name="A"><Widget size="90 90"/>
                 <object name="Word" at="0 -10"><Widget size="110 26" anchor="Bottom"/></object>
               </object>
               <object name="Holder">
                 <object name="B"><Widget size="90 90"/>
                   <object name="Word" at="0 -10"><Widget size="110 26" anchor="Bottom"/></object>
                 </object>
                 <object name="Flash" active="false"><Widget size="300 300"/></object>
               </object>
             </object>)");
    EXPECT_EQ(Find("A").LocalPosition(), Vec3(45, 45, 0));
    EXPECT_EQ(Find("Holder").LocalPosition(), Vec3(145, 45, 0)) << "on the line of its neighbour, a gap away";
}

// Positions are middles, measured from the top right. A and B fill 50 + 10 + 50 = 110 exactly,
// which still fits, and B's middle is 50 + 10 + 25 = 85 down.
TEST_F(WidgetsTest, AColumnAtTheRightThatWouldPassItsLengthGoesOnAtItsLeftFromTheTop) {
    Build(
        R"(<object name="Column"><LayoutStack direction="Vertical" pivot="TopRight" gap="10" wrapAt="110" lineGap="20"/>
               <object name="A"><Widget size="50 50"/></object>
               <object name="B"><Widget size="60 50"/></object>
               <object name="C"><Widget size="40 50"/></object>
               <object name="D"><Widget size="40 120"/></object>
             </object>)");
    EXPECT_EQ(Find("A").LocalPosition(), Vec3(-25, -25, 0));
    EXPECT_EQ(Find("B").LocalPosition(), Vec3(-30, -85, 0)) << "two of 50 and a gap of 10 fill the line";
    // The first line is as wide as B, 60, and the line gap is 20, so this line's right edge is at
    // -80 and the middle of C, 40 wide, is at -100.
    EXPECT_EQ(Find("C").LocalPosition(), Vec3(-100, -25, 0)) << "beside the widest of the first line";
    // C's line ends at -120, so the next begins at -140 and D's middle is at -160. At 120 it is
    // longer than the limit of 110, but a line holds at least one entry.
    EXPECT_EQ(Find("D").LocalPosition(), Vec3(-160, -60, 0)) << "one longer than the line takes a line of its own";
}

TEST_F(WidgetsTest, AnAutomaticLayoutFollowsWhatGrowsOrIsSetWithoutAnythingAddedOrHidden) {
    Build(R"(<object name="Row"><LayoutStack gap="10" automatic="true"/>
               <object name="A"><object name="Face"><Widget size="50 50"/></object></object>
               <object name="B"><Widget size="50 50"/></object>
             </object>
             <object name="Grid"><LayoutGrid cell="100 50" automatic="true"/><object name="C"/><object name="D"/></object>)");
    const float gap = Find("B").LocalPosition().x - Find("A").LocalPosition().x;
    Get<Widget>("Face").SetWidth(90);
    Run();
    // The distance is between middles, so of the 40 by which A grows only half counts: 25 + 10 +
    // 25 = 60 becomes 45 + 10 + 25 = 80.
    EXPECT_EQ(Find("B").LocalPosition().x - Find("A").LocalPosition().x, gap + 20)
        << "an entry that its child measures";
    Get<LayoutGrid>("Grid").SetCellSize({120, 50});
    Run();
    EXPECT_EQ(Find("D").LocalPosition().x - Find("C").LocalPosition().x, 120);
    // Once both have settled, quiet frames must not lay them out again, although they watch for
    // changes.
    const int layouts = Get<LayoutGrid>("Grid").LayoutCount() + Get<LayoutStack>("Row").LayoutCount();
    Run(2);
    EXPECT_EQ(Get<LayoutGrid>("Grid").LayoutCount() + Get<LayoutStack>("Row").LayoutCount(), layouts);
}

// With room to spare, a label that needs more than an equal share gets its need, and the others
// split the rest. In the first case 60 + 8 = 68 is above 136 / 3, and the 68 left over makes 34
// each. When the room falls short, the frames stay whole and the texts shrink alike: in the third,
// 136 - 16 = 120 for texts of 160 is three quarters, so 30 + 8 = 38 and 90 + 8 = 98. In the last,
// the frames alone exceed the room and are kept.
TEST_F(WidgetsTest, ARowSharesItsWidthByWhatItsLabelsNeed) {
    struct Case {
        std::vector<float> frames;
        std::vector<float> texts;
        float room;
        std::vector<float> widths;
    };
    const Case cases[] = {
        {{8, 8, 8}, {20, 60, 20}, 136, {34, 68, 34}}, {{8, 8, 8}, {20, 44, 54}, 160, {46, 52, 62}},
        {{8, 8}, {40, 120}, 136, {38, 98}},           {{8, 8}, {0, 0}, 50, {25, 25}},
        {{10, 10}, {30, 30}, 10, {10, 10}},
    };
    for (const Case& one : cases) {
        EXPECT_THAT(RowSharedByLabels::ShareOut(one.frames, one.texts, one.room),
                    testing::Pointwise(testing::FloatNear(0.01f), one.widths))
            << one.room;
    }
}

TEST_F(WidgetsTest, ALongWordInARowOfTabsTakesTheRoomOfShortOnesAndAllAreDrawnAtOneSize) {
    const std::string tab = R"(<Widget size="66 40" padding="4 0"/>
                                 <object name="Label"><Label anchor="Fill" fontSize="16" maxLines="1"/></object>)";
    Build(R"(<object name="Row"><Widget size="270 40"/><LayoutStack pivot="Center" gap="3" automatic="true"/>
               <RowSharedByLabels/>
               <object name="A">)" +
          tab + R"(</object>
               <object name="B">)" +
          tab + R"(</object>
               <object name="C">)" +
          tab + R"(</object>
               <object name="D">)" +
          tab + R"(</object>
             </object>)");
    const char* words[] = {"Go", "Up", "Windowpanes", "On"};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        Get<Label>(names[i]).SetText(words[i]);
    }
    // The labels' needs, the shared widths and the stack depend on one another, so they are given
    // two frames to agree.
    Run(2);
    float width = 0;
    for (const char* name : names) {
        EXPECT_EQ(Get<Label>(name).Layout().fontSize, 16) << name;
        width += Get<Widget>(name).Size().x;
    }
    // Four tabs have three gaps of 3 between them, so the widths and those 9 units make up the
    // 270.
    EXPECT_NEAR(width + 3 * 3, 270, 0.5f) << "the row keeps its width";
    EXPECT_GT(Get<Widget>("C").Size().x, Get<Widget>("A").Size().x);
    // The sharing sets widths and the stack reacts to widths, so a steady count proves that the
    // two do not keep setting each other off.
    const int layouts = Get<LayoutStack>("Row").LayoutCount();
    Run(2);
    EXPECT_EQ(Get<LayoutStack>("Row").LayoutCount(), layouts) << "a shared row comes to rest";
    // At this width the long word no longer fits at size 16. All four labels must then shrink
    // together, within a size of 1, and not the long one by itself.
    Get<Widget>("Row").SetWidth(160);
    Run(2);
    const float size = Get<Label>("C").Layout().fontSize;
    EXPECT_LT(size, 16);
    for (const char* name : names) {
        EXPECT_NEAR(Get<Label>(name).Layout().fontSize, size, 1) << "too narrow, " << name << " shrinks alike";
    }
}

// The view is 300 high and the five rows of 100 come after the first layout. The first row's
// middle belongs at 150 - 50 = 100 and, when scrolled to the end, the last one's at -100.
TEST_F(WidgetsTest, AListFilledLateStartsAtItsTopAndSpringsBackFromItsEnds) {
    Build("<object name='List' from='UI/Kit/List' size='580 300' padding='0' cell='500 100'/>");
    for (int i = 0; i < 5; ++i) {
        Instantiate("UI/Kit/GreenButton", &Find("Grid"));
    }
    Run();
    ScrollView& view = Get<ScrollView>("List");
    EXPECT_EQ(Find("Grid").Child(0)->Position(), Vec3(0, 100, 0));

    int stops = 0;
    view.StoppedMovingEvent.Subscribe(top.Get(), [&] { ++stops; });
    // The pointer travels 180 upwards while the list has 200 to go, so the rest has to come after
    // the release. The 30 sideways must not move the rows, as the check of x shows.
    Drag({0, -100}, {30, 80});
    Run(kUntilAtRest);
    EXPECT_NEAR(Find("Grid").Child(4)->Position().y, -100, 0.5f);
    EXPECT_EQ(Find("Grid").Child(4)->Position().x, 0);
    EXPECT_EQ(stops, 1);

    const Vec2 saved = view.ScrollPosition();
    // Far more than the list can scroll, so it must come to rest at its top and not beyond.
    Input::InjectWheel(50);
    Run(kUntilAtRest);
    EXPECT_NEAR(Find("Grid").Child(0)->Position().y, 100, 0.5f);
    view.SetScrollPosition(saved);
    Run();
    EXPECT_NEAR(Find("Grid").Child(4)->Position().y, -100, 0.5f);
    // The rows scroll, but the window stays in place, with its lower edge half of 300 below the
    // middle.
    EXPECT_NEAR(view.GetPanel().WorldViewRect().y, -150, 0.01f);
}

/// A list that nobody has scrolled is filled again, and its new rows come out lower than the old ones began: kept
/// within its bounds, it shows them from its top, as a list just opened does, and not lifted just clear of its bottom.
TEST_F(WidgetsTest, AListNobodyScrolledKeptWithinItsBoundsShowsItsRowsFromItsTop) {
    Build("<object name='List' from='UI/Kit/List' size='580 300' padding='0' cell='500 100'/>");
    for (int i = 0; i < 2; ++i) {
        Instantiate("UI/Kit/GreenButton", &Find("Grid"));
    }
    Run();
    ScrollView& view = Get<ScrollView>("List");
    ASSERT_EQ(Find("Grid").Child(0)->Position().y, 100);
    // Pushes both rows 200 down, as a refill with lower rows would. Lifting them just clear of the
    // bottom would leave the first at 0; showing the list from its top puts it back at 100.
    Find("Grid").SetLocalPosition(Find("Grid").LocalPosition() - Vec3(0, 200, 0));
    view.KeepWithinBounds(true);
    Run(kUntilAtRest);
    EXPECT_NEAR(Find("Grid").Child(0)->Position().y, 100, 0.5f) << "the first row at the top";
    EXPECT_TRUE(view.IsAtStart());
}

TEST_F(WidgetsTest, AWindowedListHasRowsJustBeyondAViewOfItsFixedPlacesAlone) {
    // The view holds two places of 150, and the list has three fixed places before its ten rows.
    Build("<object name='List' from='UI/Kit/List' size='580 290' padding='0' cell='500 150'/>");
    LayoutGrid& grid = Get<LayoutGrid>("Grid");
    for (int i = 0; i < 3; ++i) {
        Instantiate("UI/Kit/GreenButton", &Find("Grid"));
    }
    // Three places have objects, but 13 are counted, the 3 fixed ones and the 10 rows, so that the
    // list scrolls as if the rows were there already.
    grid.SetWindow({.firstEntry = 3, .skippedPlaces = 0, .placeCount = 13});
    grid.Reposition();
    Run();
    ScrollView& view = Get<ScrollView>("List");
    // The result is a half-open range of rows. The view shows places 0 and 1 while row 0 is at
    // place 3, yet that row is given, so that it exists before it scrolls in.
    EXPECT_EQ(grid.RowsInView(view.GetPanel(), 3, 10, 1), std::pair(0, 1)) << "the first row is ready to come in";
    // With one fixed place, row 0 is at place 1 and in view, and row 1 follows as the one beyond.
    EXPECT_EQ(grid.RowsInView(view.GetPanel(), 1, 10, 1), std::pair(0, 2)) << "one in view, and one beyond";
    // Moving by the whole height goes past the end, and keeping within bounds brings the view back
    // to the last two places. Those hold rows 8 and 9, and with one row beyond the range is 7 to
    // 10.
    view.MoveBy(Vec2(0, view.ContentBounds().height));
    view.KeepWithinBounds(true);
    Run();
    EXPECT_EQ(grid.RowsInView(view.GetPanel(), 3, 10, 1), std::pair(7, 10));
}

TEST_F(WidgetsTest, ACarouselRestsOnAPage) {
    Build(R"(<object name="Pages" from="UI/Kit/Carousel" cell="500 160">
               <object name="View/Grid/Page" from="UI/Kit/Card" repeat="3"/>
             </object>)");
    // Lets the carousel settle before the subscription, so that its first arrival is not counted.
    Run(kUntilAtRest);
    int arrivals = 0;
    Get<CenterOnChild>("Pages").FinishedEvent.Subscribe(top.Get(), [&] { ++arrivals; });
    // The drag of 150 is less than half a page of 500, so the nearest page would still be the
    // first; the carousel must move on in the direction of the drag.
    Drag({100, 0}, {-50, 0});
    Run(kUntilAtRest);
    EXPECT_EQ(Get<CenterOnChild>("Pages").CenteredObject(), &Find("Page2"));
    EXPECT_NEAR(Find("Page2").Position().x, 0, 0.01f);
    EXPECT_EQ(arrivals, 1);

    // Put on a page at once, it is there in the same frame, and has arrived.
    Get<CenterOnChild>("Pages").CenterOn(Find("Page3"), true);
    EXPECT_NEAR(Find("Page3").Position().x, 0, 0.01f);
    EXPECT_EQ(arrivals, 2);
    // Later frames must neither pull the page away nor report the same arrival again.
    Run(kUntilAtRest);
    EXPECT_EQ(Get<CenterOnChild>("Pages").CenteredObject(), &Find("Page3"));
    EXPECT_NEAR(Find("Page3").Position().x, 0, 0.01f);
    EXPECT_EQ(arrivals, 2);
}

// Backspace takes the whole emoji, leaving "Bo", and Left puts the caret before the "o". "rav"
// then makes "Bravo", which fills the limit of 5, so the second emoji is dropped. Escape leaves
// the field without submitting, and the game does not see the key.
TEST_F(WidgetsTest, TypingKeepsToTheLimitAndHidesKeysFromTheGame) {
    Build("<object name='Name' from='UI/Kit/Input' limit='5' hint='SampleName'/>");
    TextInput& input = Get<TextInput>("Name");
    int submits = 0;
    input.SubmittedEvent.Subscribe(top.Get(), [&] { ++submits; });
    Tap({0, 0});
    Input::InjectText("Bo🍅");
    Input::InjectKey(Key::Backspace);
    Input::InjectKey(Key::Left);
    Input::InjectText("rav🍅");
    Input::InjectKey(Key::Escape);
    Run();
    EXPECT_EQ(input.Value(), "Bravo");
    EXPECT_FALSE(input.IsFocused());
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(submits, 0);

    Tap({0, 0});
    Input::InjectKey(Key::Return);
    Run();
    EXPECT_EQ(submits, 1);

    // Destroying a field that has the focus must give the keyboard back, or the game would never
    // see the next Escape.
    input.SetFocused(true);
    DestroyNow(input.Object());
    Input::InjectKey(Key::Escape);
    Run();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
}

// The label shows the tail of a text too long for it, and this must come from choosing what to
// show, not from cutting it short with an ellipsis.
TEST_F(WidgetsTest, ALongEntryShowsTheEndBeingTyped) {
    Build("<object name='Name' from='UI/Kit/Input'/>");
    Tap({0, 0});
    Input::InjectText(std::string(200, 'w') + "end");
    Run();
    EXPECT_TRUE(Get<Label>("Name").Text().ends_with("wwwwwwend"));
    EXPECT_FALSE(Get<Label>("Name").Layout().isCut);
}

TEST_F(WidgetsTest, SlidersTogglesAndDropDownsAnswerThePointer) {
    Build(R"(<object name="Slider" from="UI/Kit/Slider" at="0 300" steps="5"/>
             <object name="Toggle" from="UI/Kit/Toggle" at="0 200"/>
             <object name="Choice" from="UI/Kit/DropDown" options="Tea, Milk" value="Tea"/>)");
    // Five steps give the values 0, 0.25, 0.5, 0.75 and 1, and the drag ends nearest to 0.75. It
    // also strays 50 below the slider, which must not let go of it.
    Drag({0, 300}, {70, 250});
    EXPECT_EQ(Get<ValueSlider>("Slider").Value(), 0.75f);
    Tap({0, 200});
    EXPECT_TRUE(Find("On").IsActiveSelf());

    // The first tap opens the list. The second falls on the toggle but merely closes the list, so
    // the toggle stays on.
    Tap({0, 0});
    Tap({0, 200});
    EXPECT_FALSE(Get<DropDown>("Choice").IsOpen());
    EXPECT_TRUE(Get<Checkbox>("Toggle").IsOn());
    Tap({0, 0});
    Tap({0, -110});
    EXPECT_EQ(Get<DropDown>("Choice").Value(), "Milk");
}

TEST_F(WidgetsTest, AMenuTakesAFewDrawCallsAndListsClip) {
    Build("<object from='UI/Samples/PantryMenu'/>");
    // The cost below is that of the last picture, so one has to be drawn first.
    Pictures::OfScreen();
    EXPECT_LE(Pictures::LastCost().drawCalls, 5);

    Destroy(top.Get());
    Build(R"(<object><Panel clips="true" clipRegion="0 0 100 100"/>
               <Sprite sprite="white" size="400" color="#FF0000"/>
             </object>)");
    const Image picture = Pictures::OfScreen();
    // Pixel 680 is 40 units right of the middle and inside the clip, which reaches 50; pixel 700
    // is 60 away and outside, though the sprite itself reaches 200.
    EXPECT_EQ(picture.At(680, 360), Pixel::From(Color::Red()));
    EXPECT_NE(picture.At(700, 360), Pixel::From(Color::Red()));
}

// Card, in red, lies over a larger blue sprite. The camera's size of 100 is half its height, so
// 200 units fill 64 pixels, and the card's 100 units take up pixels 16 to 48. Pixel 20 is thus on
// the card, and pixel 8 is beside it but still over the blue.
TEST_F(WidgetsTest, APartOnALayerOfItsOwnIsBakedByItsOwnCameraAlone) {
    Build(R"(<object name="Menu"><Sprite sprite="white" size="400" color="#0000FF"/>
               <object name="Card"><Sprite sprite="white" size="100" color="#FF0000"/></object>
               <object name="Eye"><Camera overlay="true" orthographic="true" size="100" near="-100" far="100"
                                          layers="Baked" enabled="false"/></object>
             </object>)");
    const Pixel red = Pixel::From(Color::Red());
    const Pixel blue = Pixel::From(Color::Blue());
    Camera& eye = Get<Camera>("Eye");
    Texture picture(64, 64);
    EXPECT_EQ(Pictures::OfScreen().At(640, 360), red);
    Pictures::Bake(eye, picture);
    EXPECT_EQ(picture.Pixels().At(32, 32).a, 0) << "nothing is on that layer yet";

    // From here the card belongs to the baking camera, and the interface's own picture shows the
    // blue beneath it.
    Find("Card").SetLayerOfTree(Layers::Named("Baked"));
    Pictures::Bake(eye, picture);
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Pixels().At(32, 32), red);
    EXPECT_EQ(picture.Pixels().At(20, 32), red);
    EXPECT_EQ(picture.Pixels().At(8, 32).a, 0) << "the menu under the card is not on that layer";
    EXPECT_EQ(Pictures::OfScreen().At(640, 360), blue) << "the interface's camera no longer draws the card";
    // A camera of the world sees every layer but the interface's, and still draws no widget.
    Camera& world = *SceneObject::Create("World")->Add<Camera>();
    world.SetEnabled(false);
    world.SetOrthographic(true);
    // Half the interface's height makes this camera cover the same units as the interface, so
    // pixel (640, 360) would show the card if widgets were drawn for it.
    world.SetOrthographicSize(InterfaceRoot::kHeight / 2);
    world.SetNearClip(-100);
    world.SetFarClip(100);
    world.SetCullingMask(Layers::Mask("*, -" + std::string(InterfaceRoot::kLayerName)));
    EXPECT_NE(Pictures::Of({&world}, 1280, 720).At(640, 360), red);

    // Putting the layer back must undo both effects: the card returns to the screen, and the baked
    // picture is cleared instead of keeping its old red.
    Find("Card").SetLayerOfTree(Layers::Named(InterfaceRoot::kLayerName));
    EXPECT_EQ(Pictures::OfScreen().At(640, 360), red);
    Pictures::Bake(eye, picture);
    EXPECT_EQ(picture.Pixels().At(32, 32).a, 0);
}

}  // namespace
