#pragma once

#include <vector>

#include "game/world/buildings/menus/BuildableMenu.h"

class BuildableBuilding;

/// Shows what it costs to start a building's works, and starts them.
class BuildableRepairMenu : public BuildableMenu {
public:
    static BuildableRepairMenu* Create(BuildableBuilding* building);

    void Show(BuildableBuilding* building);
    /// Tells the player what he lacks when he cannot pay.
    bool TryRepairBuilding();

    void DeclareFields(Fields& fields) override;

private:
    void ShowCosts(const BuildableBuildingDescription& works);

    Ref<BuildableBuilding> buildableBuilding;
    /// One of each for every cost that the menu has room for.
    std::vector<Ref<Label>> costLabels;
    std::vector<Ref<SceneObject>> costIconContainers;
    Ref<SceneObject> buildingIconContainer;
    /// Says so in place of the costs when the works cost nothing.
    Ref<SceneObject> freeLabel;
};

/// Starts the works of the BuildableRepairMenu around it.
class BuildableRepairButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
