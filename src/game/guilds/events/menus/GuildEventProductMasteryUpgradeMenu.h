#pragma once

#include <vector>

#include "engine/base/Text.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class CostGroupDescription;
class IngredientItemDescription;
class Label;
class LayoutGrid;
class MenuBase;
class ProductItem;
class ProductMasteryStar;

/// Buys the next mastery level of a club event's dish: each step cooks it faster or makes it worth more points.
class GuildEventProductMasteryUpgradeMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/GuildEventProductMasteryUpgradeMenu";

    /// Comes back to the previous menu, which may be null.
    static GuildEventProductMasteryUpgradeMenu* Create(MenuBase* previousMenu, ProductItem* productItem);

    /// Null at the last level.
    CostGroupDescription* GetUpgradeCost() const;
    void TryUpgrade();
    /// What step i brings (from level i to i + 1): a shorter cook time, or else more points in the running event.
    OptionalText GetImprovementText(int step) const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void Refresh();

    Template costIconPrefab;
    Ref<SceneObject> iconContainer;
    Ref<Label> nextLevelLabel;
    std::vector<Ref<ProductMasteryStar>> masteryStars;
    std::vector<Ref<SceneObject>> masteryStarContainers;
    Ref<LayoutGrid> costGrid;
    Ref<SceneObject> upgradeButton;
    Ref<SceneObject> lockedButton;
    Ref<Label> lockedLabel;
    Ref<Label> nameLabel;

    Ptr<ProductItem> productItem;
    Ptr<IngredientItemDescription> ingredientItemDescription;
};

/// The menu's upgrade, paid after a second tap.
class GuildEventProductMasteryUpgradeButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    void OnSpendConfirm() override;
};
