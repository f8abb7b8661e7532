#pragma once

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class CostDescription;
class CostGroupDescription;
class Label;
class RemovableBuilding;

namespace Item {
class RemovableBuildingComponent;
}

/// Asks whether to pay for clearing a piece of debris away.
class RemoveBuildingMenu : public MenuElement {
public:
    void Show(RemovableBuilding* building);
    /// Offers what is missing when the player cannot pay.
    void RemoveBuilding();
    /// Null while no debris is on offer.
    Item::RemovableBuildingComponent* GetRemovableBuildingComponent() const;

    void DeclareFields(Fields& fields) override;

private:
    void ShowCost(const CostDescription* cost);
    void OfferWhatIsMissing(CostGroupDescription& cost);

    Ref<SceneObject> iconContainer;
    Ref<Label> titleLabel;
    Ref<SceneObject> removeCostIconContainer;
    Ref<Label> removeCostLabel;
    Ref<RemovableBuilding> removableBuilding;
};

/// Confirms the RemoveBuildingMenu around it.
class RemoveBuildingButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};

namespace Menus {
inline constexpr Resident<RemoveBuildingMenu> removeBuildingMenu{"RemoveBuildingMenu"};
}
