#include "engine/scene/SceneObject.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Widget.h"
#include "tests/support/Journey.h"

namespace {

using HudJourney = Journey;

int CountLayouts(const Driver& game) {
    int count = 0;
    for (const ChildLayout* layout : game.Object("Interface").GetAllInChildren<ChildLayout>(Inactive::Include)) {
        count += layout->LayoutCount();
    }
    return count;
}

float LeftEdge(const SceneObject& entry) {
    return entry.LocalPosition().x + entry.Get<Widget>()->LocalRect().Min().x;
}

float RightEdge(const SceneObject& entry) {
    return entry.LocalPosition().x + entry.Get<Widget>()->LocalRect().Max().x;
}

TEST_F(HudJourney, AStillHudLaysOutNothingAndAChangeStillDoes) {
    EnterWorld({.level = 5});
    WaitUntilAtRest();
    game.Step();
    int layouts = CountLayouts(game);
    game.Step();
    EXPECT_EQ(CountLayouts(game), layouts) << "nothing moved";

    // A wider purse, with nothing added or hidden: it keeps its gap to the cash.
    SceneObject& coins = game.Object("Counters/Coins");
    SceneObject& cash = game.Object("Counters/Cash");
    const auto gap = [&] { return LeftEdge(cash) - RightEdge(coins); };
    const float gapBefore = gap();
    Widget& purse = *coins.Get<Widget>();
    purse.SetWidth(purse.Width() + 40);
    game.Step();
    EXPECT_GT(CountLayouts(game), layouts);
    EXPECT_FLOAT_EQ(gap(), gapBefore);

    // A hidden button, and those after it move up.
    layouts = CountLayouts(game);
    SceneObject& orders = game.Object("OrdersButton");
    SceneObject& thoughts = game.Object("ThoughtsButton");
    const float thoughtsAt = thoughts.LocalPosition().x;
    orders.SetActive(false);
    game.Step();
    EXPECT_GT(CountLayouts(game), layouts);
    EXPECT_LT(thoughts.LocalPosition().x, thoughtsAt);
}

}  // namespace
