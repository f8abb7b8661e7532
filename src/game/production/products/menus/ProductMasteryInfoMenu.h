#pragma once

#include "game/production/products/menus/ProductLevelMenus.h"
#include "game/ui/buttons/DoubleConfirmButton.h"

class ProductLevelInfoEntry;
class ProgressBar;

/// A product's mastery levels, how far off the next is, and the button that buys it.
class ProductMasteryInfoMenu : public ProductLevelsMenu {
public:
    static constexpr const char* ID_PRODUCT_MASTERY_INFO_NEXT_STAR = "ProductMasteryInfoNextStar";
    static constexpr const char* ID_AMOUNT = "amount";

    void Show(ProductItem* item);
    /// Null when it is free, or there is no next level.
    CostGroupDescription* GetUpgradeCost() const;
    void TryUpgrade();
    void OnProductLevelInfoEntryCliked(ProductLevelInfoEntry* entry);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    void Refresh();
    void RefreshPrice();

    Ref<Label> productNameLabel;
    Ref<Label> levelInfoLabel;
    Ref<SceneObject> progressBarContainer;
    Ref<ProgressBar> progressBar;
    Ref<Label> progressLabel;
    Ref<SceneObject> levelMaxContainer;
    Ref<SceneObject> upgradeButtonContainer;
    Ref<LayoutGrid> costGrid;
    Template costEntryPrefab;

    Ref<ProductLevelInfoEntry> selectedLevelInfoEntry;
    bool started = false;
};

/// Buys the next level of the info menu around it.
class MasteryUpgradeButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};

namespace Menus {
inline constexpr Resident<ProductMasteryInfoMenu> productMasteryInfoMenu{"ProductMasteryInfoMenu"};
}
