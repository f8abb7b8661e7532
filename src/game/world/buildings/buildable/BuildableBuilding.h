#pragma once

#include <string>

#include "game/world/buildings/BuildingComponentBehaviour.h"

namespace Item {
class BuildableBuildingComponent;
}

/// Gives a building the look of its stage of construction.
class BuildableBuilding : public BuildingComponentBehaviour {
public:
    BuildableBuildingDescription* GetBuildableBuildingDescription() const;
    /// An unpacked building keeps the look it has.
    void RefreshBuildingPrefab();

    Ptr<Item::BuildableBuildingComponent> buildableBuildingComponent;

private:
    void ShowLook(const std::string& prefab);
    void ShowWrapped(const std::string& prefab);
};

/// On a visited world the building stays as it was when the visit began.
class BuildableBuildingVisit : public BuildableBuilding {
public:
    void OnStarted() override { RefreshBuildingPrefab(); }
};
