/*
 * Stands in for buildings and rooms with plain rectangles, so that grid and pathing code can be
 * tested without scene objects or layouts. Both fakes answer from the bounds they hold, and
 * setting a position or size rewrites those bounds. The fixture registers an area, adds a GameGrid
 * to the scene and unlocks part of it before a test's body runs.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/rooms/IRoom.h"
#include "tests/support/GameDataFixture.h"

/// A footprint with nothing behind it. One that is set into a wall lets everybody through, like a door.
class FakeBuilding : public Managed, public IBuilding, public IPathingModifier {
public:
    explicit FakeBuilding(GridRect bounds, GroundLayer layer = GroundLayer::Default) : bounds(bounds) {
        description->groundLayer = layer;
    }
    // A door takes one cell: its bounds start at the cell with size 1 by 1, and its facing tells
    // which wall it is set into.
    FakeBuilding(GridPosition cell, BuildingFacing wall) : bounds(cell, {1, 1}), facing(wall), isDoor(true) {}

    int Id() const override { return 0; }
    SceneObject* GetSceneObject() const override { return nullptr; }
    BuildingFacing Facing() const override { return facing; }
    void SetFacing(BuildingFacing value) override { facing = value; }
    GridPosition Position() const override { return bounds.Position(); }
    void SetPosition(GridPosition value) override { bounds = {value, bounds.Size()}; }
    BuildingItemDescription* GetBuildingItemDescription() const override { return description; }
    // Null even for a door, which calls itself a wall building below, so this fake suits code that
    // does not follow the pointer.
    WallBuilding* GetWallBuilding() const override { return nullptr; }
    bool IsWallBuilding() const override { return isDoor; }
    bool IsDoubleSidedWallBuilding() const override { return isDoor; }
    GridRect BoundsOnGrid() const override { return bounds; }
    // The interface asks for a mutable pointer from a const method, hence the cast. A plain
    // footprint gives null and so offers no pathing of its own.
    IPathingModifier* PathingModifier() const override { return isDoor ? const_cast<FakeBuilding*>(this) : nullptr; }
    bool IsBuildable() const override { return false; }
    void UpdateTransform() override {}
    bool IsPassableFromSelf(int, int, int, int) const override { return true; }
    bool IsPassableToSelf(int, int, int, int) const override { return true; }

private:
    // Each fake makes its own description, so the layer that the constructor writes into it does
    // not reach another fake.
    const Ptr<BuildingItemDescription> description = Make<BuildingItemDescription>();
    GridRect bounds;
    BuildingFacing facing = BuildingFacing::LEFT;
    bool isDoor = false;
};

/// A rectangle with a wall all round.
class FakeRoom : public Managed, public IRoom {
public:
    explicit FakeRoom(GridRect bounds) : bounds(bounds) {}
    SceneObject* GetSceneObject() const override { return nullptr; }
    RoomItemLayout* GetLayout() const override { return nullptr; }
    GridRect LayoutBounds() const override { return bounds; }
    int DefaultTileId() const override { return 0; }
    GridPosition Position() const override { return bounds.Position(); }
    void SetPosition(GridPosition value) override { bounds = {value, bounds.Size()}; }
    Vec2Int Size() const override { return bounds.Size(); }
    void SetSize(Vec2Int value) override { bounds = {bounds.Position(), value}; }

private:
    GridRect bounds;
};

/// A grid from (-10, -5) to (30, 25), of which the cells from (0, 0) to (20, 20) are unlocked.
class GridFixture : public testing::Test, public Managed {
protected:
    GridFixture() {
        // The area gives a corner and a size: -10 + 40 = 30 and -5 + 30 = 25 are its far edges.
        GameData::Load(R"(<area id="14001" x="-10" y="-5" width="40" height="30"/>)");
        SceneObject::Create("Ground")->Add<GameGrid>();
        GameGrid::SetUnlocked({0, 0, 20, 20}, true);
    }
};
