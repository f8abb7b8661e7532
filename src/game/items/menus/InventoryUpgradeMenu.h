/*
 * Declares the menu that sells the next level of a storage, and the button inside it that confirms
 * the purchase. The menu is opened with a storage and the menu to return to, and works on the
 * storage it holds. It needs no window of its own: StorageAlert finds one on its own object, shows
 * it there and calls TryUpgrade from its own button.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class CostDescription;
class CostEntry;
class Label;

namespace Item {
class IngredientStorage;
}

/// Sells the next level of a storage.
class InventoryUpgradeMenu : public MenuElement {
public:
    static constexpr const char* ID_STORAGE = "storage";
    static constexpr const char* ID_STORAGE_UPGRADE = "StorageUpgrade";

    /// Hides the previous menu, and comes back to it.
    void Show(Item::IngredientStorage* storage, MenuBase* prevMenu);
    /// Closes the menu when it succeeds.
    void TryUpgrade();

    SceneObject* BuyButton() const { return buyButton; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshUpgrade();
    void RefreshTexts();
    CostEntry* CreateCostEntry(CostDescription* cost);
    void RefreshBuyButton();
    void OnCostEntryRefreshed();
    bool TryBuyLevel(DateTime now);

    Template costEntryPrefab;
    Ref<SceneObject> grid;
    Ref<Label> titleLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> buttonLabel;
    float costEntrySpacing = 220;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> disabledBuyButton;

    Ptr<Item::IngredientStorage> ingredientStorage;
};

/// The yes of the InventoryUpgradeMenu around it.
class InventoryUpgradeBuyButton : public MenuElement {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};

namespace Menus {
// Being inline, this is one object for the whole program, however many sources include the header.
inline constexpr Resident<InventoryUpgradeMenu> inventoryUpgradeMenu{"InventoryUpgradeMenu"};
}
