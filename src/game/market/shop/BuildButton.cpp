/*
 * Opens the shop on a tap, at a preset category if one is waiting.
 */
#include "game/market/shop/BuildButton.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "game/market/shop/ShopMenu.h"

void BuildButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &BuildButton::OnClick);
}

void BuildButton::OnClick() {
    // Reading the category also clears it, so the following tap opens the shop plainly.
    if (const std::optional<ItemCategory> category = std::exchange(defaultCategory, std::nullopt)) {
        Menus::shopMenu->ShowCategory(*category);
    } else {
        Menus::shopMenu->Show();
    }
}
