#pragma once

#include <functional>

#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"
#include "game/world/buildings/BuildingFacing.h"

class Building;
class CostDescription;
class CostGroupDescription;
class FunctionalBuildingComponent;
class FunctionalBuildingDescription;
class FunctionalBuildingUpgradeBonusEntry;
class Label;
class LayoutGrid;
class ProgressBar;
class ReplaceBuildingMode;

/// What the owner sees on tapping an idle functional building: stock it, look along its levels, and upgrade it once
/// it has been stocked often enough. The pet house has a menu of its own on the same base.
class BaseFunctionalBuildingActivationMenu : public MenuElement {
public:
    using OnActivate = std::function<void()>;

    void Show(FunctionalBuildingComponent* functionalBuildingComponent, Building* building, OnActivate onActivate);
    void OnStockButtonClick() { Stock(); }
    /// What stocking the building at its level costs; null when it is free or the menu shows none.
    Ptr<CostGroupDescription> GetStockCost() const;
    /// Null at the last level.
    Ptr<CostGroupDescription> GetUpgradeCost() const;
    /// Once the upgrade button has been confirmed.
    void Upgrade();
    /// The new building, or null when the upgrade was refused.
    Building* UpgradeFunctionalBuilding(GridPosition newGridPosition, BuildingFacing newBuildingFacing);
    void OnFunctionalBuildingUpgradeBonusEntryClicked(FunctionalBuildingUpgradeBonusEntry* bonusEntry);
    void OnReplaceBuildingFinished(ReplaceBuildingMode* replaceBuildingMode, GridPosition newGridPosition,
                                   BuildingFacing newBuildingFacing);

    void DeclareFields(Fields& fields) override;

protected:
    virtual float GetUpgradeProgress() const;
    virtual std::string GetUpgradeProgressText() const;
    virtual void RefreshTitle();
    virtual void CreateFunctionalBuildingIcon(FunctionalBuildingDescription* levelDescription);

    void Stock();
    /// The bar of the way to the upgrade, which the group of the restock bar holds.
    ProgressBar* RestockBar() const { return restockBar.Get(); }

    Ptr<FunctionalBuildingComponent> functionalBuildingComponent;
    Ref<Building> building;
    OnActivate onActivate;

private:
    void ShowActivationCosts();
    void ShowLevelTrack();
    void ShowUpgradeState();

    Ref<Label> title;
    Ref<Label> actionText;
    Ref<Label> restockLabel;
    Ref<Label> upgradeLabel;
    Ref<SceneObject> functionalBuildingIconContainer;
    Ref<SceneObject> levelMaxButtonContainer;
    Ref<SceneObject> restockBarContainer;
    Ref<SceneObject> upgradeButtonContainer;
    Template activationCostEntryTemplate;
    Template levelEntryTemplate;
    Template upgradeCostEntryTemplate;
    Ref<LayoutGrid> activationCostsGrid;
    Ref<LayoutGrid> upgradeBonusGrid;
    Ref<LayoutGrid> upgradeCostsGrid;
    Ref<ProgressBar> restockBar;

    Ref<FunctionalBuildingUpgradeBonusEntry> selectedBonusEntry;
};

class FunctionalBuildingActivationMenu : public BaseFunctionalBuildingActivationMenu {};

/// One cost of stocking.
class FunctionalBuildingCostEntry : public MenuElement {
public:
    void SetCostDescription(CostDescription* cost);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> label;
};

/// One level on the track, a full star once reached.
class FunctionalBuildingUpgradeBonusEntry : public MenuElement {
public:
    void SetupEntry(FunctionalBuildingDescription* levelDescription, bool isValidated);
    void SetSelected(bool isSelected);
    void OnClick();

    void DeclareFields(Fields& fields) override;

    Ptr<FunctionalBuildingDescription> functionalBuildingDescription;

private:
    Ref<SceneObject> completeStar;
    Ref<SceneObject> selectedFeedback;
    Ref<SceneObject> uncompleteStar;
};

/// Pays for the next level, after a second tap.
class FunctionalBuildingUpgradeButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;

private:
    BaseFunctionalBuildingActivationMenu* ParentMenu() const;
};

namespace Menus {
inline constexpr Resident<FunctionalBuildingActivationMenu> functionalBuildingActivationMenu{
    "FunctionalBuildingActivationMenu"};
}  // namespace Menus
