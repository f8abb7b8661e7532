#include "game/market/shop/ShopHelp.h"

#include "engine/templates/Fields.h"

void ShopHelpButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShopHelpButton::OnClick);
}
