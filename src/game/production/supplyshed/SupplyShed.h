#pragma once

#include <map>

#include "engine/tasks/Task.h"
#include "game/production/supplyshed/SupplyShedComponent.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"

/// Gives the supply shed the look of its level, the busy one while a box is under way.
class SupplyShed : public BuildingComponentBehaviour {
public:
    void OnStarted() override;

    Ptr<SupplyShedComponent> supplyShedComponent;

protected:
    virtual void OnResourcesBoxOrdered(int index, ResourcesBox* box);
    void RefreshPrefab();

    /// The wait for each slot's delivery.
    std::map<int, TaskHandle> resourcesBoxCoroutines;

private:
    Task WaitForDelivery(Ptr<ResourcesBox> box);
};

/// The player's own shed, which follows his orders and opens its menu on a tap.
class SupplyShedLocal : public SupplyShed {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

protected:
    void OnResourcesBoxOrdered(int index, ResourcesBox* box) override;

private:
    void OnLevelUp(const SupplyShedComponent::Boxes& /*boxes*/) { RefreshPrefab(); }
    void OnOrderCompleted(ResourcesBox* box);
};
