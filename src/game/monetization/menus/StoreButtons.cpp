/*
 * Handles two buttons that open the store for their configured resource, one on top of the active
 * menu and one in place of the popup it sits in.
 */
#include "game/monetization/menus/StoreButtons.h"

#include "engine/templates/Fields.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/promotions/wheel/menus/DailyRewardMenu.h"
#include "game/ui/menus/UIController.h"

void AddResourceButton::DeclareFields(Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Operation("OnClick", &AddResourceButton::OnClick);
}

void AddResourceButton::OnClick() {
    MenuBase* active = UIController::Instance()->GetActiveMenu();
    if (DailyRewardMenu::IsAnySpinning()) {
        return;
    }
    // A menu with NoBackFromNextMenu set blocks the button, unless that menu is the store itself.
    if (!active || active == Menus::iapMenu->GetMenuBase() || !active->NoBackFromNextMenu()) {
        Menus::iapMenu->ShowAfter(active, resourceType);
    }
}

void BuyResourcesButton::DeclareFields(Fields& fields) {
    fields.Add("resourceType", resourceType);
    fields.Operation("OnClick", &BuyResourcesButton::OnClick);
}

void BuyResourcesButton::OnClick() {
    TransactionUISource& source = IapEventManager::Instance()->transactionUISource;
    // Copied before Deactivate, because the shortage panel sets the source back to OTHER when it
    // is disabled.
    const TransactionUISource shortageSource = source;
    MenuBase* prevMenu = GetMenuBase()->PrevMenu();
    GetMenuBase()->Deactivate();
    Menus::iapMenu->ShowAfter(prevMenu, resourceType);
    // Written after the store has opened, so that it overrides whatever was set in between.
    if (shortageSource != TransactionUISource::OTHER) {
        source = shortageSource;
    }
}
