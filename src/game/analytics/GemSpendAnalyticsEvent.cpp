/*
 * Prepares a gem spending event so that its products and counters exist before anything is paid,
 * then adds three classifying values on conversion. The cost fills in the rest through the
 * inherited spending methods.
 */
#include "game/analytics/GemSpendAnalyticsEvent.h"

GemSpendAnalyticsEvent::GemSpendAnalyticsEvent(LocalPlayer* player, GemSpendGameAction gameAction,
                                               GemSpendType spendType, GemSpendGameFeature spendGameFeature,
                                               const OptionalText& activeGuildEventLevel)
    : DeltaDnaAnalyticsEvent(AnalyticsEventName::gemSpend, player, DeltaDnaVirtualCurrencyType::EARNED, ""),
      gameAction(gameAction),
      spendType(spendType),
      spendGameFeature(spendGameFeature) {
    // The collector expects both products on this event, even empty ones.
    ProductsSpent();
    ProductsReceived();
    // Both counters start at 0, so a purchase paid wholly with earned gems still reports its
    // purchased gems as 0.
    AddParam(AnalyticsEventParameter::spentEarnedGems, 0);
    AddParam(AnalyticsEventParameter::spentPurchasedGems, 0);
    if (activeGuildEventLevel) {
        AddParam(AnalyticsEventParameter::currentGuildMilestone, *activeGuildEventLevel);
    }
}

JsonValue GemSpendAnalyticsEvent::ConvertParams() const {
    // The base result comes first, because the three values are added to it.
    JsonValue converted = DeltaDnaAnalyticsEvent::ConvertParams();
    converted.Set("gameAction", EnumName(gameAction));
    converted.Set("spendType", EnumName(spendType));
    converted.Set("spendGameFeature", EnumName(spendGameFeature));
    return converted;
}
