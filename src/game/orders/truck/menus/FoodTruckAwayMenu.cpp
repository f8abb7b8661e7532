/*
 * Fills the menu shown while the truck is away from the viewed player's saved order: the first
 * line gives the icon and tooltip, and the order's cooldown goes to the skip menu on the same
 * object.
 */
#include "game/orders/truck/menus/FoodTruckAwayMenu.h"

#include "engine/templates/Fields.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/menus/FoodTruckUtils.h"
#include "game/ui/dialogs/AppointmentSkipMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/tooltips/IngredientToolTip.h"

void FoodTruckAwayMenu::DeclareFields(Fields& fields) {
    FoodTruckBaseMenu::DeclareFields(fields);
    fields.Add("ingredientIconContainer", ingredientIconContainer);
}

void FoodTruckAwayMenu::Show(FoodTruckBuilding* building, std::function<void()> onSkip) {
    GetMenuBase()->Activate();
    // The order is dereferenced without a test, so the viewed player must have a saved order here.
    // An order without lines is allowed and gives a null item.
    const FoodTruckOrderItem& order = *FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    const FoodTruckOrderItem::Lines& lines = order.OrderIngredients();
    IngredientItemDescription* first = lines.empty() ? nullptr : lines.front()->ingredientItemDescription.Get();
    FoodTruckUtils::SetItemIcon(ingredientIconContainer, first);
    IngredientToolTipHook::SetItem(Object(), first);
    Object()->Get<AppointmentSkipMenu>()->Show(order.cooldown, std::move(onSkip));
    FoodTruckBaseMenu::Show(building);
}
