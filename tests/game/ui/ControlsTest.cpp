/*
 * Exercises small interface widgets one at a time, each built from a short piece of markup and
 * driven by running the scene for a given time. Most checks look at where a widget ends up after
 * an animation, a scroll or a change of layout, with a tolerance where positions are computed in
 * floats. DepthTracker needs no scene and is tested by plain calls.
 */
#include <fmt/core.h>

#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/widgets/DepthTracker.h"
#include "game/ui/widgets/GridScroller.h"
#include "game/ui/widgets/LoadingBar.h"
#include "game/ui/widgets/ValueLabel.h"
#include "tests/support/MenuFixture.h"

namespace {

using ControlsTest = MenuFixture;

// A bar 206 wide has a fill of 200 at full progress, so a progress of 0.5 ends at 100. Progress
// below zero counts as empty and hides the fill.
TEST_F(ControlsTest, ABarHidesWhenEmptyAndAJumpEndsItsEasing) {
    auto& bar = *Build("<object from='UI/Kit/LoadingBar' width='206'/>").GetInChildren<LoadingBar>();
    const Widget& fill = *bar.Object()->Get<Widget>();
    bar.SetProgress(-1);
    EXPECT_FALSE(fill.Object()->IsActiveSelf());
    bar.SetProgress(0.5f, true);
    Run(0.2f);
    EXPECT_TRUE(fill.Object()->IsActiveSelf() && fill.Width() > 0 && fill.Width() < 100);
    Run(0.4f);
    EXPECT_EQ(fill.Width(), 100);

    // The jump to 7 is clamped to full. The run of 0.6 seconds is as long as the first easing was
    // given, so an easing towards 0.1 that outlived the jump would show as a fill of about 20
    // instead of 200.
    bar.SetProgress(0.1f, true);
    bar.SetProgress(7);
    Run(0.6f);
    EXPECT_EQ(fill.Width(), 200);
}

/// A tooltip on a card of a strip that is still gliding comes out where the card stood when it was tapped; its bubble
/// keeps within the screen as the card goes on towards the edge, its tail still on the card.
TEST_F(ControlsTest, ATooltipsBubbleStaysOnTheScreenWhileItsCardMoves) {
    SceneObject& card = Build("<object name='Card'><object name='Tip' from='UI/ToolTips/Frame'/></object>");
    const Rect screen = InterfaceRoot::ScreenRect();
    const Widget& body = *Scenes::Find("Tip/Body")->Get<Widget>();
    // The frame run after each move lets the tooltip follow its card before anything is measured.
    const auto cardAt = [&](float x) {
        card.SetPosition(Vec3(x, card.Position().y, card.Position().z));
        Run();
    };
    cardAt(screen.x + 100);
    EXPECT_GE(body.WorldRect().x, screen.x);
    // The offsets bring the card within 10 units of either edge, closer than the bubble can
    // follow. The step from the left edge to the right one also checks that a shift made for one
    // side does not linger on the other.
    for (const float x : {screen.x + 40, screen.x + 10, screen.Max().x - 10, screen.x + 100}) {
        SCOPED_TRACE(x - screen.x);
        cardAt(x);
        EXPECT_GE(body.WorldRect().x, screen.x - 0.5f);
        EXPECT_LE(body.WorldRect().Max().x, screen.Max().x + 0.5f);
        EXPECT_NEAR(Scenes::Find("Tip/Tail")->Position().x, x, 0.5f) << "the tail stays on its card";
    }
    cardAt(screen.x + screen.width / 2);
    EXPECT_NEAR(body.WorldRect().x + body.WorldRect().width / 2, screen.x + screen.width / 2, 0.5f)
        << "back in the middle, the bubble stands over its tail again";
}

// Counting takes about a second, so half a second shows about 50 of 100. The second target is set
// after that and must still end exactly: a float near 123456789 has steps of 8 and would show
// 123456792.
TEST_F(ControlsTest, ANumberCountsToItsExactValue) {
    auto& number = *Build("<Label/><ValueLabel/>").Get<ValueLabel>();
    number.SetValue(100, true);
    Run(0.5f);
    EXPECT_NEAR(number.DisplayValue(), 50, 3);
    number.SetValue(123456789, true);
    Run(1.1f);
    EXPECT_EQ(TextOf("Built"), "123456789");
}

TEST_F(ControlsTest, AHeldButtonRepeatsOnceForEachInterval) {
    SceneObject& button = Build(R"(<ClickInterceptor/>
                                   <MenuButtonPressable onPress='ClickInterceptor.OnClick'/>)");
    int repeats = 0;
    button.Get<ClickInterceptor>()->ClickInterceptEvent.Subscribe(this, [&] { ++repeats; });
    // A quick tap just before must not leave a second repeater running.
    button.Send("OnPress", true);
    // No frame passes between the two presses, so the release itself must stop the first repeater.
    // Were it to live on, the 1.7 seconds of holding would count more than the three repeats of a
    // single one.
    button.Send("OnPress", false);
    button.Send("OnPress", true);
    Run(1.7f);
    button.Send("OnPress", false);
    // Time runs on after the release to show that no further repeat arrives.
    Run(1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(ControlsTest, AScrollerBringsAnEntryToItsAnchorAsFarAsTheListReaches) {
    SceneObject& built = Build(R"(
        <GridScroller draggablePanel='@List' grid='@List'/>
        <object name='List' from='UI/Kit/List' cell='500 100'>
          <object name='View/Grid'><object name='Row' from='UI/Kit/Card' size='500 100' repeat='20'/></object>
        </object>)");
    auto& scroller = *built.Get<GridScroller>();
    // Entries count from 0 while the repeated rows are named from 1, so entry 9 is Row10.
    scroller.ScrollToEntry(9, GridScroller::Anchor::CENTER);
    Run(2);
    const Rect view = scroller.DraggablePanel()->GetPanel().WorldViewRect();
    EXPECT_NEAR(Scenes::Find("Row10")->Position().y, view.Center().y, 1);

    scroller.ScrollToEntry(19, GridScroller::Anchor::TOP_LEFT);
    Run(2);
    // The last row cannot reach the top, as no content follows it, so the list stops with that row
    // at the bottom. A row is 100 tall and placed by its centre, hence 50 less for its lower edge,
    // and the view's y is its lower edge too.
    EXPECT_NEAR(Scenes::Find("Row20")->Position().y - 50, view.y, 1);
}

TEST_F(ControlsTest, AListPutBackWhereItWasGoesNoFurtherThanWhatItStillHolds) {
    SceneObject& built = Build(R"(
        <object name='List' from='UI/Kit/List' cell='500 100'>
          <object name='View/Grid'><object name='Row' from='UI/Kit/Card' size='500 100' repeat='20'/></object>
        </object>)");
    ScrollView& list = *built.GetInChildren<ScrollView>();
    // Gives the grid time to lay out its rows, so that there is content to scroll through when the
    // list is moved.
    Run(0.1f);
    list.MoveBy({0, 1500});
    const Vec2 leftAt = list.ScrollPosition();
    constexpr int kRowsLeft = 5;
    for (int row = kRowsLeft + 1; row <= 20; ++row) {
        Scenes::Find(fmt::format("Row{}", row))->SetActive(false);
    }
    // The grid has to close up around the five remaining rows before the position is restored.
    // They come to 500 units, so the remembered offset of up to 1500 now lies beyond the end and
    // must be cut back.
    Run(0.1f);
    Utils::WidgetUtils::RestoreScrollViewPosition(&list, leftAt);
    const Rect window = list.GetPanel().WorldViewRect();
    EXPECT_NEAR(Scenes::Find("Row5")->Position().y - 50, window.y, 1) << "the last row stands at the window's foot";
}

TEST_F(ControlsTest, ALabelTakesTheSizeOfTheFontThatReplacesItsOwn) {
    SceneObject& built = Build(R"(<LabelFontSettings font='Medium' labelFontSizeScaler='1.2'/>
                                  <Label fontSize='30'/><LabelFontHandler/>)");
    // With the replacement in place the size is 30 × 1.2 = 36, and without it 30 again, so the
    // scale must apply to the label's own size and not to the last result. The null case comes
    // last and leaves the shared default font without a replacement.
    for (const auto& [replacement, size] : {std::pair(Font::Find("Medium"), 36), {nullptr, 30}}) {
        Font::Default().SetReplacement(replacement);
        built.Send("OnLocalize");
        EXPECT_EQ(built.Get<Label>()->FontSize(), size);
    }
}

// After 0, 1 and 2 are handed out and 1 is released, the next request fills the gap with 1. The
// one after it gets 3, since 2 is still in use.
TEST(DepthTrackerTest, AReleasedDepthIsUsedAgainFirst) {
    DepthTracker depths;
    for (const int expected : {0, 1, 2}) {
        EXPECT_EQ(depths.GetAvailableDepth(), expected);
    }
    depths.ReleaseDepth(1);
    EXPECT_EQ(depths.GetAvailableDepth(), 1);
    EXPECT_EQ(depths.GetAvailableDepth(), 3);
}

}  // namespace
