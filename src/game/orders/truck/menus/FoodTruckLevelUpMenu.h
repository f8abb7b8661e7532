#pragma once

#include "game/orders/truck/menus/FoodTruckBaseMenu.h"
#include "game/ui/dialogs/ConfirmMenu.h"

class FoodTruckLevelDescription;
class LayoutGrid;

/// The star of one level in the level-up menu.
class FoodTruckUpgradeBonusEntry : public Component {
public:
    void SetupEntry(FoodTruckLevelDescription* levelDescription, bool isValidated);
    void SetSelected(bool isSelected);
    FoodTruckLevelDescription* LevelDescription() const;

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    Ref<SceneObject> completeStar;
    Ref<SceneObject> uncompleteStar;
    Ref<SceneObject> selectedFeedback;
    Ptr<FoodTruckLevelDescription> foodTruckLevelDescription;
};

/// Shows what each of the truck's levels brings, and starts the upgrade to the next.
class FoodTruckLevelUpMenu : public MenuElement {
public:
    static FoodTruckLevelUpMenu* Create(FoodTruckBuilding* building, MenuBase* prevMenu);
    void OnFoodTruckUpgradeBonusEntryClicked(FoodTruckUpgradeBonusEntry* bonusEntry);

    void DeclareFields(Fields& fields) override;

private:
    void Show(FoodTruckBuilding* building, MenuBase* prevMenu);
    void CreateIcon(const FoodTruckLevelDescription* levelDescription);
    void ShowLevels();
    void ShowCosts();
    void OnUpgradeButtonClicked();
    void TryUpgrade(bool confirmed);

    FoodTruckLevelStatus levelStatus;
    Ref<Label> upgradeLabel;
    Ref<SceneObject> iconContainer;
    Ref<LayoutGrid> bonusGrid;
    Ref<LayoutGrid> costGrid;

    Ptr<Item::FoodTruckComponent> truck;
    Ref<FoodTruckUpgradeBonusEntry> selectedBonusEntry;
};

/// Warns that an upgrade costs the running order.
class FoodTruckUpgradeConfirmMenu : public ConfirmMenu {
public:
    static void Create(Answer onFinished);
};
