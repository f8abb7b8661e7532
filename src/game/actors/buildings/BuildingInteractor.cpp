/*
 * Manages one actor's hold on an anchor and its entry cell, from the reservation to stepping off.
 * ReleaseAll gives up the reservation, then the anchor, and refreshes the building last, so that
 * the display reads the occupancy as it is afterwards.
 */
#include "game/actors/buildings/BuildingInteractor.h"

#include "game/actors/GameActor.h"
#include "game/actors/buildings/ArcadeAnchor.h"
#include "game/actors/buildings/InteractiveBuilding.h"

BuildingInteractor::BuildingInteractor(GameActor* gameActor, TriggerDescription* walkTrigger, AnimationTags triggerTags)
    : gameActor(gameActor), walkTrigger(walkTrigger), triggerTags(std::move(triggerTags)) {}

void BuildingInteractor::Reserve() {
    if (anchor) {
        anchor->SetGameActorReserving(gameActor);
        entryCell.Mark(entryPosition);
        isReserving = true;
    }
}

void BuildingInteractor::Release() {
    // The reservation is cleared only while it still names this actor, so one that somebody else
    // has made since then survives.
    if (std::exchange(isReserving, false) && anchor && anchor->GameActorReserving() == gameActor.Get()) {
        anchor->SetGameActorReserving(nullptr);
    }
    entryCell.Free();
}

void BuildingInteractor::LeaveAnchor() {
    if (!anchor || !gameActor || anchor->Occupier() != gameActor.Get()) {
        return;
    }
    if (anchor->IsOccupierAttached()) {
        anchor->DetachOccupier();
        gameActor->SetGridPosition(entryPosition);
        gameActor->RefreshVisibility();
    }
    // Comes last because DetachOccupier works on the occupier and does nothing once the field is
    // null.
    anchor->SetOccupier(nullptr);
}

void BuildingInteractor::ReleaseAll() {
    Release();
    LeaveAnchor();
    if (interactiveBuilding) {
        interactiveBuilding->RefreshActiveState(gameActor);
    }
}
