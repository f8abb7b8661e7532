/*
 * Builds the analytics events of the food truck from an order or from one of its lines.
 * CreateEvent() lays down the parameters that the cruise events share, and the Add helpers put on
 * the groups that only some of them carry. The Create functions hand the event back unsent so that
 * the caller can add to it, while the Send functions finish and send it themselves. Nothing is
 * kept between calls, and the current time comes in from the caller.
 */
#include "game/orders/truck/FoodTruckAnalytics.h"

#include "game/analytics/AnalyticsEventUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/orders/truck/FoodTruckComponent.h"
#include "game/orders/truck/FoodTruckOrderItem.h"

namespace FoodTruckAnalytics {
namespace {

using Parameter = AnalyticsEventParameter;

// The three parameter keys that describe one item, kept together so that a name can't end up
// beside the amount of another item.
struct ItemParameters {
    Parameter name;
    Parameter amount;
    Parameter type;
};

// The length of this table is also the limit on how many ingredients AddFirstIngredients()
// reports; a further row raises it without other changes.
constexpr ItemParameters kItemParameters[] = {
    {Parameter::item1Name, Parameter::item1Amount, Parameter::item1Type},
    {Parameter::item2Name, Parameter::item2Amount, Parameter::item2Type},
    {Parameter::item3Name, Parameter::item3Amount, Parameter::item3Type},
};

// Level 0 stands for an order that has no truck component.
int TruckLevel(const FoodTruckOrderItem& order) {
    const Item::FoodTruckComponent* truck = order.GetFoodTruckComponent();
    return truck ? truck->Level() : 0;
}

std::string GetAnalyticsCruiseType(const FoodTruckOrderItem& order) {
    return order.IsGolden() ? "GOLDEN" : "NORMAL";
}

// An order without a difficulty description is reported as predefined instead of being left out.
std::string GetAnalyticsCruiseOrderDifficultyString(const FoodTruckOrderItem& order) {
    return order.Difficulty() ? EnumName(order.Difficulty()->difficultyType) : "PREDEFINED";
}

// Looks at who owns the order, not at the player the event is made for. An order without an owner
// counts as help for another.
std::string GetAnalyticsCruiseOwnOrOther(const FoodTruckOrderItem& order) {
    return order.Owner() && order.Owner()->IsLocal() ? "OWN_SHIP" : "HELP_OTHER";
}

// The player may differ from the owner of the order: a completed line is reported for the player
// passed in, the other events for order.Owner().
Ptr<ZarvoAnalyticsEvent> CreateEvent(AnalyticsEventName name, const FoodTruckOrderItem& order, LocalPlayer* player) {
    const auto event = Make<ZarvoAnalyticsEvent>(name, player);
    event->AddParam(Parameter::cruiseUpgradeLevel, TruckLevel(order));
    event->AddParam(Parameter::cruiseType, GetAnalyticsCruiseType(order));
    event->AddParam(Parameter::cruiseTemplate, GetAnalyticsCruiseOrderDifficultyString(order));
    return event;
}

void AddLineCount(AnalyticsEvent& event, const FoodTruckOrderItem& order) {
    event.AddParam(Parameter::cruiseJobTotalNumber, static_cast<int>(order.OrderIngredients().size()));
}

// The caller works out secondsLeft, because a dismissed order has to get it in another way than a
// running one. The value goes in as seconds, and the helper turns it into hours. An order without
// a voucher still reports a prize type, namely None.
void AddTimeAndPrize(AnalyticsEvent& event, FoodTruckOrderItem& order, double secondsLeft) {
    event.AddParam(Parameter::hoursRemaining, AnalyticsEventUtils::HoursToTwoDecimals(secondsLeft));
    const LootItemReward* voucher = order.GetRewardVoucher();
    const DeltaDnaVirtualResourceName prize =
        voucher ? AnalyticsEventUtils::GetVirtualCurrencyItemResourceName(voucher->itemDescription->id)
                : DeltaDnaVirtualResourceName::None;
    event.AddParam(Parameter::cruisePrizeType, EnumName(prize));
}

// Without an ingredient all three parameters stay out of the event, so a name never appears
// without its amount and type.
void AddItem(AnalyticsEvent& event, const ItemParameters& keys, const IngredientItemDescription* ingredient,
             int amount) {
    if (ingredient) {
        event.AddParam(keys.name, ingredient->Name());
        event.AddParam(keys.amount, amount);
        event.AddParam(keys.type, EnumName(AnalyticsEventUtils::GetDeltaDnaItemType(ingredient)));
    }
}

// Reports distinct ingredients rather than lines, in the order in which the lines stand. Lines
// that share an ingredient are added up: with lines of 3 apples, 2 pears and 4 apples, where the
// lookup finds the first apple line, item 1 is 7 apples and item 2 is 2 pears.
void AddFirstIngredients(AnalyticsEvent& event, const FoodTruckOrderItem& order) {
    std::size_t added = 0;
    for (const FoodTruckOrderIngredient* line : order.OrderIngredients()) {
        const IngredientItemDescription* ingredient = line->ingredientItemDescription;
        // The order's lookup gives one line per ingredient, and any other line with that
        // ingredient is passed over here, since its count goes into the total below. Once the
        // table is full the remaining lines are passed over too, which keeps the index within
        // bounds.
        if (!ingredient || order.FindOrderIngredient(ingredient) != line || added == std::size(kItemParameters)) {
            continue;
        }
        int total = 0;
        for (const FoodTruckOrderIngredient* other : order.OrderIngredients()) {
            total += other->IngredientId() == ingredient->id ? other->count : 0;
        }
        // The index moves on only for a reported ingredient, so skipped lines leave no gap in the
        // item numbers.
        AddItem(event, kItemParameters[added++], ingredient, total);
    }
}

}  // namespace

// The line has to belong to an order, which is dereferenced at once. The player is the one
// credited with the line and need not own the truck; cruiseOwnOrOther tells the two cases apart.
Ptr<ZarvoAnalyticsEvent> CreateCruiseJobCompleteEvent(const FoodTruckOrderIngredient& line, LocalPlayer& player,
                                                      DateTime now) {
    FoodTruckOrderItem& order = *line.Order();
    const Ptr<ZarvoAnalyticsEvent> event = CreateEvent(AnalyticsEventName::cruiseJobComplete, order, &player);
    AddItem(*event, kItemParameters[0], line.ingredientItemDescription, line.count);
    event->AddParam(Parameter::cruiseJobNumber, order.GetNumberOfCompletedSubOrders());
    AddLineCount(*event, order);
    event->AddParam(Parameter::cruiseOwnOrOther, GetAnalyticsCruiseOwnOrOther(order));
    // Sends the share still to be done, as a fraction: a progress of 0.25 gives 0.75.
    event->AddParam(Parameter::progressRemainingPerc,
                    AnalyticsEventUtils::ToTwoDecimals(1 - order.GetProgressPercentage()));
    AddTimeAndPrize(*event, order, order.duration->GetTimeLeft(now));
    return event;
}

Ptr<ZarvoAnalyticsEvent> CreateCruiseShipCompleteEvent(FoodTruckOrderItem& order, DateTime now) {
    const Ptr<ZarvoAnalyticsEvent> event = CreateEvent(AnalyticsEventName::cruiseShipComplete, order, order.Owner());
    AddTimeAndPrize(*event, order, order.duration->GetTimeLeft(now));
    AddFirstIngredients(*event, order);
    return event;
}

// A gem spend event is of another type than the one CreateEvent() makes, so the shared truck
// parameters are added here by hand. A change to them in CreateEvent() has to be repeated here.
// The remaining progress goes out unrounded, unlike in the line's complete event.
Ptr<GemSpendAnalyticsEvent> CreateBuyMissingIngredientsGemSpendAnalyticsEvent(const FoodTruckOrderIngredient& line,
                                                                              LocalPlayer& player) {
    const FoodTruckOrderItem& order = *line.Order();
    const auto event = Make<GemSpendAnalyticsEvent>(&player, GemSpendGameAction::CruiseShipCompleteMissingIngredients,
                                                    GemSpendType::Ingredients, GemSpendGameFeature::CruiseShip);
    event->AddParam(Parameter::progressRemainingPerc, 1 - order.GetProgressPercentage());
    event->AddParam(Parameter::cruiseTemplate, GetAnalyticsCruiseOrderDifficultyString(order));
    event->AddParam(Parameter::cruiseUpgradeLevel, TruckLevel(order));
    event->AddParam(Parameter::cruiseType, GetAnalyticsCruiseType(order));
    event->AddParam(Parameter::cruiseOwnOrOther, GetAnalyticsCruiseOwnOrOther(order));
    return event;
}

void SendCruiseShipStartEvent(FoodTruckOrderItem& order, DateTime now) {
    const Ptr<ZarvoAnalyticsEvent> event = CreateEvent(AnalyticsEventName::cruiseShipStart, order, order.Owner());
    AddTimeAndPrize(*event, order, order.duration->GetTimeLeft(now));
    event->Send();
}

// Unlike the start event, this one also carries the line count and the first ingredients, so it
// describes the order that was given up.
void SendCruiseShipDismissEvent(FoodTruckOrderItem& order, DateTime now) {
    const Ptr<ZarvoAnalyticsEvent> event = CreateEvent(AnalyticsEventName::cruiseShipDismiss, order, order.Owner());
    AddLineCount(*event, order);
    // By now the stay has been skipped, and says that it has no time left.
    AddTimeAndPrize(*event, order, (order.duration->GetCompleteTime() - now).TotalSeconds());
    AddFirstIngredients(*event, order);
    event->Send();
}

// The event is made for the owner of the order, and the line that needs help fills the slot of
// item 1.
void SendCruiseJobAskForHelpEvent(const FoodTruckOrderIngredient& line, DateTime now) {
    FoodTruckOrderItem& order = *line.Order();
    const Ptr<ZarvoAnalyticsEvent> event = CreateEvent(AnalyticsEventName::cruiseJobAskForHelp, order, order.Owner());
    AddLineCount(*event, order);
    AddTimeAndPrize(*event, order, order.duration->GetTimeLeft(now));
    AddItem(*event, kItemParameters[0], line.ingredientItemDescription, line.count);
    event->Send();
}

}  // namespace FoodTruckAnalytics
