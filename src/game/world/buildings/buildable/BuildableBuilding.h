#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"

namespace Item {
class BuildableBuildingComponent;
}

/// Gives a building the look of its stage of construction.
class BuildableBuilding : public BuildingComponentBehaviour {
public:
    BuildableBuildingDescription* GetBuildableBuildingDescription() const;
    /// The look of the stage of the works, unless another component of the item chooses one (the club hut's, before
    /// its works begin). An unpacked building keeps the look it has.
    void RefreshBuildingPrefab();

    Ptr<Item::BuildableBuildingComponent> buildableBuildingComponent;

private:
    /// A wrapped look gets its label once, whether it was built now or when the building was made.
    void LabelWrappedLook();

    Ref<SceneObject> labelledLook;
};

/// On a visited world the building stays as it was when the visit began.
class BuildableBuildingVisit : public BuildableBuilding {
public:
    void OnStarted() override { RefreshBuildingPrefab(); }
};
