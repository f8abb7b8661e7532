/*
 * Closes the shop menu and then opens the layout menu when the OnClick operation that it registers
 * is run.
 */
#include "game/world/layouts/menus/LayoutButton.h"

#include "engine/templates/Fields.h"
#include "game/market/shop/ShopMenu.h"
#include "game/world/layouts/menus/LayoutMenu.h"

void LayoutButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &LayoutButton::OnClick);
}

void LayoutButton::OnClick() {
    Menus::shopMenu->GetMenuBase()->Deactivate();
    LayoutMenu::Create();
}
