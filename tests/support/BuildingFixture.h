#pragma once

#include "game/foundation/components/OnClickProxy.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/layouts/LayoutManager.h"
#include "tests/support/PlayerFixture.h"

/// A PlayerFixture with a grid and the managers of buildings and layouts, but no camera and no interface.
class BuildingFixture : public PlayerFixture {
protected:
    BuildingFixture() {
        SceneObject* ground = SceneObject::Create("Ground");
        ground->Add<GameGrid>();
        GameGrid::SetUnlocked({0, 0, 18, 16}, true);
        ground->Add<LayoutManager>();
        ground->Add<BuildingManager>();
    }

    /// Gives the player a building and puts it on the map. Its behaviours start in the next frame.
    Building* Place(int descriptionId, GridPosition cell, BuildingFacing facing = BuildingFacing::LEFT) {
        auto* item = As<Item::BuildingItem>(Give(descriptionId));
        item->SetDefaultLayout(cell, facing);
        return item->CreateBuildingOnMap(true, Item::BuildingItem::kDefaultLayoutId);
    }

    /// Whether a behaviour took the tap.
    static bool Tap(Building* building) {
        OnClickResult result;
        building->Content()->Send("OnClickThrough", &result);
        return result.processed;
    }
};
