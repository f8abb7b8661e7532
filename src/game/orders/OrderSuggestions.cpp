// The game guide's suggestions about orders: the restaurant's board and the food truck.

#include "game/orders/OrderScripts.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/orders/jobs/ToolTipOpenOrderMenu.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/truck/FoodTruckOrderIngredient.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/orders/truck/ToolTipOpenFoodTruckMenu.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/guidance/GameGuide.h"

namespace {

/// <jobAvailableSuggestion>: points at the orders button.
class JobAvailableSuggestionDescription : public SuggestionDescription {
public:
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenOrderMenu>(); }
};

/// <jobOrderSuggestion>: an order can be served now, and the arrows lead all the way there.
class JobOrderSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override {
        const RestaurantOrdersManager* orders = RestaurantOrdersManager::Instance();
        return orders && orders->GetOrderReadyCount() > 0;
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override {
        return Make<ToolTipOpenOrderMenu>(/*showArrowOnAllSteps=*/true);
    }
};

FoodTruckOrderItem* RunningTruckOrder() {
    FoodTruckOrderItem* order = FoodTruckOrderItem::GetViewedPlayerSavedOrder();
    return order && order->IsRunning() ? order : nullptr;
}

/// <cruiseShipSuggestion>: the food truck waits to be loaded.
class CruiseShipSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override { return RunningTruckOrder() != nullptr; }
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenFoodTruckMenu>(); }
};

/// <cruiseShipOrderCompletedSuggestion>: the player has all that one line of the food truck asks for.
class CruiseShipOrderCompletedSuggestionDescription : public CruiseShipSuggestionDescription {
public:
    bool IsAvailable() const override {
        const FoodTruckOrderItem* order = RunningTruckOrder();
        LocalPlayer* player = MainController::GetLocalPlayer();
        if (!order || !player) {
            return false;
        }
        for (const FoodTruckOrderIngredient* line : order->OrderIngredients()) {
            const Ptr<CostGroupDescription> cost = line->IsComplete() ? nullptr : line->GetCost();
            if (cost && IngredientUtils::GetMissingIngredientCashCostFromCost(*cost, *player) == 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void RegisterOrderSuggestions() {
    using Kinds = SuggestionXmlToTypeMappings;
    Kinds::AddMapping<JobAvailableSuggestionDescription>("jobAvailableSuggestion");
    Kinds::AddMapping<JobOrderSuggestionDescription>("jobOrderSuggestion");
    Kinds::AddMapping<CruiseShipSuggestionDescription>("cruiseShipSuggestion");
    Kinds::AddMapping<CruiseShipOrderCompletedSuggestionDescription>("cruiseShipOrderCompletedSuggestion");
}
