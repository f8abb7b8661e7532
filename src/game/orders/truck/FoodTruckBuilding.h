#pragma once

#include <string_view>

#include "game/world/buildings/BuildingComponentBehaviour.h"

class FoodTruckOrderItem;

namespace Item {
class FoodTruckComponent;
}

/// The food truck in the world. It saves nothing: the state is the order's and the component's.
class FoodTruckBuilding : public BuildingComponentBehaviour {
public:
    void OnStarted() override;

    Ptr<Item::FoodTruckComponent> component;

protected:
    /// The order still waits for help.
    bool CanHelpBadgeBeVisible() const;
    void RefreshHelpBadge() { SetHelpBadgeVisible(CanHelpBadgeBeVisible()); }
    void SetHelpBadgeVisible(bool visible);
    /// Makes or destroys the badge as needed, and gives the one to keep.
    SceneObject* SetBadgeVisible(std::string_view badgeTemplate, SceneObject* badge, bool visible) const;
    void SetLook(std::string_view prefabName);
    /// Opens the truck's menu, made on its first opening, and refreshes the badge when it closes.
    void ShowTruckMenu(bool isVisiting);

    /// Null until the truck has been built.
    Ptr<FoodTruckOrderItem> order;

private:
    void OnMenuClose();

    Ref<SceneObject> helpBadge;
};

/// A friend's truck. It stands still, and opens only while he wants help.
class FoodTruckBuildingVisit : public FoodTruckBuilding {
public:
    void OnStarted() override;
    bool ProcessClick() override;
};
