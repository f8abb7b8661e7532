#pragma once

#include <functional>

#include "game/orders/truck/menus/FoodTruckBaseMenu.h"
#include "game/ui/menus/Menus.h"

/// Says when the truck comes back and what it will want first. An AppointmentSkipMenu on its object runs the timer.
class FoodTruckAwayMenu : public FoodTruckBaseMenu {
public:
    void Show(FoodTruckBuilding* building, std::function<void()> onSkip);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> ingredientIconContainer;
};

namespace Menus {
inline constexpr Resident<FoodTruckAwayMenu> foodTruckAwayMenu{"FoodTruckAwayMenu"};
}
