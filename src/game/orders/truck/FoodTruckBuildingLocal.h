#pragma once

#include "game/orders/truck/FoodTruckBuilding.h"

class FoodTruckSign;
class Sound;

namespace Item {
class BuildableBuildingComponent;
}

/// Drives the player's own truck round its cycle: away behind a sign, arriving, parked, and leaving again. The cycle
/// rests while the truck is being built or upgraded.
class FoodTruckBuildingLocal : public FoodTruckBuilding {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

    /// The away menu or the order's. False while the truck is driving off.
    bool ShowMenu();
    void OnTruckParking();

private:
    Item::BuildableBuildingComponent* Works() const;
    void OnLevelUpdated();
    void OnBuildingReady(Item::BuildableBuildingComponent* works);

    void InitializeOrder();
    void StartPreview();
    void StartOrder();
    void OnStayEnded();
    void OnDismissOrder(FoodTruckOrderItem* newOrder);
    /// Lets go of all that belongs to the old order.
    void SwitchToOrder(FoodTruckOrderItem* newOrder);
    Task InitializeOrderAfterDeparture();

    void OnMessagesUpdated();
    bool ProcessUserMessages();
    void SetHelperInfoPanelVisible(bool visible);

    /// A truck that comes out of its wrapping is parked already.
    bool hasBeenUnpacked = false;
    Ref<SceneObject> helperInfoPanel;
    Ref<FoodTruckSign> sign;
};

/// Sits on a look of the truck, and passes the arrival clip's OnTruckParking on to the building.
class FoodTruckAnimationEvents : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnTruckParking();

    Ptr<Sound> horn;
};
