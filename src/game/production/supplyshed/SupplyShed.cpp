/*
 * Switches the shed building between its level's normal and busy prefab, depending on whether a
 * box is still under way. Each order starts a coroutine, kept by slot, that waits for the delivery
 * time and then refreshes the look. The local variant also follows the component's events, so it
 * reacts to new orders, upgrades and early deliveries.
 */
#include "game/production/supplyshed/SupplyShed.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/production/supplyshed/SupplyShedDescription.h"
#include "game/production/supplyshed/menus/SupplyShedMenu.h"
#include "game/world/buildings/Building.h"

void SupplyShed::OnStarted() {
    for (ResourcesBox* box : supplyShedComponent->GetActiveResourcesBoxes(NowUtc())) {
        // Boxes already under way need their waits too. The call is virtual, so in the local shed
        // it also subscribes to each box.
        OnResourcesBoxOrdered(box->slotId, box);
    }
    RefreshPrefab();
}

void SupplyShed::OnResourcesBoxOrdered(int index, ResourcesBox* box) {
    RefreshPrefab();
    // A slot has one wait at a time, so the one for its previous box is stopped before being
    // replaced.
    resourcesBoxCoroutines[index].Stop();
    resourcesBoxCoroutines[index] = StartTask(WaitForDelivery(box));
}

Task SupplyShed::WaitForDelivery(Ptr<ResourcesBox> box) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(box->GetCompleteOrderTime());
    RefreshPrefab();
}

void SupplyShed::RefreshPrefab() {
    const SupplyShedLevelDescription* level = supplyShedComponent->LevelDescription();
    // A building site keeps the look that its construction gave it.
    if (!level || !GetBuilding()->IsBuildingCompleted()) {
        return;
    }
    // A level without a busy prefab keeps its normal look while boxes are under way.
    const bool looksBusy = supplyShedComponent->IsActive(NowUtc()) && !level->busyBuildingPrefab.empty();
    GetBuilding()->SetBuildingPrefab(looksBusy ? level->busyBuildingPrefab : level->buildingPrefab);
}

void SupplyShedLocal::OnStarted() {
    SupplyShed::OnStarted();
    supplyShedComponent->LevelUpEvent.Subscribe(this, &SupplyShedLocal::OnLevelUp);
    supplyShedComponent->ResourcesBoxOrderedEvent.Subscribe(this, &SupplyShedLocal::OnResourcesBoxOrdered);
}

void SupplyShedLocal::OnDestroyed() {
    supplyShedComponent->LevelUpEvent.UnsubscribeAll(this);
    supplyShedComponent->ResourcesBoxOrderedEvent.UnsubscribeAll(this);
    // The component owns the boxes, so the subscriptions made on single boxes in
    // OnResourcesBoxOrdered have to be removed as well.
    for (ResourcesBox* box : supplyShedComponent->ResourcesBoxes()) {
        box->OrderCompletedEvent.UnsubscribeAll(this);
    }
}

bool SupplyShedLocal::ProcessClick() {
    if (!GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    SupplyShedMenu::Create()->Show(this);
    return true;
}

void SupplyShedLocal::OnResourcesBoxOrdered(int index, ResourcesBox* box) {
    SupplyShed::OnResourcesBoxOrdered(index, box);
    box->OrderCompletedEvent.Subscribe(this, &SupplyShedLocal::OnOrderCompleted);
}

void SupplyShedLocal::OnOrderCompleted(ResourcesBox* box) {
    box->OrderCompletedEvent.UnsubscribeAll(this);
    // After a paid skip this wait would still run until the original delivery time, so it is
    // stopped and its entry dropped.
    resourcesBoxCoroutines[box->slotId].Stop();
    resourcesBoxCoroutines.erase(box->slotId);
    RefreshPrefab();
}
