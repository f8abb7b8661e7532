#pragma once

#include "engine/base/DateTime.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"

class FoodTruckOrderIngredient;
class FoodTruckOrderItem;

/// The truck's events. The collector knows the truck as a cruise ship, and a line as a job.
namespace FoodTruckAnalytics {

// The caller passes these to its costs and rewards, and then sends them.
Ptr<ZarvoAnalyticsEvent> CreateCruiseJobCompleteEvent(const FoodTruckOrderIngredient& line, LocalPlayer& player,
                                                      DateTime now);
Ptr<ZarvoAnalyticsEvent> CreateCruiseShipCompleteEvent(FoodTruckOrderItem& order, DateTime now);
Ptr<GemSpendAnalyticsEvent> CreateBuyMissingIngredientsGemSpendAnalyticsEvent(const FoodTruckOrderIngredient& line,
                                                                              LocalPlayer& player);

void SendCruiseShipStartEvent(FoodTruckOrderItem& order, DateTime now);
void SendCruiseShipDismissEvent(FoodTruckOrderItem& order, DateTime now);
void SendCruiseJobAskForHelpEvent(const FoodTruckOrderIngredient& line, DateTime now);

}  // namespace FoodTruckAnalytics
