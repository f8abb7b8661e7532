/*
 * Starts a journey on a plot cleared of the player's buildings and rooms, then drives the editing
 * mode with taps and drags. EnterPlot comes first; after it a test picks up a building or brings a
 * new one, moves it with DragTo and reads the resulting method names from TakeEdits.
 */
#pragma once

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "game/world/rooms/RoomItem.h"
#include "tests/support/Journey.h"

/// A journey on a plot that holds only the buildings that the test names.
class EditingJourney : public Journey {
protected:
    static constexpr int kFlowerBed = 250001;
    static constexpr int kBench = 250003;
    static constexpr int kAppleTree = 250004;
    static constexpr int kWishingWell = 250005;
    static constexpr int kWelcomeSign = 250301;

    struct Placement {
        int kind;
        GridPosition cell;
    };

    /// The player's own `prepare` runs once the plot is set.
    void EnterPlot(std::vector<Placement> placements,
                   PreparedPlayer player = {.level = 10, .coins = 1000, .cash = 100}) {
        // The capture copies the test's own prepare before the assignment replaces it, so the new
        // function can still call it.
        player.prepare = [placements, more = player.prepare](LocalPlayer& owner) {
            // Removal must come before the loop, or it would take the new buildings away again.
            owner.RemoveAllItemsWithType<Item::BuildingItem>();
            owner.RemoveAllItemsWithType<Item::RoomItem>();
            for (const Placement& placement : placements) {
                const Ptr<Item::BuildingItem> item = Kind(placement.kind)->CreateBuildingItem();
                item->SetDefaultLayout(placement.cell, BuildingFacing::LEFT);
                owner.AddItem(item);
            }
            if (more) {
                more(owner);
            }
        };
        EnterWorld(std::move(player));
        LookAtThePlot();
        // The result is dropped so that the test's next take does not begin with the methods of
        // entering the world.
        TakeMethods();
    }

    /// TakeMethods, without the shop's book-keeping of what is new.
    std::vector<std::string> TakeEdits() {
        std::vector<std::string> methods = TakeMethods();
        std::erase(methods, "UpdateBadgeStates");
        return methods;
    }

    void LookAtThePlot() {
        game.Wait(1.2);
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(8, 8, 90, {}, {}, 0);
        game.Wait(0.2);
    }

    static BuildingItemDescription* Kind(int id) {
        return DescriptionDatabase::FindDescription<BuildingItemDescription>(id);
    }
    /// Null unless one of the player's own is in the scene.
    static Building* Find(int kind) {
        return BuildingManager::Instance()->GetBuildingWithBuildingItem(Player().FindItem(kind));
    }
    // Floating asks for the mode again while a building is being edited, so it relies on a
    // repeated start giving back the running mode.
    static EditingMode* Mode() { return GameGround::Instance()->StartGameMode<EditingMode>(); }
    static EditBuilding* Floating() { return Mode()->GetEditBuilding(); }
    // Aims half a unit into the cell on x and z: a world position of 4, 0, 7 becomes 4.5, 0, 7.5.
    static Target At(GridPosition cell) { return Target::InWorld(GameGrid::ToWorldPosition(cell) + Vec3(0.5, 0, 0.5)); }

    // The building must be in the scene already, as the result of Find is used unchecked. The mode
    // gets one frame before the tap.
    void PickUp(int kind) {
        Mode();
        game.Step();
        game.Tap(Find(kind)->Content());
        game.Wait(0.3);
    }
    /// As when it is dragged out of the shop and let go there.
    void Bring(int kind, GridPosition cell) {
        Mode()->StartEditBuilding(Kind(kind), cell, BuildingFacing::LEFT);
        game.Wait(0.2);
    }
    void DragTo(GridPosition cell) {
        // The drag starts where the building floats now, so calls can follow one another, but one
        // must be in editing first.
        game.Drag(At(Floating()->EditingGridPosition()), At(cell));
        game.Step(2);
    }
};
