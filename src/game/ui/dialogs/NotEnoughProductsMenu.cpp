/*
 * Lists the missing products with their counts and asks for one cash price for all of them. Create
 * makes a menu from the template and ShowMissing fills it, using the label, grid, callback and
 * cost list inherited from PurchaseConfirmMenu. The inherited Confirm then checks and calls back
 * as for any purchase. Each menu serves one showing, as disabling it also destroys it.
 */
#include "game/ui/dialogs/NotEnoughProductsMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/items/ItemDescription.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/IngredientToolTip.h"

namespace {

constexpr const char* kTemplate = "UI/Menu/NotEnoughProductsMenu";

}  // namespace

void NotEnoughProductsMenu::DeclareFields(Fields& fields) {
    PurchaseConfirmMenu::DeclareFields(fields);
    fields.Add("missingProductEntryTemplate", missingProductEntryTemplate);
}

NotEnoughProductsMenu* NotEnoughProductsMenu::Create(const MissingProducts& missing, MenuBase* prevMenu,
                                                     Callback confirmed) {
    auto* menu = UIController::Instance()->CreateMenu<NotEnoughProductsMenu>(kTemplate);
    menu->ShowMissing(missing, prevMenu, std::move(confirmed));
    return menu;
}

void NotEnoughProductsMenu::ShowMissing(const MissingProducts& missing, MenuBase* prevMenu, Callback confirmed) {
    onConfirmed = std::move(confirmed);
    GetMenuBase()->SetPrevMenu(prevMenu);

    // Whatever the grid holds from the template or an earlier filling goes first, so that it shows
    // just the entries for this map.
    MenuUtils::Clear(costIconGrid->Object());
    for (const auto& [product, count] : missing) {
        Instantiate<NotEnoughtProductMenuEntry>(missingProductEntryTemplate, costIconGrid->Object())
            ->SetMissingItem(product, count);
    }
    const int price = IngredientUtils::GetCashCostFromItemDescriptions(missing);
    // The price becomes the menu's only cost, so the inherited check for enough cash and the label
    // below work from the same number.
    costDescriptions = {Make<CashCostDescription>(price)};
    costLabel->SetText(std::to_string(price));
}

void NotEnoughProductsMenu::OnDisabled() {
    // The base lets go of the callback and the watched menu before the menu is destroyed.
    PurchaseConfirmMenu::OnDisabled();
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void NotEnoughtProductMenuEntry::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("iconContainer", iconContainer);
}

void NotEnoughtProductMenuEntry::SetMissingItem(ItemDescription* item, int count) {
    // Clearing first lets an entry be set again without a second icon beside the first.
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(item->CreateIcon(iconContainer));
    countLabel->SetText(std::to_string(count));
    IngredientToolTipHook::SetItem(Object(), item->id);
}
