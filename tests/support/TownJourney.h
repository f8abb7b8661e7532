#pragma once

#include "game/actors/ActorBehaviour.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/activities/UseInteractiveBuilding.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "tests/support/EditingJourney.h"

/// A journey that watches the people of the town.
class TownJourney : public EditingJourney {
protected:
    static constexpr int kChair = 250102;
    static constexpr int kGriddle = 200001;

    static GameActor& Avatar() { return *PlayerAvatarManager::Instance()->GetPlayerGameActor(); }
    static InteractiveBuilding& Furniture(int kind) { return *Find(kind)->Object()->Get<InteractiveBuilding>(); }
    static UseInteractiveBuilding* UseOf(const GameActor& actor) {
        return As<UseInteractiveBuilding>(actor.CurrentActivity());
    }
    static bool IsUsing(const GameActor& actor, int kind) {
        const UseInteractiveBuilding* use = UseOf(actor);
        return use && use->Interactor().interactiveBuilding == &Furniture(kind) &&
               use->IsPlayingTriggerInsideBuilding();
    }

    /// From then on it does only what it is told.
    static void Park(GameActor& actor, GridPosition cell) {
        actor.Object()->Get<DefaultActorBehaviour>()->SetEnabled(false);
        actor.RemoveAllActivities();
        actor.SetGridPosition(cell);
    }

    /// The cells of the land that are occupied, but not by a building.
    static int CountClaimedCells() {
        return static_cast<int>(std::ranges::count_if(GameGrid::UnlockedBounds().GetGridPositions(), [](auto cell) {
            return GameGrid::IsGridPositionOccupied(cell) && !GameGrid::GetBuildingAtGridPosition(cell);
        }));
    }
};
