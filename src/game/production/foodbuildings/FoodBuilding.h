#pragma once

#include "engine/base/Event.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"

class FoodBuildingLevelDescription;

namespace Item {
class FoodBuildingComponent;
}

/// Gives a food building the look of its level, idle or busy.
class FoodBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;

    virtual bool IsProductionActive() const;
    FoodBuildingLevelDescription* LevelDescription() const { return levelDescription; }
    void RefreshBuildingPrefab();
    /// Says whether mastery has changed the building's level. The look stays until it is refreshed.
    bool TryLevelUp();

    Ptr<Item::FoodBuildingComponent> foodBuildingComponent;
    Event<FoodBuilding*> LevelUpEvent;

private:
    Ptr<FoodBuildingLevelDescription> levelDescription;
};

/// A food building in a friend's world, which only stands there.
class FoodBuildingVisit : public FoodBuilding {
public:
    void OnStarted() override;
};
