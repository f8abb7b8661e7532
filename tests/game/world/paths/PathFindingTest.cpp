/*
 * Checks path finding over the shared grid, and the walkable areas and waypoints that open cells
 * to pedestrians. The path finder is a single instance that keeps the links between cells once
 * built, so a test that changes the grid after a search must invalidate them before it expects a
 * new route. A search returns the cells from start to goal, or nullopt when there is no way.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/world/paths/GamePathFinding.h"
#include "game/world/paths/PedestrianWaypointsManager.h"
#include "tests/support/GridFixture.h"

class PathFindingTest : public GridFixture {
protected:
    GamePathFinding& paths = GamePathFinding::Instance();
};

TEST_F(PathFindingTest, EqualChoicesAreTakenInTheOrderOfTheLinks) {
    EXPECT_EQ(paths.FindPath({1, 1}, {1, 1}), (GridPath{{1, 1}}));
    // Going straight first or diagonally first costs the same here; the straight link wins.
    EXPECT_EQ(paths.FindPath({1, 1}, {3, 2}), (GridPath{{1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(paths.FindPath({-99, 1}, {3, 2}), std::nullopt);
}

TEST_F(PathFindingTest, LinksAreKeptUntilInvalidatedAndNeverCutACorner) {
    const GridPath diagonal{{4, 4}, {5, 5}};
    EXPECT_EQ(paths.FindPath({4, 4}, {5, 5}), diagonal);
    FakeBuilding crate({5, 4, 1, 1});
    GameGrid::AddBuilding(crate);
    // The new crate is not seen yet, as the links from before still stand.
    EXPECT_EQ(paths.FindPath({4, 4}, {5, 5}), diagonal);

    // The bounds hold only 3,3, but its neighbour 4,4 is linked anew as well. The diagonal would
    // now cut the crate's corner, so the path goes round by 4,5.
    paths.InvalidateBounds({3, 3, 1, 1});
    EXPECT_EQ(paths.FindPath({4, 4}, {5, 5}), (GridPath{{4, 4}, {4, 5}, {5, 5}}));
    // One may walk out of a blocked cell but not into it.
    EXPECT_EQ(paths.FindPath({5, 4}, {6, 4}), (GridPath{{5, 4}, {6, 4}}));
    EXPECT_EQ(paths.FindPath({6, 4}, {5, 4}), std::nullopt);
}

TEST_F(PathFindingTest, ARoomIsEnteredByItsDoorOnly) {
    FakeRoom room({5, 5, 3, 3});
    GameGrid::AddRoom(room);
    EXPECT_EQ(paths.FindPath({2, 6}, {6, 6}), std::nullopt);
    // With the last flag set, an unreachable goal yields a path to the cell before the wall
    // instead of nullopt.
    EXPECT_EQ(paths.FindPath({2, 6}, {6, 6}, {6, 6}, GridRect(), true), (GridPath{{2, 6}, {3, 6}, {4, 6}}));

    FakeBuilding door({7, 6}, BuildingFacing::RIGHT);
    GameGrid::AddBuilding(door);
    paths.Invalidate();
    const GridPath path = paths.FindPath({2, 6}, {6, 6}).value();
    // The door is in the far wall, so the way leads around the room. Only its end is compared, as
    // the door fixes those three cells.
    EXPECT_EQ(GridPath(path.end() - 3, path.end()), (GridPath{{8, 6}, {7, 6}, {6, 6}}));
}

TEST_F(PathFindingTest, AnExcludedCellEndsAPathButLeadsNowhere) {
    const std::vector<GridPosition> excluded{{2, 1}};
    // As a goal the excluded cell is accepted; below, it is walked around as a step and yields no
    // path as a start.
    EXPECT_EQ(paths.FindPath({1, 1}, {2, 1}, {2, 1}, excluded, false), (GridPath{{1, 1}, {2, 1}}));
    EXPECT_THAT(paths.FindPath({1, 1}, {3, 1}, {3, 1}, excluded, false).value(),
                testing::Not(testing::Contains(excluded[0])));
    EXPECT_EQ(paths.FindPath({2, 1}, {3, 1}, {3, 1}, excluded, false), std::nullopt);
}

TEST_F(PathFindingTest, TheBudgetEndsASearchAndTheBoxedInStepOff) {
    // The straight way from 0,0 to 3,0 has four cells, so a budget of 3 falls one short.
    EXPECT_EQ(paths.FindPath({0, 0}, {3, 0}, {3, 0}, GridRect(), false, 3), std::nullopt);
    EXPECT_NE(paths.FindPath({0, 0}, {3, 0}, {3, 0}, GridRect(), false, 4), std::nullopt);
    // This cell lies off the unlocked land, and so do its neighbours. It is linked to all eight,
    // so that someone standing there can move at all.
    EXPECT_EQ(paths.GetLinkedNodesFromNode({-5, 5}).size(), 8U);
}

// Nodes carry the scores and marks of a search, and a leftover would mislead the next one. The
// searches below end in different ways: goal found, no way, partial path and budget spent.
TEST_F(PathFindingTest, EverySearchLeavesItsNodesAsItFoundThem) {
    FakeRoom room({5, 5, 3, 3});
    GameGrid::AddRoom(room);
    paths.Invalidate();
    paths.FindPath({1, 1}, {3, 2});
    paths.FindPath({2, 6}, {6, 6});
    paths.FindPath({2, 6}, {6, 6}, {6, 6}, GridRect(), true);
    paths.FindPath({0, 0}, {9, 9}, {9, 9}, GridRect(), false, 3);
    const GridRect& bounds = paths.GetBounds();
    // XMax and YMax are the last cells inside the bounds, hence the inclusive comparison.
    for (int x = bounds.x; x <= bounds.XMax(); ++x) {
        for (int y = bounds.y; y <= bounds.YMax(); ++y) {
            const PathFindingNode& node = *paths.GetNode({x, y});
            ASSERT_FALSE(node.isOpenNode || node.isClosedNode || node.fromNode) << x << ", " << y;
            ASSERT_EQ(node.gScore + node.fScore + node.heuristic, 0) << x << ", " << y;
        }
    }
}

using WaypointsTest = GridFixture;

TEST_F(WaypointsTest, AreasAndSegmentsAreWalkableAndSpawnsTakeTurns) {
    MainController::CreateWithoutStartUp();
    // With the land locked, the walkable cells that remain come from the template alone.
    GameGrid::SetUnlocked({0, 0, 20, 20}, false);
    Templates::Define("Walks", R"(<object><WalkableAreaManager/><PedestrianWaypointsManager/>
        <object at="3.7 0 -0.5" scale="2.9 1 1.2"><WalkableArea/></object>
        <object name="A"><PathWaypoint tags="spawn, pavement" linkedPoints="@B"/></object>
        <object name="B" at="2 0 1"><PathWaypoint tags="pavement, spawn"/></object>
        <object name="C" at="9 0 9"><PathWaypoint tags="spawn" linkedPoints="@C"/></object></object>)");
    auto* waypoints = Instantiate<PedestrianWaypointsManager>("Walks");
    FrameLoop::Step();

    std::vector<GridPosition> walkable = GameGrid::GetBounds().GetGridPositions();
    std::erase_if(walkable, [](GridPosition cell) { return !GameGrid::IsGridPositionWalkable(cell); });
    // The segment from A to B gives 0,0, 1,0 and 2,1, and C, linked to itself, gives 9,9. The area
    // is floored from 3.7, -0.5 to 3,-1, and its size of 2.9 by 1.2 to two cells by one.
    EXPECT_EQ(walkable, (GridPath{{0, 0}, {1, 0}, {2, 1}, {3, -1}, {4, -1}, {9, 9}}));

    const auto spawn = [&] { return waypoints->UseRandomPavementSpawnWaypoint()->Object()->Name(); };
    // The choice is random, but neither waypoint is used twice before the other has had its turn.
    // C lacks the pavement tag and is not picked.
    EXPECT_THAT((std::vector{spawn(), spawn()}), testing::UnorderedElementsAre("A", "B"));
    EXPECT_NE(spawn(), "C");
    EXPECT_EQ(waypoints->GetVisitingSpawnWaypoint(), nullptr);
}
