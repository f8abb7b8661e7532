/*
 * Exercises the shared ground grid: the arithmetic of rectangles, which cells a building, door or
 * room may take, and what is read back once they are added, moved or removed. Buildings take cells
 * in layers, rooms own cells and so create walls, and a separate occupied flag does not hinder
 * building. The grid tests write and read through GameGrid's static calls, so the order of those
 * calls matters. Area lookup and manager registration follow at the end.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "game/world/ground/AreaDatabase.h"
#include "game/world/ground/FreeSpots.h"
#include "game/world/ground/GroundManagers.h"
#include "tests/support/GridFixture.h"

using testing::ElementsAre;
using enum BuildingFacing;

TEST(GridRectTest, MeasuresAndCompares) {
    const GridRect rect(2, 3, 4, 5);
    EXPECT_EQ(rect.GetPositionInCentre(), (GridPosition{4, 5}));
    // The ring starts at the corner 1,2 and runs along the low row, up the far column, back along
    // the high row and down: 6 + 6 + 5 + 5 = 22 cells.
    const std::vector<GridPosition> ring = rect.GetSurroundingGridPositions();
    ASSERT_EQ(ring.size(), 22U);
    EXPECT_THAT((std::vector{ring[0], ring[6], ring[11], ring[21]}),
                ElementsAre(GridPosition{1, 2}, GridPosition{6, 3}, GridPosition{6, 8}, GridPosition{1, 3}));
    EXPECT_TRUE(rect.IsAdjacentTo({6, 3, 1, 1}));
    // Adjacency needs a shared edge: touching at a corner fails, and so does overlapping.
    EXPECT_FALSE(rect.IsAdjacentTo({6, 8, 1, 1}));
    EXPECT_FALSE(rect.IsAdjacentTo({5, 3, 2, 1}));
    // The cell 6,8 is one step past the last cell 5,7 on each axis. That makes 2 here but 0 for
    // GridDistanceToBounds, so the two measures cannot be swapped.
    EXPECT_EQ(rect.DistanceFromGridPosition({6, 8}), 2);
    EXPECT_EQ((GridPosition{6, 8}).GridDistanceToBounds(rect), 0);

    GridRect changed(0, 0, 10, 10);
    changed.Encapsulate({-5, 0, 2, 2});
    EXPECT_EQ(changed, GridRect(-5, 0, 15, 10));
    // The crop keeps the overlap, x 8 to 9 and y 0 to 2.
    changed.CropWithin({8, -3, 9, 6});
    EXPECT_EQ(changed, GridRect(8, 0, 2, 3));
}

using GridTest = GridFixture;

TEST_F(GridTest, AFootprintMustBeFreeUnlockedAndInOneRoom) {
    FakeBuilding table({5, 5, 1, 1});
    FakeBuilding rug({7, 5, 1, 1}, GroundLayer::Rug);
    FakeRoom room({10, 10, 4, 4});
    GameGrid::AddBuilding(table);
    GameGrid::AddBuilding(rug);
    GameGrid::AddRoom(room);
    GameGrid::SetOccupied(GridRect(1, 1, 2, 2), true);

    // A 2 by 1 footprint facing LEFT covers the cell at x + 1 as well; UP turns it to cover y + 1
    // instead. At 4,5 it therefore hits the table only when facing LEFT, at 9,10 it straddles the
    // room's edge, and at 19,0 it runs off the unlocked land. The last case lies on cells flagged
    // occupied and still fits.
    const struct {
        GridPosition at;
        BuildingFacing facing;
        GroundLayer layer;
        bool fits;
    } cases[] = {
        {{4, 5}, LEFT, GroundLayer::Default, false},  {{4, 5}, UP, GroundLayer::Default, true},
        {{4, 5}, LEFT, GroundLayer::Rug, true},       {{7, 5}, LEFT, GroundLayer::Rug, false},
        {{7, 5}, LEFT, GroundLayer::Default, true},   {{9, 10}, LEFT, GroundLayer::Default, false},
        {{10, 10}, LEFT, GroundLayer::Default, true}, {{19, 0}, LEFT, GroundLayer::Default, false},
        {{1, 1}, LEFT, GroundLayer::Default, true},
    };
    for (const auto& [at, facing, layer, fits] : cases) {
        EXPECT_EQ(GameGrid::IsGridPositionValidForBuilding(at, {2, 1}, facing, nullptr, layer), fits) << at.ToString();
    }
    // The building passed in is ignored, so one being moved does not collide with itself. A
    // footprint without size is refused.
    EXPECT_TRUE(GameGrid::IsGridPositionValidForBuilding({4, 5}, {2, 1}, LEFT, &table, GroundLayer::Default));
    EXPECT_FALSE(GameGrid::IsGridPositionValidForBuilding({2, 8}, {0, 0}, LEFT, nullptr, GroundLayer::Default));
}

TEST_F(GridTest, ABuildingPutUpByTheGameKeepsItsPlaceWhenFreeElseTakesTheLowestRankedFreeSpot) {
    FakeBuilding stall({5, 5, 2, 2});
    GameGrid::AddBuilding(stall);
    const auto near = [](GridPosition at) {
        return [at](GridPosition spot) { return std::abs(spot.x - at.x) + std::abs(spot.y - at.y); };
    };

    std::optional<FreeSpots::Place> place =
        FreeSpots::FindPlace({2, 2}, FreeSpots::Place{{10, 10}, UP}, near({10, 10}));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->position, (GridPosition{10, 10}));
    EXPECT_EQ(place->facing, UP) << "a free place keeps its facing";

    // The stall covers 5,5 to 6,6, so a 2 by 2 building must shift two cells along one axis. Four
    // spots rank 2, and 5,3 has the lowest y. The wished facing is not carried over to a spot
    // found this way.
    place = FreeSpots::FindPlace({2, 2}, FreeSpots::Place{{5, 5}, UP}, near({5, 5}));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->position, (GridPosition{5, 3})) << "the nearest free spot, the lowest row first among equals";
    EXPECT_EQ(place->facing, LEFT);

    GameGrid::SetUnlocked({0, 0, 20, 20}, false);
    EXPECT_FALSE(FreeSpots::FindPlace({2, 2}, FreeSpots::Place{{10, 10}, UP}, near({10, 10}))) << "no land, no room";
}

TEST_F(GridTest, ABuildingIsRemovedFromWhereItWasAdded) {
    std::vector<std::string> events;
    GameGrid::OnBuildingAdded().Subscribe(this, [&](IBuilding*) { events.emplace_back("added"); });
    GameGrid::OnGridChanged().Subscribe(this, [&] { events.emplace_back("changed"); });
    FakeBuilding stall({5, 5, 2, 2});
    GameGrid::AddBuilding(stall);
    EXPECT_THAT(events, ElementsAre("changed", "added"));
    EXPECT_FALSE(GameGrid::IsGridPositionWalkableAndUnoccupied({6, 6}));

    // The grid is not told of this move, so removal must clear the cells written at 5,5, not those
    // at 12,12.
    stall.SetPosition({12, 12});
    GameGrid::RemoveBuilding(stall);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({6, 6}), nullptr);
    EXPECT_TRUE(GameGrid::IsGridPositionWalkableAndUnoccupied({6, 6}));
}

TEST_F(GridTest, AMovedBuildingLeavesNoCellBehindWhereverItWasWritten) {
    FakeBuilding stall({2, 2, 2, 2});
    FakeBuilding neighbour({8, 8, 1, 1});
    GameGrid::AddBuilding(stall);
    stall.SetPosition({7, 7});
    // Added twice with no removal between, the stall was written at 2,2 and at 7,7, and the
    // neighbour then takes 8,8 from it. One removal must clear both places, but only the cells
    // that still hold the stall.
    GameGrid::AddBuilding(stall);
    GameGrid::AddBuilding(neighbour);
    stall.SetPosition({15, 15});
    GameGrid::RemoveBuilding(stall);
    for (const GridPosition cell : {GridPosition{2, 2}, GridPosition{3, 3}, GridPosition{7, 7}, GridPosition{7, 8}}) {
        EXPECT_EQ(GameGrid::GetBuildingAtGridPosition(cell), nullptr) << cell.ToString();
        EXPECT_TRUE(GameGrid::IsGridPositionWalkableAndUnoccupied(cell)) << cell.ToString();
    }
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({8, 8}), &neighbour) << "a cell taken over by another keeps it";
    GameGrid::RemoveBuilding(stall);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({8, 8}), &neighbour);

    FakeRoom room({0, 0, 6, 6});
    GameGrid::AddRoom(room);
    FakeBuilding door({5, 2}, RIGHT);
    GameGrid::AddBuilding(door);
    // Walls follow the same rule. The wall of 5,2 facing RIGHT is also that of 6,2 facing LEFT, so
    // both sides are checked at both places.
    door.SetPosition({5, 4});
    GameGrid::AddBuilding(door);
    GameGrid::RemoveBuilding(door);
    for (const GridPosition cell : {GridPosition{5, 2}, GridPosition{5, 4}}) {
        EXPECT_TRUE(GameGrid::IsGridPositionValidForWallBuilding(cell, RIGHT, true, nullptr)) << cell.ToString();
        EXPECT_TRUE(GameGrid::IsGridPositionValidForWallBuilding(cell + GridPosition{1, 0}, LEFT, true, nullptr))
            << cell.ToString();
    }
}

TEST_F(GridTest, ADoorTakesBothSidesOfItsWall) {
    FakeRoom room({0, 0, 4, 6});
    FakeRoom overlapping({3, 5, 3, 3});
    GameGrid::AddRoom(room);
    GameGrid::AddRoom(overlapping);
    // The cell 3,5 lies in both rooms and stays with the first one added. There is no wall between
    // 2,4 and 3,4, as one room holds both, so no door fits there.
    EXPECT_EQ(GameGrid::GetRoom({3, 5}), &room);
    EXPECT_FALSE(GameGrid::IsGridPositionValidForWallBuilding({2, 4}, RIGHT, true, nullptr));

    FakeBuilding door({3, 4}, RIGHT);
    GameGrid::AddBuilding(door);
    // From outside, 4,4 facing LEFT is the wall the door stands in. With the flag set the door
    // blocks it, unless that door is passed as the one to ignore.
    EXPECT_FALSE(GameGrid::IsGridPositionValidForWallBuilding({4, 4}, LEFT, true, nullptr));
    EXPECT_TRUE(GameGrid::IsGridPositionValidForWallBuilding({4, 4}, LEFT, true, &door));
    EXPECT_TRUE(GameGrid::IsGridPositionValidForWallBuilding({4, 4}, LEFT, false, nullptr));
    GameGrid::RemoveBuilding(door);
    EXPECT_TRUE(GameGrid::IsGridPositionValidForWallBuilding({4, 4}, LEFT, true, nullptr));
}

TEST_F(GridTest, WhatLiesOutsideReadsAsEmptyAndIsNotWritten) {
    // Of the three cells from x 29 only the first is on the grid; unclipped, the next would spill
    // into -10,4. The second building's far edge, INT_MAX - 1 + 5, does not fit an int.
    FakeBuilding overhanging({29, 3, 3, 1});
    FakeBuilding farAway({INT_MAX - 1, INT_MIN, 5, 5});
    FakeBuilding askew({3, 3}, static_cast<BuildingFacing>(9));
    for (FakeBuilding* building : {&overhanging, &farAway, &askew}) {
        GameGrid::AddBuilding(*building);
    }
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({29, 3}), &overhanging);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({30, 3}), nullptr);
    EXPECT_EQ(GameGrid::GetBuildingAtGridPosition({-10, 4}), nullptr) << "the next row must not be written";
    EXPECT_EQ(GameGrid::Map().GetBuildingInWall({3, 3}, askew.Facing()), nullptr);

    FakeRoom huge({5, 5, INT_MAX, INT_MAX});
    GameGrid::AddRoom(huge);
    GameGrid::SetWalkable({-11, 0}, true);
    EXPECT_EQ(GameGrid::GetRoom({29, 24}), &huge);
    EXPECT_EQ(GameGrid::GetRoom({30, 24}), nullptr);
    EXPECT_FALSE(GameGrid::IsGridPositionWalkable({-11, 0}));
    EXPECT_FALSE(GameGrid::HasWall({INT_MAX, INT_MAX}));
    // A float beyond the range of int has no defined conversion, so the result must be held to the
    // grid's edges, 29 and -5.
    EXPECT_EQ(GameGrid::FromWorldPosition({1e20f, 0, -7.5f}), (GridPosition{29, -5}));
}

TEST_F(GridTest, ReachableCellsAreTheFreeOnesOfASquare) {
    GameGrid::SetOccupied(GridPosition{9, 9}, true);
    // A square of side 4 around 10,10 runs from 10 - 2 = 8 to 11: 16 cells less the occupied one.
    const std::vector<GridPosition> cells = GameGrid::GetReachableGridPositions({10, 10}, 4);
    EXPECT_EQ(cells.size(), 15U);
    EXPECT_EQ(cells.front(), (GridPosition{8, 8}));
    EXPECT_EQ(cells.back(), (GridPosition{11, 11}));
}

TEST_F(GridTest, SceneryBlocksActorsButNotBuildings) {
    Templates::Define("Scenery", R"(<object><StaticMapObjectManager/>
        <object at="4.7 0 1.2"><StaticMapObject gridWidth="2" gridHeight="3"/></object></object>)");
    Instantiate("Scenery");
    FrameLoop::Step();
    // The position 4.7, 1.2 is floored to 4,1, so the object covers x 4 to 5 and y 1 to 3. A
    // building may still take exactly those cells.
    EXPECT_TRUE(GameGrid::IsGridPositionOccupied({5, 3}));
    EXPECT_FALSE(GameGrid::IsGridPositionOccupied({6, 3}));
    EXPECT_TRUE(GameGrid::IsBoundsValidForBuilding({4, 1, 2, 3}));
}

TEST(AreaTest, AreasAreFoundByTagAndSpanTheGrid) {
    GameData::Load(R"(<area id="14001" width="10" height="10"><tag>Town</tag></area>
                      <area id="14002" x="10" y="2" width="5" height="5"><tag>Town</tag><tag>Default</tag></area>
                      <area id="14003" x="10" y="10"><tag>Town</tag></area>)");
    const AreaDatabase& areas = AreaDatabase::Instance();
    // The third area gives no size and counts as 1 by 1, so its y of 10 makes the height 11.
    EXPECT_EQ(areas.CalculateGridBounds(), GridRect(0, 0, 15, 11));
    // 14002 borders 14001 at x 10, while 14003 meets it only at a corner and is left out.
    EXPECT_EQ(areas.FindAdjacentAreas(*areas.FindAreaDescriptionWithTag(AreaTag::Town), "Town"),
              areas.DefaultAreaDescriptions());
}

TEST(GroundManagersTest, ANameWithoutAPlaceIsRefused) {
    EXPECT_THROW(RegisterGroundManager<Component>("QuestsManager"), std::logic_error);
}
