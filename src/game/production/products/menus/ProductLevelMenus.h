#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class LayoutGrid;
class ProductItem;

namespace Item {
class FoodBuildingComponent;
}

/// The base of the menus that show a product over its row of mastery levels.
class ProductLevelsMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

protected:
    /// The starting level has no entry, so its index selects none.
    void ShowProduct(int selectedLevelIndex = 0);

    Ptr<ProductItem> productItem;

private:
    Ref<SceneObject> iconContainer;
    Ref<LayoutGrid> levelEntriesGrid;
    Template productLevelInfoEntryPrefab;
};

/// Announces that a product's next level can be bought.
class ProductLevelUnlockMenu : public ProductLevelsMenu {
public:
    void SetProductItem(ProductItem* item);
    void OnUpgrade();

    void DeclareFields(Fields& fields) override;
};

/// Tells what the level that was just bought improves.
class ProductLevelUpMenu : public ProductLevelsMenu {
public:
    void Show(ProductItem* item, MenuBase* prevMenu);
    /// Goes on to the product's building, if that has earned a new look.
    void OnConfirm();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> descriptionLabel;
};

/// Shows off a food building's new look.
class WorkstationLevelUpMenu : public MenuElement {
public:
    static MenuBase* Create(Item::FoodBuildingComponent& foodBuilding);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
    Ref<Label> nameLabel;
};

namespace Menus {
inline constexpr Resident<ProductLevelUpMenu> productLevelUpMenu{"ProductLevelUpMenu"};
inline constexpr Resident<MenuBase> productMasteryUnlockMenu{"ProductMasteryUnlockMenu"};
}  // namespace Menus
