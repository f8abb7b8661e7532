#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/Menus.h"

class CostDescription;
class ItemDescription;
class Label;
class LayoutGrid;

/// Shows what something costs, and calls back if the player agrees and can pay. It takes nothing from him itself, and
/// closes with the menu it was opened over.
class PurchaseConfirmMenu : public MenuElement {
public:
    using Costs = std::vector<Ptr<CostDescription>>;
    using Callback = std::function<void()>;

    void Show(ItemDescription* item, MenuBase* prevMenu, Callback confirmed);
    void Show(ItemDescription* item, std::string_view text, MenuBase* prevMenu, Callback confirmed);
    void Show(std::string_view text, Costs costs, MenuBase* prevMenu, Callback confirmed);
    void Show(std::string_view text, CostDescription* cost, MenuBase* prevMenu, Callback confirmed);
    void RefreshCosts(Costs costs);
    const Costs& CostDescriptions() const { return costDescriptions; }

    /// When the player cannot pay, gives way to the not-enough menu of the first cost that is too much.
    bool TryShowNotEnoughToPurchase();
    virtual void Confirm();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    Ref<SceneObject> iconContainer;
    Ref<Label> descriptionLabel;
    Ref<Label> costLabel;
    Ref<LayoutGrid> costIconGrid;
    Callback onConfirmed;
    Costs costDescriptions;

private:
    void WatchMenu(MenuBase* menu);
    void OnPrevMenuDisabled();

    Template singleCostIconTemplate;
    Template multiCostIconTemplate;
    Ref<SceneObject> costIconContainer;
    /// Shown for want of an item's icon.
    Ref<SceneObject> defaultIcon;
    Ref<MenuBase> watchedMenu;
};

/// The yes of the PurchaseConfirmMenu around it.
class PurchaseConfirmButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    bool TryShowNotEnoughMenu() override { return Dialog()->TryShowNotEnoughToPurchase(); }
    void OnSpendConfirm() override { Dialog()->Confirm(); }

private:
    Ref<PurchaseConfirmMenu> Dialog() const;
};

namespace Menus {
inline constexpr Resident<PurchaseConfirmMenu> purchaseConfirmMenu{"PurchaseConfirmMenu"};
inline constexpr Resident<PurchaseConfirmMenu> purchaseAndPlantConfirmMenu{"PurchaseAndPlantConfirmMenu"};
}  // namespace Menus
