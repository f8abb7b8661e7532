/*
 * Fills a menu with one building's icon, price and permitted choices, and passes the player's
 * choice to the callbacks given to Show. Stashing goes straight to Choose, while a sale goes
 * through a ConfirmMenu first. Show must come before the other actions, since they use the item
 * and callbacks it stores.
 */
#include "game/world/editing/menus/SellMenu.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/layouts/LayoutManager.h"

void SellMenu::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("coinsLabel", coinsLabel);
    fields.Add("sellButton", sellButton);
    fields.Add("stashButton", stashButton);
    fields.Add("sellAlert", sellAlert);
    fields.Operation("Sell", &SellMenu::Sell);
    fields.Operation("Stash", &SellMenu::Stash);
    fields.Operation("Cancel", &SellMenu::Cancel);
}

void SellMenu::Show(Item::BuildingItem* offered, Choice sell, Choice stash, std::function<void()> cancel) {
    item = offered;
    onSellItem = std::move(sell);
    onStashItem = std::move(stash);
    onCancel = std::move(cancel);
    GetMenuBase()->Activate();

    const BuildingItemDescription* description = item->GetBuildingItemDescription();
    coinsLabel->SetText(std::to_string(description->GetSellCoins()));
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(item->CreateIcon(iconContainer));

    const LayoutManager* layouts = LayoutManager::Instance();
    stashButton->SetActive(description->IsStashable(layouts->ActiveLayoutId(), layouts->DisplayLayoutId()));
    sellButton->SetActive(description->IsSellable());
    // A sellable building with two layouts shows the warning, and one with a single layout does
    // not.
    sellAlert->SetActive(description->IsSellable() && item->Layouts().size() > 1);
}

void SellMenu::Sell() {
    auto* question = GetUIController()->CreateMenu<ConfirmMenu>("UI/Menu/SellDoubleConfirmMenu");
    // The amount has to be in place before Get builds the question's text.
    Utils::LocalizationUtils::SetTempReplacementText("amount", item->description->GetSellCoins());
    question->Show(Utils::LocalizationUtils::Get("SellItemConfirmation"), Bind(this, &SellMenu::OnSellConfirm));
}

// A refusal changes nothing here, so the menu keeps its item and callbacks for another choice.
void SellMenu::OnSellConfirm(bool confirmed) {
    if (confirmed) {
        Choose(onSellItem);
    }
}

void SellMenu::Choose(Choice& choice) {
    // The member is emptied before the call, so choosing the same thing again runs no callback and
    // only closes the menu.
    if (const Choice callback = std::exchange(choice, {})) {
        callback(item);
    }
    GetMenuBase()->Deactivate();
}

// Unlike Choose, this keeps its callback and does not deactivate the menu itself.
void SellMenu::Cancel() {
    if (onCancel) {
        onCancel();
    }
}

void SellMenu::OnDisabled() {
    MenuUtils::Clear(iconContainer);
}
