/*
 * Checks the aids shown while a plot is edited: its boundary lines, the fading of what hides a
 * building, the fit of doors and benches against walls, and the search for a free cell. The
 * combiner is tried by itself, while the other tests enter a plot first and bring in or look up
 * buildings there. A building that is brought floats until it is placed, so its facing and whether
 * it fits can be read at each position.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/foundation/geometry/Box3DInt.h"
#include "game/world/editing/EditingBoundaryLines.h"
#include "game/world/editing/GhostManager.h"
#include "tests/support/EditingJourney.h"
#include "tests/support/GridFixture.h"

namespace {

using EditingAids = EditingJourney;

// The newest segment stands first, so the bridge from (0, 1) to (0, 2) meets the second one before
// the first and turns it into (0, 1) to (0, 3). It is not then joined to the first, although they
// touch at (0, 1). The last segment runs across and stays apart, which makes three.
TEST(LineSegmentCombiner, ABridgeJoinsOnlyTheFirstSegmentItMeets) {
    LineSegmentCombiner combiner;
    combiner.CombineLineSegment({{0, 1}, {0, 0}});
    combiner.CombineLineSegment({{0, 2}, {0, 3}});
    combiner.CombineLineSegment({{0, 1}, {0, 2}});
    combiner.CombineLineSegment({{0, 3}, {1, 3}});
    ASSERT_EQ(combiner.lineSegments.size(), 3);
    EXPECT_EQ(combiner.lineSegments[1].point1, Vec2(0, 1));
    EXPECT_EQ(combiner.lineSegments[1].point2, Vec2(0, 3));
    EXPECT_EQ(combiner.lineSegments[2].point2, Vec2(0, 1));
}

TEST_F(EditingAids, TheFirstPlotHasFourEdges) {
    EnterPlot({});
    EXPECT_EQ(EditingBoundaryLines::GetBounaryLineSegments().size(), 4);
}

TEST_F(EditingAids, WhatStandsInFrontFadesByItsHeightAndDistance) {
    EnterPlot({{kFlowerBed, {1, 1}}, {kAppleTree, {6, 6}}});
    const SceneObject* tree = Find(kAppleTree)->Content();
    struct Case {
        GridPosition target;
        float treeHeight;
        float alpha;
    };
    for (const Case& row : {Case{{8, 8}, 1, 0.5f}, {{9, 7}, 4, 0.75f}, {{9, 7}, 2, 1}, {{5, 5}, 8, 1}}) {
        // The tree's height is changed through its collider, so that one tree serves for each row.
        tree->Get<BoxCollider>()->SetSize({2, row.treeHeight, 2});
        GhostManager::Instance().FocusOn(Find(kFlowerBed)->Content(), GridRect(row.target, {1, 1}).ToBox3DInt());
        const Material* material = tree->GetInChildren<Renderer>()->SharedMaterial();
        const bool isFaded = material->GetShader().blend == Shader::Blend::Transparent;
        // The alpha is read just from a transparent material; an opaque one counts as 1, which is
        // what the rows without fading expect.
        EXPECT_EQ(isFaded ? material->GetFloat("_ParamAlpha") : 1, row.alpha) << row.target.ToString();
        GhostManager::Instance().Restore();
        EXPECT_EQ(material->RenderQueue(), kOpaqueQueue);
    }
}

TEST_F(EditingAids, ADoorFindsItsWallAndABenchNeverStraddlesOne) {
    constexpr int kDoor = 250201;
    EnterPlot({});
    const auto room = Make<FakeRoom>(GridRect(4, 4, 4, 4));
    GameGrid::AddRoom(*room);

    // The room covers x from 4 to 7. Unturned, the bench takes (3, 5) and (4, 5) with the wall
    // between them; turned, it takes (3, 5) and (3, 6) and stays outside.
    Bring(kBench, {3, 5});
    EXPECT_FALSE(Floating()->IsPlaceable());
    Floating()->RotateBuilding();
    EXPECT_TRUE(Floating()->IsPlaceable());

    Bring(kDoor, {5, 5});
    EXPECT_FALSE(Floating()->IsPlaceable());
    Floating()->PlaceBuildingAtGridPosition({5, 7});
    EXPECT_EQ(Floating()->EditingFacing(), BuildingFacing::UP);
    EXPECT_EQ(Floating()->Object()->FindChild("outlines")->ChildCount(), 2);
    ASSERT_TRUE(Floating()->IsPlaceable());
    Mode()->TryPlaceEditBuilding();

    // From (5, 8) the second door looks down on the same stretch of wall that the first took from
    // (5, 7). It finds the wall and turns to it, but the place is taken.
    Bring(kDoor, {5, 5});
    Floating()->PlaceBuildingAtGridPosition({5, 8});
    EXPECT_EQ(Floating()->EditingFacing(), BuildingFacing::DOWN);
    EXPECT_FALSE(Floating()->IsPlaceable());
}

TEST_F(EditingAids, TheSearchGoesRoundInDiamonds) {
    // Below the bingo fair's level, so that its hall does not take the corner that the search should find.
    EnterPlot({}, {.level = 5, .coins = 1000, .cash = 100});
    const auto search = [](GridPosition start, int index) {
        return EditingMode::FindPlaceableGridPositionForBuilding(*Kind(kFlowerBed), start, index);
    };
    // A free start is returned itself. From (-2, 5) the nearest cell of the plot is (0, 5), two
    // steps away, and from (-2, -3) it is the corner (0, 0), five steps away. With 0 as the last
    // argument the start comes back although it lies outside.
    EXPECT_EQ(search({5, 5}, 2), (GridPosition{5, 5}));
    EXPECT_EQ(search({-2, 5}, 1), (GridPosition{0, 5}));
    EXPECT_EQ(search({-2, -3}, 3), (GridPosition{0, 0}));
    EXPECT_EQ(search({-3, -3}, 0), (GridPosition{-3, -3}));
}

}  // namespace
