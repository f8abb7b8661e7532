/*
 * Makes a confirm menu that also shows the icon of the item in question, leaving the question's
 * answer to ConfirmMenu.
 */
#include "game/ui/showcase/CollectibleSellConfirmMenu.h"

#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

CollectibleSellConfirmMenu* CollectibleSellConfirmMenu::Create(ItemDescription& ingredient, Answer answer) {
    auto* menu = UIController::Instance()->CreateMenu<CollectibleSellConfirmMenu>(kTemplatePath);
    menu->Show(std::move(answer));
    // Clears out what the template holds there, so that the item's icon stands alone.
    MenuUtils::Clear(menu->iconContainer);
    ingredient.CreateIcon(menu->iconContainer);
    return menu;
}

void CollectibleSellConfirmMenu::DeclareFields(Fields& fields) {
    ConfirmMenu::DeclareFields(fields);
    fields.Add("iconContainer", iconContainer);
}
