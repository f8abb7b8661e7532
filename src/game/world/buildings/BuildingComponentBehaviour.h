#pragma once

#include "engine/scene/Component.h"

class BuildableBuildingDescription;
class Building;
struct OnClickResult;

/// The base of what an item component adds to its building's object. OnCreated runs before the building has its place,
/// and before the item component has set any field; OnStarted runs after both.
class BuildingComponentBehaviour : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Building* GetBuilding() const;
    /// False for a building that is only shown.
    bool LoadOnStart() const;
    /// Null for a building that needs no construction.
    BuildableBuildingDescription* GetBuildableDescription() const;

    /// Says whether it took the tap. A building's behaviours are asked in the order of the item's components.
    virtual bool ProcessClick() { return false; }
    void OnClickThrough(OnClickResult* result);

private:
    void OnClick() { ProcessClick(); }

    mutable Ref<Building> building;
};
