#pragma once

#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/OperationCall.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/pickers/SelectItemMenu.h"

class Label;
class MarketMenu;
class SaleEntry;
class TradableComponent;

namespace Item {
class BaseItem;
class IngredientItem;
}  // namespace Item

/// Puts the player's tradable ingredients on sale in one empty slot of his stall: he picks one, then sets the amount
/// and the total price with buttons that may be held down.
class CreateSaleMenu : public SelectItemMenu {
public:
    static constexpr int PRESS_MULTIPLIER_STEP = 3;
    static constexpr std::string_view HUD_GROUP_NAME = "CreateSaleMenu";

    void Show(MarketMenu* marketMenu, SaleEntry* saleEntry);
    void OnSaleItemSelected(Item::IngredientItem* item);

    void OnPriceIncreaseClick();
    void OnPriceDecreaseClick();
    void OnAmountIncreaseClick();
    void OnAmountDecreaseClick();
    void OnPriceIncreasePress();
    void OnPriceDecreasePress();
    void OnAmountIncreasePress();
    void OnAmountDecreasePress();
    void OnButtonRelease() { pressCount = 0; }
    void OnSellClick();

    int Amount() const { return amount; }
    int Price() const { return price; }
    int CurrentUnitPrice() const { return currentUnitPrice; }
    Item::IngredientItem* SelectedItem() const { return selectedItem; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int MaxAmount() const;
    int PressMultiplier() const;
    void ClampAmount();
    void ClampPrice();
    void ComputeCurrentUnitPrice();
    void ChangePrice(int step);
    void StepAmount(int step, bool held);
    void UpdateLabels();
    void TryCreateSell();
    /// Marks the chosen goods' cell in every tab, and unmarks the others.
    void ShowChosenEntry() const;

    Ref<Label> amountLabel;
    Ref<Label> priceLabel;
    Ref<SceneObject> itemIconContainer;
    /// The chosen goods' name, under their icon.
    Ref<Label> itemNameLabel;
    Ref<SceneObject> putOnSaleMenu;
    Ref<SceneObject> coinIconContainer;
    int amount = 1;
    int price = 0;
    int currentUnitPrice = 0;
    int pressCount = 0;
    Ref<SaleEntry> currentEntry;
    Ref<Item::IngredientItem> selectedItem;
    Ref<TradableComponent> tradableComponent;
};

/// One storage's tradable ingredients.
class CreateSalePanel : public SelectItemPanel {
public:
    bool MatchTradableItem(const Item::BaseItem& item) const;

protected:
    std::vector<Ptr<ItemDescription>> GetSelectableItemDescriptions() override;
};

/// One ingredient of the picker, locked while its sell requirements do not hold.
class MarketIngredientEntry : public SelectItemEntry {
public:
    void SetItemDescription(ItemDescription* description) override;
    void OnSelectClick() override;
    /// Gives the cell the picker's chosen look, or takes it away.
    void ShowChosen(bool chosen);
    bool IsChosen() const;
    const Item::IngredientItem* GetItem() const { return item; }

    void DeclareFields(Fields& fields) override;

private:
    /// The goods' name, under their picture.
    Ref<Label> nameLabel;
    Ref<SceneObject> lockedPanel;
    Ref<Label> lockedLabel;
    Ref<SceneObject> chosenLook;
    Ref<Item::IngredientItem> item;
};

namespace Menus {
inline constexpr Resident<CreateSaleMenu> createSaleMenu{"CreateSaleMenu"};
}

/// Repeats an operation while its button is held down, and says when it is let go. The release is told a frame
/// later, so that the tap that ends a hold still sees the hold.
class HoldRepeatButton : public Component {
public:
    static constexpr float FIRST_REPEAT_DELAY = 0.4f;
    static constexpr float REPEAT_INTERVAL = 0.1f;

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnPress(bool down);
    Task Repeat();
    Task Release();

    OperationCall onRepeat;
    OperationCall onRelease;
    bool held = false;
};
