/*
 * Opens a confirmation with a text, an icon and a price, and calls back once the player agrees and
 * can pay. The overloads of Show narrow down to the one that takes a list of costs, which stores
 * the callback, resets the icon and watches the previous menu. Confirm first gives way to a
 * not-enough menu if the costs are too high, and otherwise closes the dialog before it calls back.
 * The button finds the dialog among its parents and takes the costs from there, so both judge the
 * same list.
 */
#include "game/ui/dialogs/PurchaseConfirmMenu.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/ItemDescription.h"
#include "game/items/costs/CostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/costs/CostIcon.h"
#include "game/ui/menus/MenuUtils.h"

namespace Texts = Utils::LocalizationUtils;

namespace {

// An item without a cost gives an empty list, which the dialog treats as free.
PurchaseConfirmMenu::Costs CostsOf(const ItemDescription& item) {
    return item.Cost() ? item.Cost()->costs : PurchaseConfirmMenu::Costs();
}

}  // namespace

void PurchaseConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("singleCostIconTemplate", singleCostIconTemplate);
    fields.Add("multiCostIconTemplate", multiCostIconTemplate);
    fields.Add("iconContainer", iconContainer);
    fields.Add("defaultIcon", defaultIcon);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("costLabel", costLabel);
    fields.Add("costIconGrid", costIconGrid);
}

void PurchaseConfirmMenu::Show(ItemDescription* item, MenuBase* prevMenu, Callback confirmed) {
    const Costs costs = CostsOf(*item);
    // Both first, since every look-up uses up the replacements.
    const std::string name = Texts::Get(item->Name());
    // Only the first cost is named in the text, even when the item has several.
    const std::string cost =
        Texts::Get(costs.empty() ? "Free" : costs.front()->GetDescription(*MainController::GetLocalPlayer()));
    Texts::SetTempReplacementText("item", name);
    Texts::SetTempReplacementText("cost", cost);
    Show(item, Texts::Get("BuyItemForCost"), prevMenu, std::move(confirmed));
}

void PurchaseConfirmMenu::Show(ItemDescription* item, std::string_view text, MenuBase* prevMenu, Callback confirmed) {
    Show(text, CostsOf(*item), prevMenu, std::move(confirmed));
    // This has to follow the other Show, which empties the container and turns the default icon
    // back on. Without a container or an icon the default stays.
    if (SceneObject* icon = iconContainer ? item->CreateIcon(iconContainer) : nullptr) {
        MenuUtils::SetUILayer(icon);
        MenuUtils::SetActive(defaultIcon, false);
    }
}

void PurchaseConfirmMenu::Show(std::string_view text, CostDescription* cost, MenuBase* prevMenu, Callback confirmed) {
    Show(text, Costs{cost}, prevMenu, std::move(confirmed));
}

void PurchaseConfirmMenu::Show(std::string_view text, Costs costs, MenuBase* prevMenu, Callback confirmed) {
    onConfirmed = std::move(confirmed);
    GetMenuBase()->Activate();
    GetMenuBase()->SetPrevMenu(prevMenu);
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetActive(defaultIcon, true);
    MenuUtils::SetText(descriptionLabel, text);
    RefreshCosts(std::move(costs));
    WatchMenu(prevMenu);
}

// The grid is preferred and needs both templates; two costs get the multi icon there, one or none
// the single icon. The fallback with one container and label shows just the first cost, or passes
// null for an empty list.
void PurchaseConfirmMenu::RefreshCosts(Costs costs) {
    costDescriptions = std::move(costs);
    if (costIconGrid && singleCostIconTemplate && multiCostIconTemplate) {
        const Template& icon = costDescriptions.size() > 1 ? multiCostIconTemplate : singleCostIconTemplate;
        ZarvoMenuUtils::SetCostsToGrid(costDescriptions, costIconGrid, icon);
    } else if (costIconContainer && costLabel) {
        MenuUtils::SetPrice(costDescriptions.empty() ? nullptr : costDescriptions.front().Get(), costIconContainer,
                            costLabel);
    }
}

bool PurchaseConfirmMenu::TryShowNotEnoughToPurchase() {
    const auto costs = Make<CostGroupDescription>(costDescriptions);
    if (costs->CanAfford(*MainController::GetLocalPlayer())) {
        return false;
    }
    // Read before closing, so that the not-enough menu can take this dialog's place over the same
    // previous menu.
    MenuBase* prevMenu = GetMenuBase()->PrevMenu();
    GetMenuBase()->Deactivate();
    costs->GotoFirstNotEnoughMenu(prevMenu);
    return true;
}

void PurchaseConfirmMenu::Confirm() {
    if (TryShowNotEnoughToPurchase()) {
        return;
    }
    // Closing may run OnDisabled, which empties the stored callback, so it is taken out first.
    // Calling it after the close also lets it show this dialog again without the new callback
    // being wiped.
    const Callback confirmed = std::exchange(onConfirmed, {});
    GetMenuBase()->Deactivate();
    if (confirmed) {
        confirmed();
    }
}

void PurchaseConfirmMenu::OnDisabled() {
    // Closing without a confirmation drops the callback, along with whatever it has captured.
    onConfirmed = {};
    WatchMenu(nullptr);
}

// Moves the subscription from the old menu to the new one, so at most one is held. Null just ends
// the watch, and passing the same menu again does not subscribe twice.
void PurchaseConfirmMenu::WatchMenu(MenuBase* menu) {
    if (watchedMenu) {
        watchedMenu->disableEvent.Unsubscribe(this, &PurchaseConfirmMenu::OnPrevMenuDisabled);
    }
    watchedMenu = menu;
    if (watchedMenu) {
        watchedMenu->disableEvent.Subscribe(this, &PurchaseConfirmMenu::OnPrevMenuDisabled);
    }
}

void PurchaseConfirmMenu::OnPrevMenuDisabled() {
    // The previous menu may close when this one is already hidden, and then there is nothing to
    // close.
    if (IsActiveAndEnabled()) {
        GetMenuBase()->Deactivate();
    }
}

// The group is built anew on each call, so it follows a RefreshCosts made while the dialog is
// open.
Ptr<CostGroupDescription> PurchaseConfirmButton::GetCost() {
    return Make<CostGroupDescription>(Dialog()->CostDescriptions());
}

Ref<PurchaseConfirmMenu> PurchaseConfirmButton::Dialog() const {
    return Object()->GetInParents<PurchaseConfirmMenu>();
}
